// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitNumberText.h"

#include "numtext/QelkitConvert.h"

#include <QLocale>

namespace pelbrook {

std::string NumberBytes(const QString& text)
{
    // The blanks other programs put between digit groups are the Latin-1 no-break space here,
    // which a blank thousands separator takes, and the minus sign a minus, so a number
    // copied from elsewhere reads as it is meant or is refused.
    QString plain = text;
    for (const char16_t blank : {u'\u202f', u'\u2009'})
        plain.replace(QChar(blank), QChar(u'\u00a0'));
    plain.replace(QChar(u'\u2212'), QLatin1Char('-'));
    const QByteArray bytes = plain.toLatin1();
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
