// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The chain shown for a conversion, replayed in 80-bit arithmetic, gives the convertor's bits.
#include "conversion/UnitChain.h"

#include "base/MathError.h"
#include "conversion/Pelbrook_UK.h"
#include "conversion/QelkitConvertors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelbrook {
namespace {

// Evaluates a shown chain for a value: a list of "× k" and "÷ k" steps, or a formula in x
// with + − × ÷ and brackets, left to right at each level, every operation in extended.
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
            else if (take("÷"))
                v = v / operand();
            else
                return v;
        }
    }

    Extended operand()
    {
        if (take("x"))
            return m_x;
        if (take("(")) {
            const Extended v = sum();
            if (!take(")"))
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

// Sets the value and both units, then converts: each write recomputes, and a state on the way
// may be refused (0 litres per 100 km) where the final one is not.
Extended Converted(TQelBaseConvertor& convertor, int from, int to, Extended value)
{
    for (const auto& write : std::initializer_list<std::function<void()>>{
             [&] { convertor.SetValueIn(value); }, [&] { convertor.SetUnitInCode(from); },
             [&] { convertor.SetUnitOutCode(to); }}) {
        try {
            write();
        } catch (const EMathError&) {
        }
    }
    convertor.Recalculate();
    return convertor.ValueOut();
}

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
        for (const UnitRow& row : category.units) {
            ++units;
            for (const auto& [from, to] : {std::pair{int{row.code}, int{category.baseCode}},
                                            std::pair{int{category.baseCode}, int{row.code}}}) {
                const std::string chain = ChainText(category, from, to);
                for (Extended value : kValues) {
                    const Extended replayed = Replay(StepsOf(chain), value).value();
                    EXPECT_TRUE(SameBits(replayed, Converted(*convertor, from, to, value)))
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
        {kDistanceCategory, 8, 11, "Feet → Yards: × 12 × 0.0254 ÷ 0.0254 ÷ 36"},
        {kTemperatureCategory, 1, 0, "Fahrenheit → Kelvin: (x − 32) × 5 ÷ 9 + 273.15"},
        {kTemperatureCategory, 6, 2, "Delisle → Celsius: 100 − x × 2 ÷ 3"},
        {kTemperatureCategory, 2, 6, "Celsius → Delisle: (100 − x) × 1.5"},
        {kFuelConsumptionCategory, 2, 3, "Litres per 100 Kilometres → Miles per Litre: 100 ÷ x × 1000 ÷ 0.0254 ÷ 36 ÷ 1760"},
    };
    for (const auto& c : cases) {
        const std::string chain = ChainText(c.category, c.from, c.to);
        EXPECT_EQ(chain, c.text);
        const auto convertor = CreateConvertor(c.category.category);
        EXPECT_TRUE(SameBits(Replay(StepsOf(chain), 37.5L).value(), Converted(*convertor, c.from, c.to, 37.5L)))
            << chain;
    }
}

TEST(UnitChain, TextsOfTheThreeKinds)
{
    LoadUKTexts();
    EXPECT_EQ(ChainText(kDistanceCategory, 8, 0), "Feet → Metres: × 12 × 0.0254");
    EXPECT_EQ(ChainText(kDistanceCategory, 0, 8), "Metres → Feet: ÷ 0.0254 ÷ 12");
    EXPECT_EQ(ChainText(kDistanceCategory, 0, 0), "Metres → Metres: unchanged");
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
        {{Add(-273.15L)}, "x − 273.15"},
        {{Sub(-459.67L), Mul(2)}, "(x + 459.67) × 2"},
        {{Mul(-2), Div(4)}, "× -2 ÷ 4"},
        {{Mul(3), SubtractFrom(-1)}, "-1 − x × 3"},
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

TEST(UnitChain, ComputedConstantsPrintTheirExactValue)
{
    LoadUKTexts();
    const std::string chain = ChainText(kFuelConsumptionCategory, 4, 0);
    const std::string steps = StepsOf(chain);
    const Extended k = std::strtold(steps.c_str() + steps.rfind(' ') + 1, nullptr);
    EXPECT_TRUE(SameBits(k, 1.0L / 0.56826125L / 8)) << chain;
    EXPECT_EQ(chain.substr(0, chain.find(": ")), "Miles per Gallon (UK) → Kilometres per Litre");
}

}  // namespace
}  // namespace pelbrook
