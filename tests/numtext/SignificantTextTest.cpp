// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "numtext/SignificantText.h"

#include "tests/numtext/NumberTextFixture.h"

#include <limits>

namespace pelbrook {
namespace {

// One case of FloatToSignificantText: the value, the count of significant figures asked for,
// whether to group thousands, and the text expected.
struct FiguresRow {
    const char* name;
    Extended value;
    int figures;
    bool grouped;
    const char* expected;
};

TEST_F(NumberText, SignificantFiguresKeepTheirZerosAndRoundHalfUp)
{
    // Ties go away from zero: 0.125 to 2 figures gives 0.13, and -2.5 to 1 figure gives -3. A
    // positive exponent carries a plus and two digits, as in 1.00E+18; a negative one shows
    // neither, as in 1.0E-5. The count of figures is held between 1 and 19, so 0 turns 87 into 90.
    const FiguresRow rows[] = {
        {"integer digits past the figures become zeros", 1234.5L, 3, false, "1230"},
        {"grouped zeros", 1234567.0L, 2, true, "1,200,000"},
        {"tie rounds away from zero", 0.125L, 2, false, "0.13"},
        {"negative tie rounds away from zero", -2.5L, 1, false, "-3"},
        {"1.005 is rounded as typed", 1.005L, 3, false, "1.01"},
        {"trailing zeros are figures", 1.0L, 4, false, "1.000"},
        {"leading zeros are not", 0.05L, 2, false, "0.050"},
        {"carry adds an integer digit", 999.96L, 4, false, "1000"},
        {"0.0001 is still fixed", 0.0001L, 2, false, "0.00010"},
        {"below 0.0001 in exponent form", 0.00001L, 2, false, "1.0E-5"},
        {"five admiralty miles in astronomical units", 6.19388e-8L, 4, false, "6.194E-8"},
        {"one figure has no separator", 6.19388e-8L, 1, false, "6E-8"},
        {"18 integer digits stay fixed", 123456789012345678.0L, 18, false, "123456789012345678"},
        {"19 integer digits take the exponent form", 1E18L, 3, true, "1.00E+18"},
        {"18 figures are the decimals' digits", 1.0L / 3, 18, false, "0.333333333333333333"},
        {"a 19th figure comes from the value", 1.0L / 3, 19, false, "0.3333333333333333333"},
        {"19 figures of 0.1", 0.1L, 19, false, "0.1000000000000000000"},
        {"zero", 0.0L, 5, false, "0"},
        {"denormal counts as zero", 0x1p-16400L, 5, false, "0"},
        {"fewer than one figure means one", 87.0L, 0, false, "90"},
        {"more than 19 figures mean 19", 0.5L, 40, false, "0.5000000000000000000"},
    };
    for (const FiguresRow& row : rows)
        EXPECT_EQ(FloatToSignificantText(row.value, row.figures, row.grouped, false), row.expected) << row.name;
    // With the fourth argument set the grouping is lakh style, where the rows above group by
    // threes.
    EXPECT_EQ(FloatToSignificantText(1234567.0L, 7, true, true), "12,34,567");
}

TEST_F(NumberText, SignificantFiguresOfWhatIsNoNumber)
{
    // NaN and infinity are spelt in capitals, and negative infinity keeps its sign.
    EXPECT_EQ(FloatToSignificantText(std::numeric_limits<Extended>::quiet_NaN(), 4, false, false), "NAN");
    EXPECT_EQ(FloatToSignificantText(-std::numeric_limits<Extended>::infinity(), 4, true, false), "-INF");
}

TEST_F(NumberText, SignificantFiguresFollowSeparatorsAndSwitches)
{
    const SeparatorScope german('.', ',');
    EXPECT_EQ(FloatToSignificantText(1234.5678L, 6, true, false), "1.234,57");
    // With both switches on, zero gives an empty text and a positive value carries a plus, while
    // the separators from the scope above still apply.
    const TextSwitchScope blankAndPlus(true, true);
    EXPECT_EQ(FloatToSignificantText(0.0L, 3, false, false), "");
    EXPECT_EQ(FloatToSignificantText(2.0L, 2, false, false), "+2,0");
}

}  // namespace
}  // namespace pelbrook
