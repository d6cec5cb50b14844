// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QString>

#include <string>
#include <string_view>

class QLocale;

namespace pelbrook {

// The one mapping between a widget's text and the byte text of the number routines: one byte
// per character (Latin-1) both ways, so a separator byte is the same single character in the
// widget. A character past Latin-1 has no byte and reads as "?", which no number contains;
// only the narrow no-break and thin spaces become the no-break space and U+2212 a minus.
std::string NumberBytes(const QString& text);
QString NumberText(std::string_view bytes);

// A separator as the locale gives it: itself when it is one ASCII character, else a blank
// (the no-break spaces of French, Russian, Polish or Swedish settings, for instance).
char SeparatorFromLocale(const QString& separator);

// Takes the thousands and decimal separators from the locale; the program uses the system's.
void UseLocaleSeparators(const QLocale& locale);

}  // namespace pelbrook
