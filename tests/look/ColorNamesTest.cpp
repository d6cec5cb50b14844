// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "look/QelkitColorNames.h"

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// Each of the 52 listed names must give back its colour, and each colour must print as that name,
// so no two entries may share a colour; the list starts with clBlack and ends with clDefault.
TEST(ColorNames, ListRgbThenSystemThenSentinelsAndEachNameFindsItsColour)
{
    const auto names = ColourNames();
    ASSERT_EQ(names.size(), 52u);
    EXPECT_EQ(names.front().name, "clBlack");
    EXPECT_EQ(names[20].name, "clScrollBar");
    EXPECT_EQ(names.back().colour, clDefault);
    for (const NamedColour& named : names) {
        EXPECT_EQ(ColourFromName(named.name), named.colour) << named.name;
        EXPECT_EQ(ColourToText(named.colour), named.name) << named.name;
    }
}

TEST(ColorNames, NamesAreFoundInAnyCaseAndNothingElseIsAName)
{
    EXPECT_EQ(ColourFromName("CLINFOBK"), clInfoBk);
    EXPECT_EQ(ColourFromName("clwhite"), clWhite);
    EXPECT_EQ(ColourFromName("clInfoBack"), std::nullopt);
    EXPECT_EQ(ColourFromName("$00FFFFFF"), std::nullopt);
    EXPECT_EQ(ColourFromName(""), std::nullopt);
}

TEST(ColorNames, AColourWithoutANameIsWrittenAsEightHexDigits)
{
    // Without a name the raw value is printed after a dollar sign: red sits in the low byte, so 12
    // 34 56 reads 00563412, and system colour 25 (0x19) carries FF in the top byte.
    EXPECT_EQ(ColourToText(TQelColor::fromRgb(0x12, 0x34, 0x56)), "$00563412");
    EXPECT_EQ(ColourToText(TQelColor::fromSystem(25)), "$FF000019");
}

}  // namespace
}  // namespace pelbrook
