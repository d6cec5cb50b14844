// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/Converter.h"

#include "base/MathError.h"
#include "cli/CliErrors.h"
#include "numtext/QelkitConvert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelbrook {
namespace {

class Converting : public ::testing::Test {
protected:
    void TearDown() override { LoadLibraryDefaultNames(); }
    SeparatorScope m_separators{',', '.'};
    const UnitIndex m_index{false};
    Converter m_converter{m_index, nullptr, OutputFormat{}};
};

TEST_F(Converting, ThreeFeetThroughMetres)
{
    EXPECT_EQ(m_converter.convert(3, "Feet", "Metres"), 0.91439999999999999996L);
    EXPECT_EQ(m_converter.convert(3, "ft", "m"), 0.91439999999999999996L);
    EXPECT_EQ(m_converter.convert(1, "mi", "m"), 1609.344L);
}

// Writing the value a convertor holds does not recompute: a second refused line must be
// refused again, not answered with the last good result.
TEST_F(Converting, ARefusedValueIsRefusedEveryTime)
{
    EXPECT_EQ(m_converter.convert(0, "degC", "K"), 273.15L);
    EXPECT_THROW(m_converter.convert(-300, "degC", "K"), EMathError);
    EXPECT_THROW(m_converter.convert(-300, "degC", "K"), EMathError);
    EXPECT_EQ(m_converter.convert(0, "degC", "K"), 273.15L);
}

// The convertor starts at 0, which litres per 100 km refuse while the units are set.
TEST_F(Converting, UnitsThatRefuseTheStartingZero)
{
    EXPECT_EQ(m_converter.convert(5, "L/100km", "km/L"), 20);
    EXPECT_THROW(m_converter.convert(0, "L/100km", "km/L"), EMathError);
}

TEST_F(Converting, TextInTextOut)
{
    EXPECT_EQ(m_converter.convertText("1,234.5", "m", "mm"), "1234500");
    EXPECT_EQ(m_converter.convertText("(2)", "m", "cm"), "200");  // an expression, not accounting
    EXPECT_EQ(m_converter.convertText("4+1/12", "ft", "in"), "49");
    EXPECT_THROW(m_converter.convertText("abc", "m", "ft"), ValueError);
    EXPECT_THROW(m_converter.convertText("", "m", "ft"), ValueError);
    EXPECT_THROW(m_converter.convertText("1", "m", "kg"), UsageError);    // across categories
    EXPECT_THROW(m_converter.convertText("abc", "m", "kg"), UsageError);  // units come first
}

// Numbers as the number-text parser reads them, anything else as an expression.
TEST(ReadingValues, NumbersAndExpressions)
{
    SeparatorScope separators(',', '.');
    using enum TQelAngleMode;
    EXPECT_EQ(readValue("1,234.5", eamRadians), 1234.5L);
    EXPECT_EQ(readValue("7-", eamRadians), -7);  // the parser's trailing minus, not a subtraction
    EXPECT_EQ(readValue("2*sin(30)+1", eamRadians), 1 + 2 * sinl(30));
    EXPECT_EQ(readValue("sin(30)", eamDegrees), 0.5L);
    EXPECT_EQ(readValue("2^3^2", eamRadians), 64);
    EXPECT_EQ(readValue("(5)", eamRadians), 5);  // brackets make an expression, as in the window
}

std::string ValueMessage(std::string_view text)
{
    try {
        readValue(text, TQelAngleMode::eamRadians);
    } catch (const ValueError& e) {
        return e.what();
    }
    return "no error";
}

// Where the "From" field would silently read 0, the command line says why.
TEST(ReadingValues, WhatCannotBeReadIsNamed)
{
    EXPECT_EQ(ValueMessage("foo(2)"), "unknown word 'foo'");
    EXPECT_EQ(ValueMessage("sin30"), "unknown word 'sin30'");
    EXPECT_EQ(ValueMessage("1/0"), "Division by Zero");
    EXPECT_EQ(ValueMessage(""), "no value given");
    EXPECT_EQ(ValueMessage("  "), "no value given");
    EXPECT_EQ(ValueMessage("1+" + std::string(70, '1')), "number longer than 64 characters");
    EXPECT_EQ(ValueMessage(std::string(40000, '(')), "expression longer than 32767 characters");
}

// A number beyond the extended range either way is refused, wherever it is typed; so is a
// text with no number in it. Both would otherwise read as 0.
TEST(ReadingValues, OverflowsAndTextsWithoutANumber)
{
    SeparatorScope separators(',', '.');
    const std::pair<const char*, const char*> cases[] = {
        {"1e5000", "Floating point overflow"},
        {"(1.5e4932)", "Floating point overflow"},
        {"1e5000+1", "Floating point overflow"},
        {"2*1e4933", "Floating point overflow"},
        {"1.2.3e5000", "misplaced decimal separator in '1.2.3'"},
        {"1e5e5000", "second exponent in '1e5e5000'"},
        {"1e-5000", "Floating point underflow"},
        {"2*1e-5000", "Floating point underflow"},
        {"()", "no number in '()'"},
        {"e5", "no number in 'e5'"},
        {"-+", "no number in '-+'"},
        {"%", "no number in '%'"},
        {"\x7f", "unknown word '\\x7f'"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ValueMessage(text), message) << text;
    EXPECT_EQ(readValue("pi", TQelAngleMode::eamRadians), 0xc.90fdaa22168c235p-2L);
}

// A batch meets bad lines often; each is answered with its status and message, unraised.
TEST_F(Converting, BadLinesAreAnsweredWithoutRaising)
{
    struct Case {
        const char* value;
        const char* from;
        const char* to;
        ExitStatus status;
        const char* text;
    };
    const Case cases[] = {
        {"", "", "", ExitStatus::Usage, "unknown unit ''"},
        {"1", "m", "parsnips", ExitStatus::Usage, "unknown unit 'parsnips'"},
        {"1", "m", "kg", ExitStatus::Usage, "cannot convert Metres [Distance (Length)] to Kilograms [Mass]"},
        {"abc", "m", "ft", ExitStatus::Refused, "unknown word 'abc'"},
        {"-300", "degC", "K", ExitStatus::Refused, "Temperature cannot be below -273.15 C"},
        {"1", "m", "cm", ExitStatus::Converted, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LineResult result;
        EXPECT_NO_THROW(result = m_converter.convertLine(c.value, c.from, c.to));
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.text, c.text);
    }
}

TEST_F(Converting, CategoryNarrowsEveryUnit)
{
    Converter mass(m_index, &m_index.category("Mass"), OutputFormat{3});
    EXPECT_EQ(mass.convertText("1", "Points", "Carats"), "0.010");  // a point of 2 mg
    EXPECT_THROW(mass.convertText("1", "Feet", "Carats"), UsageError);
}

}  // namespace
}  // namespace pelbrook
