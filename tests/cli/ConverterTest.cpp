// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/Converter.h"

#include "base/MathError.h"
#include "cli/CliErrors.h"
#include "numtext/QelkitConvert.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(m_converter.convertText("(2)", "m", "cm"), "-200");
    EXPECT_THROW(m_converter.convertText("abc", "m", "ft"), ValueError);
    EXPECT_THROW(m_converter.convertText("", "m", "ft"), ValueError);
    EXPECT_THROW(m_converter.convertText("1", "m", "kg"), UsageError);  // across categories
    EXPECT_THROW(m_converter.convertText("abc", "m", "kg"), UsageError);  // units come first
}

TEST_F(Converting, CategoryNarrowsEveryUnit)
{
    Converter mass(m_index, &m_index.category("Mass"), OutputFormat{3});
    EXPECT_EQ(mass.convertText("1", "Points", "Carats"), "0.100");  // a point of 20 mg
    EXPECT_THROW(mass.convertText("1", "Feet", "Carats"), UsageError);
}

}  // namespace
}  // namespace pelbrook
