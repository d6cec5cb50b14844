// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The chain shown for a conversion, replayed in 80-bit arithmetic, gives the convertor's bits.
#include "conversion/UnitChain.h"

#include "base/MathError.h"
#include "conversion/Pelbrook_UK.h"
#include "conversion/QelkitConvertors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelbrook {
namespace {

// Evaluates a shown chain for a value: a list of "× k" and "÷ k" steps, or a formula in x
// with + − × ÷ and brackets, left to right at each level, every operation in extended.
// A constant reads as the tables write it: 0.0254, (1/3600) or [1÷0.0254÷12].
class Replay {
public:
    Replay(std::string_view steps, Extended x) : m_text(steps), m_x(x)
    {
        if (m_text == "unchanged")
            m_text = "x";
        else if (m_text.find('x') == std::string::npos)
            m_text = "x " + m_text;
    }

    Extended value()
    {
        const Extended v = sum();
        skipBlanks();
        if (m_at != m_text.size())
            throw std::runtime_error("left over: " + m_text.substr(m_at));
        return v;
    }

private:
    bool take(std::string_view token)
    {
        skipBlanks();
        if (m_text.compare(m_at, token.size(), token) != 0)
            return false;
        m_at += token.size();
        return true;
    }

    void skipBlanks()
    {
        while (m_at < m_text.size() && m_text[m_at] == ' ')
            ++m_at;
    }

    Extended sum()
    {
        Extended v = product();
        for (;;) {
            if (take("+"))
                v = v + product();
            else if (take("−"))
                v = v - product();
            else
                return v;
        }
    }

    Extended product()
    {
        Extended v = operand();
        for (;;) {
            if (take("×"))
                v = v * operand();
            else if (take("÷") || take("/"))
                v = v / operand();
            else
                return v;
        }
    }

    Extended operand()
    {
        if (take("x"))
            return m_x;
        for (const auto& [open, close] : {std::pair{"(", ")"}, std::pair{"[", "]"}})
            if (take(open)) {
                const Extended v = sum();
                if (!take(close))
                    throw std::runtime_error("unclosed bracket in " + m_text);
                return v;
            }
        skipBlanks();
        char* end = nullptr;
        const Extended k = std::strtold(m_text.c_str() + m_at, &end);  // correctly rounded
        if (end == m_text.c_str() + m_at)
            throw std::runtime_error("no number at " + m_text.substr(m_at));
        m_at = static_cast<std::size_t>(end - m_text.c_str());
        return k;
    }

