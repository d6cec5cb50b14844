// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/FavouritePairs.h"

#include "settings/ValueForms.h"

#include <optional>
#include <string>

namespace pelbrook {

namespace {

std::string keyOf(std::size_t index)
{
    // Keys are one-based: index 0 gives "Pair 1" and index 49 gives "Pair 50".
    return "Pair " + std::to_string(index + 1);
}

// "1,8,0" -> {1, 8, 0};  " 1 , 8 , 0 " -> {1, 8, 0}
std::optional<FavouritePair> readPair(std::string_view text)
{
    // Each comma ends a field; only spaces around a field are trimmed, not tabs.
    std::vector<std::int32_t> codes;
    for (;;) {
        const std::size_t comma = text.find(',');
        std::string_view field = text.substr(0, comma);
        while (!field.empty() && field.front() == ' ')
            field.remove_prefix(1);
        while (!field.empty() && field.back() == ' ')
            field.remove_suffix(1);
        const std::optional<std::int32_t> code = ReadInteger(field);
        // One field that is not an integer refuses the whole pair: "1,x,0" gives nothing.
        if (!code)
            return std::nullopt;
        codes.push_back(*code);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    // Two codes ("1,8") or four ("1,8,0,2") are refused as well.
    if (codes.size() != 3)
        return std::nullopt;
    return FavouritePair{codes[0], codes[1], codes[2]};
}

}  // namespace

std::vector<FavouritePair> ReadFavourites(const IniText& ini)
{
    std::vector<FavouritePair> pairs;
    // Only "Pair 1" to "Pair 50" are looked at. A missing or bad key is skipped, so when "Pair 2"
    // is absent, "Pair 3" becomes the second element.
    for (std::size_t index = 0; index < kMaxFavourites; ++index) {
        const std::optional<std::string> text = ini.Value(FavouritesSection, keyOf(index).c_str());
        if (const std::optional<FavouritePair> pair = text ? readPair(*text) : std::nullopt)
            pairs.push_back(*pair);
    }
    return pairs;
}

void WriteFavourites(IniText& ini, const std::vector<FavouritePair>& pairs)
{
    for (std::size_t index = 0; index < kMaxFavourites; ++index) {
        const std::string key = keyOf(index);
        // The pairs are written from "Pair 1" on with no gaps, so gaps seen on reading close up.
        if (index < pairs.size()) {
            const FavouritePair& pair = pairs[index];
            ini.SetValue(FavouritesSection, key.c_str(),
                         std::to_string(pair.category) + ',' + std::to_string(pair.from) + ','
                             + std::to_string(pair.to));
        } else {
            // Keys past the list are removed, so a shorter list leaves no stale pairs from an
            // earlier, longer one.
            ini.Remove(FavouritesSection, key.c_str());
        }
    }
}

}  // namespace pelbrook
