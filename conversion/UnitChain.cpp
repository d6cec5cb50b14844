// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitChain.h"

#include "numtext/ShortestText.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace pelbrook {

namespace {

using Op = Step::Op;

// Joins the pieces; GCC 12 warns wrongly of overlap in "literal" + std::string.
std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

bool isScaling(const Step& step)
{
    return step.op == Op::Mul || step.op == Op::Div;
}

// A constant as the table writes it, else as its shortest exact digits, its sign kept.
std::string constantText(const Step& step)
{
    return step.written ? step.written : shortestText(step.k);
}

// "× 12 × 0.0254"
std::string listText(std::span<const Step> steps)
{
    std::string text;
    for (const Step& step : steps)
        text += joined({text.empty() ? "" : " ", step.op == Op::Mul ? "× " : "÷ ", constantText(step)});
    return text;
}

// A formula built step by step; `sum` says whether its last operation was + or −, which
// a following ×, ÷ or k − must bracket.
class Formula {
public:
    void apply(const Step& step)
    {
        const std::string k = constantText(step);
        // Adding or subtracting a negative constant reads as its opposite: x − 273.15.
        const bool negative = step.k < 0;
        const std::string magnitude = negative ? shortestText(-step.k) : k;
        switch (step.op) {
        case Op::Mul:
            product("× ", k);
            break;
        case Op::Div:
            product("÷ ", k);
            break;
        case Op::Add:
            sum(negative ? "− " : "+ ", magnitude);
            break;
        case Op::Sub:
            sum(negative ? "+ " : "− ", magnitude);
            break;
        case Op::SubtractFrom:
            m_text = joined({k, " − ", bracketed(m_kind == Kind::Sum)});
            m_kind = Kind::Sum;
            break;
        case Op::DivideInto:
            m_text = joined({k, " ÷ ", bracketed(m_kind != Kind::Value)});
            m_kind = Kind::Product;
            break;
        }
    }

    const std::string& text() const { return m_text; }

private:
    enum class Kind : std::uint8_t { Value, Product, Sum };

    std::string bracketed(bool needed) const { return needed ? joined({"(", m_text, ")"}) : m_text; }

    void product(std::string_view operation, std::string_view k)
    {
        m_text = joined({bracketed(m_kind == Kind::Sum), " ", operation, k});
        m_kind = Kind::Product;
    }

    void sum(std::string_view operation, std::string_view k)
    {
        m_text += joined({" ", operation, k});
        m_kind = Kind::Sum;
    }

    std::string m_text = "x";
    Kind m_kind = Kind::Value;
};

}  // namespace

std::string StepsText(std::span<const Step> steps)
{
    if (steps.empty())
        return "unchanged";
    if (std::all_of(steps.begin(), steps.end(), isScaling))
        return listText(steps);
    Formula formula;
    for (const Step& step : steps)
        formula.apply(step);
    return formula.text();
}

std::string ChainText(const CategoryInfo& category, int from, int to)
{
    const auto names = UnitNameTable(category.category);
    return joined({names[static_cast<std::size_t>(from)], " → ", names[static_cast<std::size_t>(to)], ": ",
                   StepsText(ConversionSteps(category, from, to).steps())});
}

}  // namespace pelbrook
