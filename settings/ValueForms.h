// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitColorNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelbrook {

// How the settings file writes a value and reads it back.
enum class ValueForm : std::uint8_t { Integer, Boolean, ColourText };

// Decimal digits with an optional sign, or "$", "0x" or "0X" and up to eight hexadecimal
// digits (a 32-bit pattern, so "$FF00000F" is negative). Anything else, or a number outside
// 32 bits, is no integer.
std::optional<std::int32_t> ReadInteger(std::string_view text);

// A colour name (in any case) or an integer; nothing for any other text.
std::optional<TQelColor> ReadColourText(std::string_view text);

// The text a value of the form is written as; colours travel as their signed integer.
std::string WriteValue(ValueForm form, std::int32_t value);
// The value a text of the form gives; nothing when the text cannot be read.
std::optional<std::int32_t> ReadValue(ValueForm form, std::string_view text);

}  // namespace pelbrook
