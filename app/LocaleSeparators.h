// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QLocale>
#include <QString>

namespace pelbrook {

// A regional separator as the number-text routines take it: one ASCII character, or a
// blank for anything else (a narrow no-break space, an Arabic comma).
char AsciiSeparator(const QString& separator);

// Makes the locale's thousands and decimal separators the process-wide ones.
void UseLocaleSeparators(const QLocale& locale);

}  // namespace pelbrook
