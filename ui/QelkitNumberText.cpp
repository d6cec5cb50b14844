// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitNumberText.h"

#include "numtext/QelkitConvert.h"

#include <QLocale>

namespace pelbrook {

std::string NumberBytes(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), std::size_t(bytes.size())};
}

QString NumberText(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

char SeparatorFromLocale(const QString& separator)
{
    const bool oneAscii = separator.size() == 1 && separator.front().unicode() < 0x80;
    return oneAscii ? char(separator.front().unicode()) : ' ';
}

void UseLocaleSeparators(const QLocale& locale)
{
    SetThousandSeparator(SeparatorFromLocale(locale.groupSeparator()));
    SetDecimalSeparator(SeparatorFromLocale(locale.decimalPoint()));
}

}  // namespace pelbrook
