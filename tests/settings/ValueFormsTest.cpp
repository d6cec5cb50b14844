// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/ValueForms.h"

#include <gtest/gtest.h>

#include <optional>

namespace pelbrook {
namespace {

struct IntegerCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> expected;
};

TEST(ValueForms, IntegerTexts)
{
    // Decimal text must fit a signed 32-bit value. Hex after $ or 0x may use all eight digits and
    // is read as signed: $FF00000F is 4278190095, less 2^32 gives -16777201. A sign is accepted
    // only before decimal digits.
    const IntegerCase cases[] = {
        {"plain decimal", "500", 500},
        {"negative decimal (button face)", "-16777201", -16777201},
        {"explicit plus", "+7", 7},
        {"dollar hex, a system colour", "$FF00000F", -16777201},
        {"0x hex", "0x10", 16},
        {"0X hex, mixed case digits", "0X1fA", 0x1FA},
        {"largest 32-bit", "2147483647", 2147483647},
        {"one past 32 bits", "2147483648", std::nullopt},
        {"nine hex digits", "$123456789", std::nullopt},
        {"empty", "", std::nullopt},
        {"bare prefix", "$", std::nullopt},
        {"sign after the hex prefix", "$-1", std::nullopt},
        {"two signs", "+-3", std::nullopt},
        {"trailing letters", "12a", std::nullopt},
        {"decimal point", "1.5", std::nullopt},
        {"word", "clInfoBk", std::nullopt},
    };
    for (const IntegerCase& c : cases)
        EXPECT_EQ(ReadInteger(c.text), c.expected) << c.name;
}

TEST(ValueForms, BooleansAreIntegersWrittenAsOneOrZero)
{
    // Any readable integer is a Boolean, and every non-zero one counts as 1; only unreadable text
    // gives nullopt.
    EXPECT_EQ(ReadValue(ValueForm::Boolean, "0"), 0);
    EXPECT_EQ(ReadValue(ValueForm::Boolean, "-5"), 1);
    EXPECT_EQ(ReadValue(ValueForm::Boolean, "$10"), 1);
    EXPECT_EQ(ReadValue(ValueForm::Boolean, "yes"), std::nullopt);
    EXPECT_EQ(WriteValue(ValueForm::Boolean, 7), "1");
    EXPECT_EQ(WriteValue(ValueForm::Boolean, 0), "0");
}

TEST(ValueForms, IntegersKeepTheirMinus)
{
    EXPECT_EQ(WriteValue(ValueForm::Integer, clBtnFace.toInteger()), "-16777201");
    EXPECT_EQ(WriteValue(ValueForm::Integer, 16777200), "16777200");
}

struct ColourCase {
    const char* name;
    TQelColor colour;
    const char* text;
};

TEST(ValueForms, ColourTextsRoundTrip)
{
    // A colour with a name is written as that name, any other as $ and eight hex digits, so
    // fromSystem(25) becomes $FF000019 because 25 is 0x19. Each text must read back to the same
    // colour.
    const ColourCase cases[] = {
        {"tool-tip background by name", clInfoBk, "clInfoBk"},
        {"plain colour by name", clMoneyGreen, "clMoneyGreen"},
        {"a colour without a name", TQelColor::fromRgb(0x12, 0x34, 0x56), "$00563412"},
        {"a system colour without a name", TQelColor::fromSystem(25), "$FF000019"},
        {"no colour", clNone, "clNone"},
        {"default colour", clDefault, "clDefault"},
        {"last system name", clMenuBar, "clMenuBar"},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(ColourToText(c.colour), c.text) << c.name;
        EXPECT_EQ(ReadColourText(c.text), c.colour) << c.name;
    }
}

// The colour pickers offer a named, a web, a system and a custom colour; each is kept by
// both forms the file stores colours in.
TEST(ValueForms, PickerChoicesSurviveBothColourForms)
{
    const TQelColor choices[] = {clMoneyGreen, TQelColor(0x00FFF8F0u) /* aliceblue */, clBtnFace,
                                 TQelColor(0x00123456u)};
    // Each colour is written and read back in both the colour-text form and the integer form.
    for (const TQelColor colour : choices) {
        for (const ValueForm form : {ValueForm::ColourText, ValueForm::Integer})
            EXPECT_EQ(ReadValue(form, WriteValue(form, colour.toInteger())), colour.toInteger()) << colour.value();
    }
}

TEST(ValueForms, ColourTextsReadNamesInAnyCaseAndIntegers)
{
    // Names match in any case, and integers in any accepted form stand for colours. An unknown
    // name or empty text gives nullopt.
    EXPECT_EQ(ReadColourText("CLINFOBK"), clInfoBk);
    EXPECT_EQ(ReadColourText("clwhite"), clWhite);
    EXPECT_EQ(ReadColourText("-16777201"), clBtnFace);
    EXPECT_EQ(ReadColourText("0x00FF00"), clLime);
    EXPECT_EQ(ReadColourText("clInfoBack"), std::nullopt);
    EXPECT_EQ(ReadColourText(""), std::nullopt);
}

}  // namespace
}  // namespace pelbrook
