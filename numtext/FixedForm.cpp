// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "numtext/FixedForm.h"

#include "numtext/QelkitConvert.h"

#include <algorithm>

namespace pelbrook {

FixedFormText ToFixedForm(std::string_view typed)
{
    // The minus, "-" or U+2212, is taken off first because the scan starts at a digit or
    // separator. It is written back as a plain "-".
    const std::size_t minus = MinusLength(typed);
    const NumberLiteral number = ScanNumberLiteral(typed.substr(minus));
    // A text that does not start with a number scans to length 0 and comes back as typed.
    if (number.length == 0)
        return {std::string(typed)};
    if (number.reading != FloatTextReading::Read)
        return {{}, number.reading};
    return {(minus > 0 ? "-" : "") + number.plain + std::string(typed.substr(minus + number.length))};
}

std::string FromFixedForm(std::string_view fixed)
{
    std::string plain;
    {
        // The fixed separators hold only inside this block; the previous ones come back before
        // DecimalSeparator() is read.
        const SeparatorScope fixedForm(',', '.');
        plain = ScanNumberLiteral(fixed).plain;
    }
    // The plain text always uses ".", so "1000.5" becomes "1000,5" where "," is the decimal
    // separator.
    std::replace(plain.begin(), plain.end(), '.', DecimalSeparator());
    return plain;
}

}  // namespace pelbrook
