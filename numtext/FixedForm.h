// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "numtext/NumberLiteral.h"

#include <string>
#include <string_view>

namespace pelbrook {

// A number typed with the separators in use, in the fixed form the program's files keep
// ("," between groups, "." as the decimal point), or why the number cannot be read.
struct FixedFormText {
    std::string text;
    FloatTextReading reading = FloatTextReading::Read;
};

// "1.234,5" typed where "," is the decimal separator -> "1234.5"; "-9" -> "-9". The groups go,
// the digits stay as typed. A text that does not start with a number, or has more after it,
// is given back with the number rewritten and the rest as it was, for the reader of the
// fixed form to refuse in its own words.
FixedFormText ToFixedForm(std::string_view typed);

// A number kept in the fixed form as the user would type it with the separators in use:
// "1000.5" -> "1000,5" where "," is the decimal separator.
std::string FromFixedForm(std::string_view fixed);

}  // namespace pelbrook
