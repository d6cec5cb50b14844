// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/LocaleSeparators.h"
#include "numtext/QelkitConvert.h"

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

TEST(LocaleSeparators, TakenFromTheLocale)
{
    const SeparatorScope restore;
    const struct {
        const char* locale;
        char thousands;
        char decimal;
    } cases[] = {
        {"en_GB", ',', '.'},
        {"de_DE", '.', ','},
        {"fr_FR", ' ', ','},  // a narrow no-break space becomes a blank
        {"de_CH", ' ', '.'},  // a right single quotation mark becomes a blank
    };
    for (const auto& c : cases) {
        UseLocaleSeparators(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(ThousandSeparator(), c.thousands) << c.locale;
        EXPECT_EQ(DecimalSeparator(), c.decimal) << c.locale;
    }
}

TEST(LocaleSeparators, OnlyOneAsciiCharacterIsKept)
{
    EXPECT_EQ(AsciiSeparator(QStringLiteral(".")), '.');
    EXPECT_EQ(AsciiSeparator(QStringLiteral("")), ' ');
    EXPECT_EQ(AsciiSeparator(QStringLiteral("..")), ' ');
    EXPECT_EQ(AsciiSeparator(QString(QChar(0x066B))), ' ');
}

}  // namespace
}  // namespace pelbrook
