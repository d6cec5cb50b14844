// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/LocaleSeparators.h"

#include "numtext/QelkitConvert.h"

namespace pelbrook {

char AsciiSeparator(const QString& separator)
{
    if (separator.size() != 1 || separator.at(0).unicode() >= 0x80)
        return ' ';
    return static_cast<char>(separator.at(0).unicode());
}

void UseLocaleSeparators(const QLocale& locale)
{
    SetThousandSeparator(AsciiSeparator(locale.groupSeparator()));
    SetDecimalSeparator(AsciiSeparator(locale.decimalPoint()));
}

}  // namespace pelbrook
