// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

namespace pelbrook {

// User text as a message may show it: well-formed UTF-8 stays as it is, while control
// characters, NUL and bytes that are not UTF-8 are written as escapes (\x1b, \0, \xff), so
// an echoed text can neither repaint a terminal nor cut a message short.
std::string escapedText(std::string_view text);

// The escaped text between single quotes: 'm', 'x\x1b[2J'.
std::string quoted(std::string_view text);

}  // namespace pelbrook