    std::string m_text;
    Extended m_x;
    std::size_t m_at = 0;
};

bool SameBits(Extended a, Extended b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

std::string StepsOf(const std::string& chain)
{
    return chain.substr(chain.find(": ") + 2);
}

// Values every unit takes: temperatures above absolute zero in every scale (Delisle counts
// downwards from 559.725), fuel values that are not zero.
constexpr Extended kValues[] = {1, 123.456L, 300.125L, 1E-7L, 0.3L};

// Into the base unit and out of it, for every unit of every category.
TEST(UnitChain, ShownStepsReplayToTheConvertorsBitsForAll613Units)
{
    LoadUKTexts();
    int units = 0;
    for (const CategoryInfo& category : ConvertibleCategories()) {
        const auto convertor = CreateConvertor(category.category);
        for (const UnitRow& row : category.Units()) {
            ++units;
            for (const auto& [from, to] :
                 {std::pair{int{row.code}, int{category.baseCode}}, std::pair{int{category.baseCode}, int{row.code}}}) {
                const std::string chain = ChainText(category, from, to);
                for (Extended value : kValues) {
                    const Extended replayed = Replay(StepsOf(chain), value).value();
                    EXPECT_TRUE(SameBits(replayed, convertor->Convert(from, to, value)))
                        << chain << " at " << static_cast<double>(value);
                }
            }
        }
    }
    EXPECT_EQ(units, 613);
}

// A unit to another, neither the base: both chains in turn.
TEST(UnitChain, BetweenTwoUnitsBothChainsReplay)
{
    LoadUKTexts();
    const struct {
        const CategoryInfo& category;
        int from, to;
        const char* text;
    } cases[] = {
        {kDistanceCategory, 8, 11, "Feet → Yards: × 12 ÷ 36"},
        {kDistanceCategory, 8, 21, "Feet → Admiralty Miles: × 12 ÷ 36 × 3 ÷ 6080"},
        {kDistanceCategory, 9, 8, "Mils → Feet: × 0.0254 × 0.1 × 0.01 ÷ 0.0254 ÷ 12"},
        {kTemperatureCategory, 1, 4, "Fahrenheit → Rankine: x + 459.67"},
        {kVelocityCategory, 15, 11, "Miles per Hour → Kilometres per Hour: × 5280 × (1/3600) × 0.3048 × 3600 × 0.001"},
        {kMassCategory, 0, 14, "Kilograms → Grains: × 1000 ÷ [0.45359237×1000] × 16 ÷ 16 × 175 ÷ 144 × 12 × 480"},
        {kPowerCategory, 28, 0, "Refrigeration Tons (RT) → Watts: × 1055.05585262 × 10 ÷ 3"},
        {kVolumeCategory, 13, 17, "Gallons (US) → Fluid Ounces (US): × 8 × 16"},
        {kTemperatureCategory, 1, 0, "Fahrenheit → Kelvin: (x − 32) × 5 ÷ 9 + 273.15"},
        {kTemperatureCategory, 6, 2, "Delisle → Celsius: 100 − x × 2 ÷ 3"},
        {kTemperatureCategory, 2, 6, "Celsius → Delisle: (100 − x) × 1.5"},
        {kFuelConsumptionCategory, 2, 3,
         "Litres per 100 Kilometres → Miles per Litre: 100 ÷ x × 1000 ÷ 0.0254 ÷ 36 ÷ 1760"},
    };
    for (const auto& c : cases) {
        const std::string chain = ChainText(c.category, c.from, c.to);
        EXPECT_EQ(chain, c.text);
        const auto convertor = CreateConvertor(c.category.category);
        EXPECT_TRUE(SameBits(Replay(StepsOf(chain), 37.5L).value(), convertor->Convert(c.from, c.to, 37.5L))) << chain;
    }
}

TEST(UnitChain, TextsOfTheThreeKinds)
{
    LoadUKTexts();
    EXPECT_EQ(ChainText(kDistanceCategory, 8, 0), "Feet → Metres: × 12 × 0.0254");
    EXPECT_EQ(ChainText(kDistanceCategory, 0, 8), "Metres → Feet: ÷ 0.0254 ÷ 12");
    EXPECT_EQ(ChainText(kDistanceCategory, 0, 0), "Metres → Metres: unchanged");
    EXPECT_EQ(ChainText(kDistanceCategory, 21, 21), "Admiralty Miles → Admiralty Miles: unchanged");
    EXPECT_EQ(ChainText(kTemperatureCategory, 6, 6), "Delisle → Delisle: unchanged");
    EXPECT_EQ(ChainText(kTemperatureCategory, 1, 2), "Fahrenheit → Celsius: (x − 32) × 5 ÷ 9");
    EXPECT_EQ(ChainText(kTemperatureCategory, 2, 4), "Celsius → Rankine: x × 9 ÷ 5 + 32 + 459.67");
    EXPECT_EQ(ChainText(kFuelConsumptionCategory, 0, 2), "Kilometres per Litre → Litres per 100 Kilometres: 100 ÷ x");
}

// A computed constant prints every digit its 80-bit value needs, not the decimal it came from.
// Steps the tables do not hold today still read, and replay, as what they do.
TEST(UnitChain, NegativeConstantsKeepTheirMeaning)
{
    const struct {
        std::vector<Step> steps;
        const char* text;
    } cases[] = {
        {{Add(-273.15L)}, "x − 273.15"},          {{Sub(-459.67L), Mul(2)}, "(x + 459.67) × 2"},
        {{Mul(-2), Div(4)}, "× -2 ÷ 4"},          {{Mul(3), SubtractFrom(-1)}, "-1 − x × 3"},
        {{Add(1), DivideInto(8)}, "8 ÷ (x + 1)"},
    };
    for (const auto& c : cases) {
        const std::string text = StepsText(c.steps);
        EXPECT_EQ(text, c.text);
        Extended expected = 7.25L;
        for (const Step& step : c.steps)
            expected = step.Apply(expected);
        EXPECT_TRUE(SameBits(Replay(text, 7.25L).value(), expected)) << text;
    }
}

TEST(UnitChain, ComputedConstantsReadAsTheTablesWriteThem)
{
    LoadUKTexts();
    EXPECT_EQ(ChainText(kFuelConsumptionCategory, 4, 0),
              "Miles per Gallon (UK) → Kilometres per Litre: × 1.609344 × [1÷0.56826125÷8]");
    EXPECT_EQ(ChainText(kFuelConsumptionCategory, 0, 7),
              "Kilometres per Litre → MPG (US): × [1000÷0.0254÷36÷1760] × [8×0.473176473]");
    EXPECT_EQ(ChainText(kEnergyCategory, 0, 35), "Joules → Watt Hours: × (1/3600)");
    EXPECT_EQ(ChainText(kTimeCategory, 10, 1), "Months (Sidereal) → Days: × (39343/1440)");
    EXPECT_EQ(ChainText(kRadioactivityCategory, 4, 0), "Curies → Becquerels: ÷ (1/37000000000)");
}

// Where the two chains meet, a step and the step undoing it go; the rest runs as before.
TEST(UnitChain, StepsUndoneWhereTheChainsMeetGo)
{
    const struct {
        const CategoryInfo& category;
        int from, to;
        std::size_t steps;
    } cases[] = {
        {kDistanceCategory, 8, 10, 1},   // feet to inches: × 12
        {kDistanceCategory, 10, 10, 0},  // a unit to itself
        {kAreaCategory, 4, 4, 0},        // square inches, whose From chain is not the reverse
        {kDistanceCategory, 0, 8, 2},    // nothing to meet in the base unit
        {kDistanceCategory, 9, 35, 6},   // mils to thous: × 0.01 then × 100 are not inverse
        {kFuelConsumptionCategory, 2, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConversionSteps(c.category, c.from, c.to).size(), c.steps) << ChainText(c.category, c.from, c.to);
}

}  // namespace
}  // namespace pelbrook
