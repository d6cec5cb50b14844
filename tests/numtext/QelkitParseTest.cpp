// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/numtext/NumberTextFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace pelbrook {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

TEST_F(NumberText, StripThousandSeparatorsRemovesThemAndTrims)
{
    // Commas are dropped wherever they stand, and the trim also takes tabs; a text of nothing but
    // commas ends up empty instead of being refused.
    EXPECT_EQ(StripThousandSeparators(" 1,234,567.5\t"), "1234567.5");
    EXPECT_EQ(StripThousandSeparators(",,,"), "");
    // Control characters count as blanks only at the ends: dropping the inner comma leaves the
    // blanks on either side of it, hence the double blank in the result.
    EXPECT_EQ(StripThousandSeparators("\x01 a , b \x1f"), "a  b") << "control characters trim";
    // The literal is split because a hex escape runs on through every hex digit that follows, so
    // "\xa05" would be one escape instead of a byte followed by 5.
    EXPECT_EQ(StripThousandSeparators("\xa0"
                                      "5\xa0"),
              "\xa0"
              "5\xa0")
        << "high bytes are not blanks";
}

// A mark anywhere in the text sets one flag. Brackets may sit between digits, and minus signs may
// lead or trail, but a minus between digits is no mark and is kept.
TEST_F(NumberText, StripNegativeMarksFlagsAnyMark)
{
    struct Row {
        const char* name;
        const char* text;
        const char* expected;
        bool negative;
    };
    const Row rows[] = {
        {"plain", " 5 ", "5", false},
        {"brackets", "(5)", "5", true},
        {"brackets anywhere", "1(2)3", "123", true},
        {"leading minus signs", "--5", "5", true},
        {"trailing minus", "5-", "5", true},
        {"minus and brackets are still one flag", "-(5)", "5", true},
        {"blank between mark and number", "( - 5 )", "5", true},
        {"inner minus stays", "1-2", "1-2", false},
        {"only marks", "(--)", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The flag starts as the opposite of the expected answer, so a function that never wrote
        // it would fail the check below.
        bool negative = !row.negative;
        EXPECT_EQ(StripNegativeMarks(row.text, negative), row.expected);
        EXPECT_EQ(negative, row.negative);
    }
}

// Each row must be accepted and must give exactly the expected value, so rounding is checked to
// the last bit and not within a tolerance.
TEST_F(NumberText, ParseFloatTextAcceptsFormattedAndLooseText)
{
    struct Row {
        const char* name;
        std::string text;
        Extended expected;
    };
    // The tie rows take 0x1.0000000000000002p0, which is 1 + 2^-63, as the neighbour above 1. The
    // first text is exactly halfway and goes to the even value 1, and one more digit sends it up.
    // In the last row the 1 stands at 10^-1048577 and the exponent is 1048576, so the text reads
    // as 0.1.
    const Row rows[] = {
        {"brackets and thousands separator", "(1,234.5)", -1234.5L},
        {"percent sign", "50%", 50},
        {"trailing minus", "7-", -7},
        {"double minus", "--5", -5},
        {"minus before brackets", "-(5)", -5},
        {"minus signs apart are still one mark", "- -5", -5},
        {"explicit plus", "+42", 42},
        {"blanks and control characters around", "\t 42 \n", 42},
        {"grouped formatter output", "1,234,567.89100000", 1234567.891L},
        {"exponent", "1.5E3", 1500},
        {"negative exponent, small e", "1.5e-3", 0.0015L},
        {"formatter exponent form", "1.5E020", 1.5E20L},
        {"dangling decimal separator", "12.", 12},
        {"minus sign U+2212", "\u22127", -7},
        {"percent at the end", "(12.5%)", -12.5L},
        {"minus after the separator reads as a mark", "12.-", -12},
        {"no integer digits", ".5", 0.5L},
        {"one tenth correctly rounded", "0.1", 0.1L},
        {"exact tie between neighbours goes to even",
         "1.0000000000000000000542101086242752217003726400434970855712890625", 1.0L},
        {"just above the tie rounds up", "1.0000000000000000000542101086242752217003726400434970855712890626",
         0x1.0000000000000002p0L},
        {"largest extended value", "1.18973149535723176502e+4932", std::numeric_limits<Extended>::max()},
        {"smallest denormal is no underflow", "4e-4951", 0x1p-16445L},
        {"leading zeros", "000123.4500", 123.45L},
        {"megabyte of fraction digits", "0." + std::string(kMegabyte, '0') + "1e" + std::to_string(kMegabyte), 0.1L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Extended value = -1;
        EXPECT_TRUE(ParseFloatText(row.text, value));
        EXPECT_EQ(value, row.expected);
    }
}

TEST_F(NumberText, ParseFloatTextRefusals)
{
    // Why the text was refused: no number at all, one beyond the type, or one that could be misread.
    constexpr FloatTextReading Large = FloatTextReading::OutOfRange;
    constexpr FloatTextReading Small = FloatTextReading::TooSmall;
    constexpr FloatTextReading Groups = FloatTextReading::MisplacedThousands;
    struct Row {
        const char* name;
        std::string text;
        // A row that names no reason expects NoNumber, which covers lone signs, brackets, letters,
        // hex prefixes and letters after a number.
        FloatTextReading read = FloatTextReading::NoNumber;
    };
    // A bracket between digits refuses the text, although StripNegativeMarks accepts it there. A
    // number of 1048576 sevens is OutOfRange, not unreadable. The null-byte row passes a length of
    // 3 so that the byte stays in the string instead of ending it.
    const Row rows[] = {
        {"empty", ""},
        {"blanks only", "   "},
        {"lone minus", "-"},
        {"lone plus", "+"},
        {"lone thousands separator", ",", Groups},
        {"separators anywhere", "1,2,3", Groups},
        {"separator in the fraction", "1.234,5", Groups},
        {"percent inside", "1,2%34", Groups},
        {"bracket inside", "1(2)3"},
        {"bracket joining groups", "(1,23(4,567)"},
        {"lone decimal separator", "."},
        {"percent only", "%"},
        {"brackets only", "()"},
        {"letters", "abc"},
        {"trailing letters", "12abc"},
        {"two decimal separators", "1.2.3", FloatTextReading::MisplacedDecimal},
        {"two exponents", "1e5e5", FloatTextReading::SecondExponent},
        {"blank inside", "1 2", FloatTextReading::BlankBetweenDigits},
        {"line break inside", "12\n34", FloatTextReading::BlankBetweenDigits},
        {"dangling exponent letter", "12e", FloatTextReading::IncompleteExponent},
        {"dangling exponent sign", "3.5E+", FloatTextReading::IncompleteExponent},
        {"below the extended range", "1E-5000", Small},
        {"far below it", "1e-99999999999999999999", Small},
        {"minus inside", "12-3"},
        {"exponent without mantissa", "E5"},
        {"hexadecimal", "0x1F"},
        {"beyond the extended range", "1.2e4932", Large},
        {"negative beyond it", "-1e5000", Large},
        {"bracketed beyond it", "(1,000e5000)", Large},
        {"huge exponent", "1e" + std::string(kMegabyte, '9'), Large},
        {"megabyte of digits overflows", std::string(kMegabyte, '7'), Large},
        {"megabyte of minus signs", std::string(kMegabyte, '-')},
        {"megabyte of exponent marks", std::string(kMegabyte, 'e')},
        {"null byte inside",
         std::string("1\0"
                     "2",
                     3),
         FloatTextReading::BlankBetweenDigits},
        {"high byte", "\xff"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Extended value = -1;
        // On every refusal both entry points must leave 0 in the output, not the preset -1. The
        // value is reset in between, so the second call is checked on its own.
        EXPECT_FALSE(ParseFloatText(row.text, value));
        EXPECT_EQ(value, 0);
        value = -1;
        EXPECT_EQ(ReadFloatText(row.text, value), row.read);
        EXPECT_EQ(value, 0);
    }
}

// Every reading is the C library's correctly rounded one, on both sides of the limits where
// short numbers are scaled by a power of ten instead: 19 digits, powers up to 10^27.
TEST_F(NumberText, ReadFloatTextRoundsAsTheCLibrary)
{
    std::vector<std::string> texts = {"0.1",
                                      "0.3",
                                      "2.5e-27",
                                      "9999999999999999999",
                                      "18446744073709551615",
                                      "18446744073709551617",
                                      "9999999999999999999e27",
                                      "1e28",
                                      "1e-28",
                                      "3.3333333333333333333e-5",
                                      "0.000000000000000000000000001"};
    std::uint64_t state = 0x9E3779B97F4A7C15;  // a fixed sequence, the same on every run
    // Lengths 1 to 21 and scales -30 to 30 give 21 × 61 = 1281 generated texts that reach past
    // both limits.
    for (int length = 1; length <= 21; ++length) {
        for (int scale = -30; scale <= 30; ++scale) {
            std::string digits;
            for (int place = 0; place < length; ++place) {
                state = state * 6364136223846793005 + 1442695040888963407;
                // Each digit is taken from the upper bits of the new state, reduced to 0–9.
                digits += static_cast<char>('0' + (state >> 33) % 10);
            }
            texts.push_back(digits + "e" + std::to_string(scale));
        }
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Extended value = 0;
        // ASSERT ends the test at the first text that is not read at all, since its value would
        // then mean nothing to compare.
        ASSERT_EQ(ReadFloatText(text, value), FloatTextReading::Read);
        EXPECT_EQ(value, std::strtold(text.c_str(), nullptr));
    }
}

// Digits with one decimal separator and a minus in front read as they read with blanks
// around them, under each pair of separators, and as the C library reads them; the texts
// next to that form (a second point or minus, no digit, a sign behind) as well.
TEST_F(NumberText, PlainDecimalsReadAsWithBlanksAround)
{
    // These texts sit next to the plain form, and most of them are refused, so the verdict for the
    // padded text is compared for them too.
    std::vector<std::string> texts = {"",   "-",   ".",       "-.",      "0",     "-0",  "5.",
                                      ".5", "-.5", "0.0",     "1..2",    "1.2.3", "--5", "5-",
                                      "+5", "1,5", "1,234.5", "1.234,5", "1 5",   "−5",  "12345678901234567890123.5"};
    std::uint64_t state = 0x2545F4914F6CDD1D;  // a fixed sequence, the same on every run
    for (int length = 1; length <= 22; ++length) {
        std::string digits;
        for (int place = 0; place < length; ++place) {
            state = state * 6364136223846793005 + 1442695040888963407;
            digits += static_cast<char>('0' + (state >> 33) % 10);
        }
        // point runs from 0 to length + 1. At 0 the separator comes first, at length it comes
        // last, and at length + 1 there is none. So "123" gives ".123", "1.23", "12.3", "123." and
        // "123", and each also with a minus in front.
        for (int point = 0; point <= length + 1; ++point) {
            const std::string text = point > length ? digits : digits.substr(0, point) + "." + digits.substr(point);
            texts.push_back(text);
            texts.push_back("-" + text);
        }
    }
    // In the last pair one character plays both roles. In the blank pair the padding blanks are
    // the thousands separator itself.
    const std::pair<char, char> separatorPairs[] = {{',', '.'}, {'.', ','}, {' ', ','}, {'\'', '.'}, {'.', '.'}};
    for (const auto& [thousands, decimal] : separatorPairs) {
        const SeparatorScope separators(thousands, decimal);
        for (std::string text : texts) {
            // The list is written with points, and each pass swaps in its own decimal character.
            // The swap is undone below, so that the text is compared with strtold in point form.
            std::replace(text.begin(), text.end(), '.', decimal);
            SCOPED_TRACE(text + " with " + decimal + " for decimals");
            Extended plain = -1;
            Extended padded = -1;
            const FloatTextReading reading = ReadFloatText(text, plain);
            // Padding must change neither the verdict nor the value. signbit is compared on its
            // own because == treats -0 and 0 as equal.
            EXPECT_EQ(reading, ReadFloatText(" " + text + " ", padded));
            EXPECT_EQ(plain, padded);
            EXPECT_EQ(std::signbit(plain), std::signbit(padded));
            std::replace(text.begin(), text.end(), decimal, '.');
            // Where one character is both separators, 1.348 is a grouped 1348.
            const bool cLibraryForm = thousands != decimal
                && text.find_first_not_of(".0123456789", text.starts_with('-') ? 1 : 0) == std::string::npos;
            // Only a successful reading of digits, points and a leading minus is held to strtold;
            // other forms have no C library reading to compare with.
            if (reading == FloatTextReading::Read && cLibraryForm) {
                EXPECT_EQ(plain, std::strtold(text.c_str(), nullptr));
            }
        }
    }
}

// The reader behind the parser tells a text without a number from one beyond the range.
TEST_F(NumberText, ReadFloatTextSaysWhyATextFails)
{
    struct Row {
        const char* text;
        FloatTextReading reading;
        Extended value;
    };
    // "1e5000x" is NoNumber although its number lies out of range: trailing letters refuse the
    // text before the range is judged.
    const Row rows[] = {
        {"(1,234.5)", FloatTextReading::Read, -1234.5L},
        {"1e-5000", FloatTextReading::TooSmall, 0},
        {"1.18973149535723176502e4932", FloatTextReading::Read, std::numeric_limits<Extended>::max()},
        {"1.19e4932", FloatTextReading::OutOfRange, 0},
        {"-1e5000", FloatTextReading::OutOfRange, 0},
        {"(1e99999999999999999999)", FloatTextReading::OutOfRange, 0},
        {",,,", FloatTextReading::MisplacedThousands, 0},
        {"e5", FloatTextReading::NoNumber, 0},
        {".", FloatTextReading::NoNumber, 0},
        {"()", FloatTextReading::NoNumber, 0},
        {"1e5000x", FloatTextReading::NoNumber, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Extended value = -1;
        EXPECT_EQ(ReadFloatText(row.text, value), row.reading);
        EXPECT_EQ(value, row.value);
    }
}

TEST_F(NumberText, ParseFloatTextSurvivesEveryByte)
{
    // i × 131 mod 256 with an odd multiplier covers every byte value once in each run of 256
    // positions, and 4096 such runs fill the megabyte.
    std::string bytes(kMegabyte, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 131 % 256);
    Extended value = -1;
    EXPECT_FALSE(ParseFloatText(bytes, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(TextToInt64OrZero(bytes), 0);
}

TEST_F(NumberText, SwappedSeparatorsWhenParsing)
{
    // Here the point groups thousands and the comma marks decimals. In "1,234.5" the point
    // therefore falls inside the fraction, where a thousands separator is refused.
    SetThousandSeparator('.');
    SetDecimalSeparator(',');
    EXPECT_EQ(TextToFloatOrZero("(1.234,5)"), -1234.5L);
    EXPECT_EQ(TextToFloatOrZero("1,234.5"), 0) << "the point groups thousands: refused, not 1.2345";
    EXPECT_EQ(TextToFloatOrZero("12,"), 12);
    EXPECT_EQ(TextToInt64OrZero("1.234.567"), 1234567);

    // A blank thousands separator is accepted only between groups of three. With it, "12 34" gives
    // 0 from the integer reader, where under the default separators that reader stops at 12.
    SetThousandSeparator(' ');
    EXPECT_EQ(TextToFloatOrZero("1 234 567,5"), 1234567.5L) << "a blank separator between groups";
    EXPECT_EQ(TextToFloatOrZero("12 34"), 0) << "a blank separator elsewhere";
    EXPECT_EQ(TextToInt64OrZero("1 234 567"), 1234567);
    EXPECT_EQ(TextToInt64OrZero("12 34"), 0) << "not 1234";
}

TEST_F(NumberText, FloatTextWithFallbacks)
{
    EXPECT_EQ(TextToFloatOrZero("abc"), 0);
    EXPECT_EQ(TextToFloatOrZero("2.5"), 2.5L);
    EXPECT_EQ(TextToFloatDef("", 7), 7);
    EXPECT_EQ(TextToFloatDef("-3", 7), -3);

    struct Row {
        const char* name;
        const char* text;
        Extended expected;
    };
    // The default 9 comes back for a text outside ±1.7E308 as well as for an unreadable one. 1E400
    // reads as an Extended but lies past that limit.
    const Row rows[] = {
        {"upper limit accepted", "1.7E308", 1.7E308L},
        {"lower limit accepted", "-1.7E308", -1.7E308L},
        {"above the limit", "1.7000001E308", 9},
        {"below the limit", "-1.8E308", 9},
        {"beyond double but inside extended", "1E400", 9},
        {"unreadable", "abc", 9},
        {"ordinary", "5", 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextToFloatRangeDef(row.text, 9), row.expected);
    }
}

TEST_F(NumberText, IntegerReaders)
{
    constexpr auto kMin64 = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax64 = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin32 = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kDefault = -1;
    struct Row {
        const char* name;
        const char* text;
        std::int64_t asInt64;
        std::int32_t clamped;
        std::int32_t orDefault;
    };
    // Each row drives three readers. The 64-bit one gives the leading number, or 0. The clamped
    // one holds that number to the 32-bit range. The defaulting one gives -1 unless the whole text
    // is a number that fits in 32 bits. So "12abc" gives 12, 12, -1, and "99999999999" gives
    // 99999999999, kMax32, -1.
    const Row rows[] = {
        {"digits then letters", "12abc", 12, 12, kDefault},
        {"beyond 32 bits", "99999999999", 99999999999, kMax32, kDefault},
        {"beyond 32 bits negative", "-99999999999", -99999999999, kMin32, kDefault},
        {"0x prefix", "0x1F", 31, 31, 31},
        {"0X prefix", "0X1f", 31, 31, 31},
        {"dollar prefix", "$1f", 31, 31, 31},
        {"bare x prefix", "x1F", 31, 31, 31},
        {"negative hexadecimal", "-$10", -16, -16, -16},
        {"thousands separators", "1,234", 1234, 1234, 1234},
        {"a misplaced thousands separator reads nothing", "1,5", 0, 0, kDefault},
        {"nor does one after the sign", "-1,23,4", 0, 0, kDefault},
        {"blanks and plus", "  +42  ", 42, 42, 42},
        {"32-bit limits", "2147483647", kMax32, kMax32, kMax32},
        {"32-bit minimum", "-2147483648", kMin32, kMin32, kMin32},
        {"just above 32 bits", "2147483648", 2147483648, kMax32, kDefault},
        {"64-bit maximum", "9223372036854775807", kMax64, kMax32, kDefault},
        {"64-bit minimum", "-9223372036854775808", kMin64, kMin32, kDefault},
        {"above 64 bits is held at the maximum", "9223372036854775809", kMax64, kMax32, kDefault},
        {"below 64 bits is held at the minimum", "-9223372036854775809", kMin64, kMin32, kDefault},
        {"reading stops past the limit", "99999999999999999999", 999999999999999999, kMax32, kDefault},
        {"hexadecimal reading stops past the limit", "$FFFFFFFFFFFFFFFF", 0x0FFFFFFFFFFFFFFF, kMax32, kDefault},
        {"largest hexadecimal", "$7FFFFFFFFFFFFFFF", kMax64, kMax32, kDefault},
        {"decimal fraction stops reading", "1.5", 1, 1, kDefault},
        {"inner blank stops reading", "12 34", 12, 12, kDefault},
        {"empty", "", 0, 0, kDefault},
        {"lone sign", "-", 0, 0, kDefault},
        {"prefix without digits", "0x", 0, 0, kDefault},
        {"zero", "0", 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextToInt64OrZero(row.text), row.asInt64);
        EXPECT_EQ(TextToIntClamped(row.text), row.clamped);
        EXPECT_EQ(TextToIntDef(row.text, kDefault), row.orDefault);
    }
}

TEST_F(NumberText, IntegerReadersOnHugeText)
{
    const std::string ones(kMegabyte, '1');
    // 19 ones come back, the longest run of ones below the 64-bit maximum; 20 ones would pass it.
    EXPECT_EQ(TextToInt64OrZero(ones), 1111111111111111111);
    EXPECT_EQ(TextToIntDef(ones, 5), 5);
    EXPECT_EQ(TextToIntDef(std::string(kMegabyte, ','), 5), 5);
    EXPECT_EQ(TextToInt64OrZero(std::string(kMegabyte, ' ') + "42"), 42);
}

// Grouping (lakh here, read as lakh) and the exponent form must not change what is read back.
TEST_F(NumberText, GroupedTextReadsBackAsTheFixedText)
{
    // Lakh grouping, as in 12,34,567, with a comma for groups and a point for decimals.
    const SeparatorScope lakh(',', '.', true);
    const Extended values[] = {1234567.891L, -0.000125L, 1.5E20L, 1.0L / 3, -98765.4321L};
    for (const Extended value : values) {
        for (const int decimals : {0, 2, 8, 18}) {
            const std::string grouped = FloatToGroupedText(value, decimals, true);
            SCOPED_TRACE(grouped);
            const std::string fixed = FloatToFixedText(value, decimals);
            // Both texts are read under the same separators, so equal results mean the grouped
            // form kept what the fixed text holds.
            EXPECT_EQ(TextToFloatOrZero(grouped), TextToFloatOrZero(fixed));
        }
    }
}

}  // namespace
}  // namespace pelbrook
