// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/Converter.h"

#include "base/MathError.h"
#include "calculator/QelkitExpression.h"
#include "cli/CliErrors.h"
#include "numtext/QelkitConvert.h"

namespace pelbrook {

namespace {

// Each unit write recomputes with the value held then, which the starting 0 can make fail
// (litres per 100 km refuse 0); the unit is stored all the same.
void setUnit(TQelBaseConvertor& convertor, void (TQelBaseConvertor::*write)(int), int code)
{
    try {
        (convertor.*write)(code);
    } catch (const EMathError&) {
    }
}

std::uint32_t pairKey(const UnitRef& from, const UnitRef& to)
{
    return static_cast<std::uint32_t>(from.category->category) << 16
           | static_cast<std::uint32_t>(from.code) << 8 | static_cast<std::uint32_t>(to.code);
}

}  // namespace

UnitPair::UnitPair(const UnitRef& from, const UnitRef& to)
    : m_convertor(CreateConvertor(from.category->category))
{
    setUnit(*m_convertor, &TQelBaseConvertor::SetUnitInCode, from.code);
    setUnit(*m_convertor, &TQelBaseConvertor::SetUnitOutCode, to.code);
}

Extended UnitPair::convert(Extended value)
{
    // Writing the value held already does not recompute, and the output may then still be
    // that of an earlier value, or a refused computation may have left none.
    if (value == m_convertor->ValueIn())
        m_convertor->Recalculate();
    else
        m_convertor->SetValueIn(value);
    return m_convertor->ValueOut();
}

namespace {

// A plain number goes straight to the number-text parser, which is much faster than a
// replay on the engine; anything else, brackets included, is an expression, as in the
// "From" field (the parser would read "(5)" as an accounting -5).
bool isPlainNumber(std::string_view text)
{
    const std::string numberCharacters =
        std::string("0123456789eE+-") + ThousandSeparator() + DecimalSeparator();
    return text.find_first_not_of(numberCharacters) == std::string_view::npos;
}

}  // namespace

// Unlike the "From" field, which reads what it cannot evaluate as 0, this says why.
Extended readValue(std::string_view text, TQelAngleMode angleMode)
{
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        throw ValueError("no value given");
    Extended value = 0;
    if (isPlainNumber(text) && ParseFloatText(text, value))
        return value;
    const ExpressionOutcome outcome = evaluateExpressionOutcome(text, angleMode);
    if (!outcome.succeeded())
        throw ValueError(DescribeFailure(outcome));
    return outcome.value;
}

Converter::Converter(const UnitIndex& index, const CategoryInfo* only, const OutputFormat& format,
                     TQelAngleMode angleMode)
    : m_index(index), m_only(only), m_format(format), m_angleMode(angleMode)
{
}

const UnitRef& Converter::unit(std::string_view text)
{
    if (const auto found = m_units.find(text); found != m_units.end())
        return found->second;
    return m_units.emplace(std::string(text), m_index.resolve(text, m_only)).first->second;
}

UnitPair& Converter::pair(const UnitRef& from, const UnitRef& to)
{
    if (from.category != to.category)
        throw UsageError("cannot convert " + UnitName(from) + " [" + CategoryName(*from.category)
                         + "] to " + UnitName(to) + " [" + CategoryName(*to.category) + "]");
    auto& slot = m_pairs[pairKey(from, to)];
    if (!slot)
        slot = std::make_unique<UnitPair>(from, to);
    return *slot;
}

Extended Converter::convert(Extended value, std::string_view from, std::string_view to)
{
    return pair(unit(from), unit(to)).convert(value);
}

// The units first: a line that names no usable unit is a usage error whatever its value.
std::string Converter::convertText(std::string_view value, std::string_view from, std::string_view to)
{
    UnitPair& units = pair(unit(from), unit(to));
    return formatResult(units.convert(readValue(value, m_angleMode)), m_format);
}

}  // namespace pelbrook
