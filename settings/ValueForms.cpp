// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/ValueForms.h"

#include <charconv>

namespace pelbrook {

namespace {

// Parses all of `digits` in the base; nothing for an empty, partial or too large number.
template <class T>
std::optional<T> parseWhole(std::string_view digits, int base)
{
    T value{};
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a digit of the base. Checking stop
    // against end refuses trailing text such as "12a". result_out_of_range refuses a value too
    // large for T, such as "4294967296" for std::uint32_t.
    auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    // The empty check keeps an empty text from counting as a number, whatever from_chars reports
    // for it.
    if (digits.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::string_view> hexDigits(std::string_view text)
{
    if (text.starts_with('$'))
        return text.substr(1);
    if (text.starts_with("0x") || text.starts_with("0X"))
        return text.substr(2);
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> ReadInteger(std::string_view text)
{
    // Hex digits are parsed as unsigned so that a full 32-bit pattern fits, then cast to signed.
    // For example, "$FFFFFFFF" reads as 4294967295 and comes back as -1. A value above FFFFFFFF is
    // out of range and gives nothing.
    if (std::optional<std::string_view> hex = hexDigits(text)) {
        // from_chars would take a sign after the prefix; the form has none.
        if (hex->starts_with('-') || hex->starts_with('+'))
            return std::nullopt;
        std::optional<std::uint32_t> bits = parseWhole<std::uint32_t>(*hex, 16);
        if (!bits)
            return std::nullopt;
        return static_cast<std::int32_t>(*bits);
    }
    // from_chars accepts a leading '-' but not '+', so one '+' is dropped. "+-5" is left whole so
    // that it fails instead of reading as -5, and "++5" keeps a '+' that from_chars refuses.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return parseWhole<std::int32_t>(text, 10);
}

std::optional<TQelColor> ReadColourText(std::string_view text)
{
    // Names are tried before numbers, so a text that is both a colour name and an integer reads as
    // the name.
    if (std::optional<TQelColor> named = ColourFromName(text))
        return named;
    if (std::optional<std::int32_t> value = ReadInteger(text))
        return TQelColor::fromInteger(*value);
    return std::nullopt;
}

std::string WriteValue(ValueForm form, std::int32_t value)
{
    // A Boolean writes any nonzero value as "1". Integer falls out of the switch into the decimal
    // text, as does any value outside the enumeration.
    switch (form) {
    case ValueForm::Boolean:
        return value != 0 ? "1" : "0";
    case ValueForm::ColourText:
        return ColourToText(TQelColor::fromInteger(value));
    case ValueForm::Integer:
        break;
    }
    return std::to_string(value);
}

std::optional<std::int32_t> ReadValue(ValueForm form, std::string_view text)
{
    switch (form) {
    case ValueForm::Boolean:
        // A Boolean reads any integer and keeps only zero or not zero, so "7" or "$FF" give 1. A
        // text such as "true" is no integer and gives nothing.
        if (std::optional<std::int32_t> value = ReadInteger(text))
            return *value != 0 ? 1 : 0;
        return std::nullopt;
    case ValueForm::ColourText:
        if (std::optional<TQelColor> colour = ReadColourText(text))
            return colour->toInteger();
        return std::nullopt;
    case ValueForm::Integer:
        break;
    }
    return ReadInteger(text);
}

}  // namespace pelbrook
