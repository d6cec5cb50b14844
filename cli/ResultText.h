// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "numtext/ShortestText.h"

#include <optional>
#include <string>

namespace pelbrook {

// How a result is written.
struct OutputFormat {
    std::optional<int> decimals;   // exactly this many; none: up to 18, trailing zeros dropped
    bool group = false;            // thousands separators
    bool lakh = false;             // grouped in the lakh pattern (implies grouping)
    bool exact = false;            // the shortest text that reads back to the same value
    std::optional<int> figures{};  // this many significant figures in place of decimals
};

inline constexpr int kMaxDecimals = 18;

// The result as the "To" field shows it: the magnitude formatted, "-" in front of a
// negative value. The exact form keeps every digit the 80-bit value needs.
std::string formatResult(Extended value, const OutputFormat& format);

// Numbers in the one form scripts can rely on whatever the locale: "." as the decimal
// point, "," as the thousands separator; digit groups of three, or lakh groups.
void useScriptSeparators(bool lakh);

// Takes both separators from the environment's numeric locale; where it names no
// thousands separator, or one that is not a single character, ',' and ' ' stand in. Lakh
// groups are read where asked for or where the locale groups so.
void useLocaleSeparators(bool lakh);

}  // namespace pelbrook
