// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitColor.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelbrook {

struct NamedColour {
    std::string_view name;
    TQelColor colour;
};

// Every colour name, RGB colours first, then the system colours and the two sentinels; where
// two names share a value the first one is written.
std::span<const NamedColour> ColourNames();

// The colour's name when it has one, else "$" and eight upper-case hexadecimal digits.
std::string ColourToText(TQelColor colour);
// The colour a name stands for, the name in any case; nothing for any other text.
std::optional<TQelColor> ColourFromName(std::string_view name);

}  // namespace pelbrook
