// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "settings/SettingsFile.h"

#include <cstdint>
#include <vector>

namespace pelbrook {

// A category with its From and To units, pinned by the user; all three are codes.
struct FavouritePair {
    std::int32_t category = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
    bool operator==(const FavouritePair&) const = default;
};

// The pinned pairs, and whether they changed in this run: a list left as it was read
// leaves its section as the file holds it.
struct FavouritePairs {
    std::vector<FavouritePair> pairs;
    bool changed = false;
};

// A section of its own, which older versions pass over.
inline constexpr const char* FavouritesSection = "Favourites";
inline constexpr std::size_t kMaxFavourites = 50;

// "Pair 1=1,8,0" (category, From, To) up to "Pair 50", in order; an entry that is not three
// whole numbers is passed over.
std::vector<FavouritePair> ReadFavourites(const IniText& ini);
// Writes the pairs as "Pair 1" on and removes the numbers past them.
void WriteFavourites(IniText& ini, const std::vector<FavouritePair>& pairs);

}  // namespace pelbrook
