// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <algorithm>
#include <string_view>

namespace pelbrook {

// Names, keys and enumerators are matched without regard to ASCII case; any other byte,
// such as those of a UTF-8 letter, is compared as it is.
constexpr char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool SameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace pelbrook
