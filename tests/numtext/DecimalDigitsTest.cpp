// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "numtext/DecimalDigits.h"

#include <gtest/gtest.h>

#include <limits>

namespace pelbrook {
namespace {

// A DecimalDigits holds significant digits with trailing zeros dropped plus the place of the
// point, for a value of 0.digits × 10^exponent: 1.005 is {"1005", 1} and 1.5E-12 is {"15", -11}.
// At most 18 digits are kept, and ties go to the even digit.
TEST(RoundedDigits, EighteenCorrectlyRoundedDigitsTiesToEven)
{
    struct Row {
        const char* name;
        Extended magnitude;
        DecimalDigits expected;
    };
    const Row rows[] = {
        {"one tenth loses its binary tail", 0.1L, {"1", 0}},
        {"a third fills all 18 digits", 1.0L / 3, {"333333333333333333", 0}},
        {"1.005 is just below the tie but shows it", 1.005L, {"1005", 1}},
        {"small value has a negative exponent", 1.5E-12L, {"15", -11}},
        {"more than 18 digits are rounded at the 18th", 123456789.123456789L, {"123456789123456789", 9}},
        {"19 integer digits round to 18", 1234567890123456789.0L, {"123456789012345679", 19}},
        {"tie on an odd digit rounds up and carries", 999999999999999999.5L, {"1", 19}},
        {"tie on an even digit stays", 100000000000000000.5L, {"1", 18}},
        {"tie on an odd last digit goes to even", 100000000000000001.5L, {"100000000000000002", 18}},
        {"largest extended value", std::numeric_limits<Extended>::max(), {"118973149535723177", 4933}},
        {"smallest normal extended value", std::numeric_limits<Extended>::min(), {"336210314311209351", -4931}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(roundedDigits(row.magnitude), row.expected);
    }
}

// cutHalfUp keeps the first keep digits and rounds up when the first dropped digit is 5 or more. A
// carry through all nines gives "1" one place higher, a zero result has empty digits, and zeros
// left at the end are dropped: 1049 kept to 2 gives {"1", 1}.
TEST(CutHalfUp, KeepsDigitsAndRoundsHalfUp)
{
    struct Row {
        const char* name;
        DecimalDigits number;
        int keep;
        DecimalDigits expected;
    };
    const Row rows[] = {
        {"five rounds up", {"125", 0}, 2, {"13", 0}},
        {"four rounds down", {"124", 0}, 2, {"12", 0}},
        {"carry out of the first digit moves the point", {"95", 1}, 1, {"1", 2}},
        {"carry through nines", {"9995", 3}, 3, {"1", 4}},
        {"nothing kept, five gives one place higher", {"5", 0}, 0, {"1", 1}},
        {"nothing kept, four gives zero", {"4", 0}, 0, {}},
        {"negative keep gives zero", {"9", 0}, -1, {}},
        {"keeping all digits changes nothing", {"123", 2}, 18, {"123", 2}},
        {"zeros left at the end are dropped", {"1049", 1}, 2, {"1", 1}},
        {"rounding up can leave trailing zeros to drop", {"1096", 1}, 3, {"11", 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cutHalfUp(row.number, row.keep), row.expected);
    }
}

// The exponent gives the count of integer digits, and missing digits on either side become zeros.
// Exactly decimals fraction digits follow the separator, and a value below one gets a single 0
// before it.
TEST(FixedLayout, IntegerDigitsAndExactlyTheDecimals)
{
    struct Row {
        const char* name;
        DecimalDigits number;
        int decimals;
        char separator;
        const char* expected;
    };
    const Row rows[] = {
        {"fraction padded with zeros", {"1234", 2}, 4, '.', "12.3400"},
        {"zeros implied by a negative exponent come first", {"15", -11}, 18, '.', "0.000000000001500000"},
        {"integer padded where the digits run out", {"12", 5}, 0, '.', "12000"},
        {"zero without decimals", {}, 0, '.', "0"},
        {"zero with decimals", {}, 2, '.', "0.00"},
        {"below one has a single integer zero", {"5", 0}, 1, '.', "0.5"},
        {"18 digits then zeros", {"123456789123456789", 9}, 18, '.', "123456789.123456789000000000"},
        {"the given separator is used", {"15", 1}, 1, ',', "1,5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fixedLayout(row.number, row.decimals, row.separator), row.expected);
    }
}

// The printed exponent is the stored one minus one, because the stored form puts the point before
// the first digit: {"1", 21} prints E20. The separator appears only when there are fraction
// digits, and the exponent is zero-padded to the given width.
TEST(ScientificLayout, DigitPointDigitsAndPowerOfTen)
{
    // NegativeOnly writes a sign only for negative exponents, while Always writes a plus too. The
    // second field is the minimum width of the exponent.
    constexpr ExponentStyle kPlain{ExponentSign::NegativeOnly, 1};
    constexpr ExponentStyle kSigned{ExponentSign::Always, 1};
    struct Row {
        const char* name;
        DecimalDigits number;
        int fractionDigits;
        ExponentStyle style;
        const char* expected;
    };
    const Row rows[] = {
        {"single digit has no separator", {"1", 21}, 0, kPlain, "1E20"},
        {"exponent padded to three digits", {"15", 21}, 1, {ExponentSign::NegativeOnly, 3}, "1.5E020"},
        {"negative exponent keeps its sign", {"1", -3}, 0, {ExponentSign::NegativeOnly, 4}, "1E-0004"},
        {"signed exponent", {"12345", 4}, 4, kSigned, "1.2345E+3"},
        {"below one", {"125", 0}, 2, kSigned, "1.25E-1"},
        {"fraction padded with zeros", {"2", 1}, 3, kSigned, "2.000E+0"},
        {"zero", {}, 2, kSigned, "0.00E+0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(scientificLayout(row.number, row.fractionDigits, row.style, '.'), row.expected);
    }
}

// Plain grouping puts a separator every three digits from the right. Lakh grouping keeps the last
// three digits together and then groups the rest in twos.
TEST(GroupDigitsLayout, ThreesOrLakh)
{
    struct Row {
        const char* name;
        const char* digits;
        bool lakh;
        const char* expected;
    };
    const Row rows[] = {
        {"empty", "", false, ""},
        {"three digits stay", "123", false, "123"},
        {"four digits", "1234", false, "1,234"},
        {"leftmost group of one", "1234567", false, "1,234,567"},
        {"full groups", "123456789", false, "123,456,789"},
        {"lakh: three digits stay", "123", true, "123"},
        {"lakh: four digits", "1234", true, "1,234"},
        {"lakh: five digits", "12345", true, "12,345"},
        {"lakh: six digits", "123456", true, "1,23,456"},
        {"lakh: seven digits", "1234567", true, "12,34,567"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(groupDigits(row.digits, row.lakh, ','), row.expected);
    }
}

}  // namespace
}  // namespace pelbrook
