// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/Converter.h"

#include "base/MathError.h"
#include "calculator/QelkitExpression.h"
#include "cli/CliErrors.h"
#include "cli/EchoedText.h"
#include "conversion/FeetInches.h"
#include "numtext/QelkitConvert.h"

#include <algorithm>

namespace pelbrook {

namespace {

std::uint32_t pairKey(const UnitRef& from, const UnitRef& to)
{
    return static_cast<std::uint32_t>(from.category->category) << 16 | static_cast<std::uint32_t>(from.code) << 8
        | static_cast<std::uint32_t>(to.code);
}

}  // namespace

UnitPair::UnitPair(const UnitRef& from, const UnitRef& to)
    : m_convertor(CreateConvertor(from.category->category)), m_from(from.code), m_to(to.code)
{
}

TQelBaseConvertor::Outcome UnitPair::convert(Extended value)
{
    return m_convertor->TryConvert(m_from, m_to, value);
}

namespace {

bool isDigitCode(char code)
{
    return code >= '0' && code <= '9';
}

// A plain number goes straight to the number-text parser, which is much faster than a
// replay on the engine; anything else, brackets included, is an expression, as in the
// "From" field (the parser would read "(5)" as an accounting -5).
bool isPlainNumber(std::string_view text)
{
    const auto numberCharacter = [thousands = ThousandSeparator(), decimal = DecimalSeparator()](char c) {
        return isDigitCode(c) || c == 'e' || c == 'E' || c == '+' || c == '-' || c == thousands || c == decimal;
    };
    return std::all_of(text.begin(), text.end(), numberCharacter);
}

ValueReading refused(std::string problem)
{
    return {0, std::move(problem)};
}

ValueReading overflow()
{
    return refused(EOverflow().what());
}

// pi, rnd and mr give a value without a digit typed.
bool isValueCode(char code)
{
    return code == 'P' || code == 'Z' || code == 'k';
}

// What the numbers typed in an expression come to.
struct TypedNumbers {
    bool any = false;       // a number or a constant
    bool overflow = false;  // a number beyond the extended range, which the engine reads as 0
};

// Follows the numbers of the key codes as the engine's entry holds them (it ignores a
// second point or exponent mark) and reads each one.
TypedNumbers typedNumbers(std::string_view keyCodes)
{
    TypedNumbers numbers;
    const char separator = DecimalSeparator();
    std::string entry;
    const auto endEntry = [&] {
        if (entry.empty())
            return;
        Extended value = 0;
        const FloatTextReading reading = ReadFloatText(entry, value);
        numbers.any = numbers.any || reading != FloatTextReading::NoNumber;
        numbers.overflow = numbers.overflow || reading == FloatTextReading::OutOfRange;
        entry.clear();
    };
    for (const char code : keyCodes) {
        const bool exponentSign = (code == '+' || code == '-') && !entry.empty()
            && (entry.back() == 'e' || entry.back() == '+' || entry.back() == '-');
        if (isDigitCode(code) || exponentSign) {
            entry += code;
        } else if (code == '.' || code == 'e') {
            const char typed = code == '.' ? separator : 'e';
            if (entry.find(typed) == std::string::npos)
                entry += typed;
        } else {
            endEntry();
            numbers.any = numbers.any || isValueCode(code);
        }
    }
    endEntry();
    return numbers;
}

ValueReading readExpression(std::string_view text, TQelAngleMode angleMode)
{
    const ExpressionTranslation translation = translateExpression(text);
    if (!translation.recognised())
        return refused(
            DescribeRefusal(translation.refusal, translation.numberReading, quoted(translation.offendingText)));
    const TypedNumbers numbers = typedNumbers(translation.keyCodes);
    if (numbers.overflow)
        return overflow();
    if (!numbers.any)
        return refused("no number in " + quoted(text));
    ExpressionOutcome outcome = evaluateExpressionOutcome(text, angleMode);
    if (!outcome.engineError.empty())
        return refused(std::move(outcome.engineError));
    return {outcome.value, {}};
}

}  // namespace

ValueReading readValueText(std::string_view text, TQelAngleMode angleMode)
{
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return refused("no value given");
    if (isPlainNumber(text)) {
        Extended value = 0;
        switch (ReadFloatText(text, value)) {
        case FloatTextReading::Read:
            return {value, {}};
        case FloatTextReading::OutOfRange:
            return overflow();
        case FloatTextReading::TooSmall:
            return refused(EUnderflow().what());
        default:
            break;  // 1-2 is still an expression, and the evaluator says what is wrong with 1,5
        }
    }
    return readExpression(text, angleMode);
}

ValueReading readValueIn(const UnitRef& unit, std::string_view text, TQelAngleMode angleMode)
{
    if (const std::optional<Extended> length = ReadFeetInchesIn(*unit.category, unit.code, text))
        return {*length, {}};
    return readValueText(text, angleMode);
}

Extended readValue(std::string_view text, TQelAngleMode angleMode)
{
    return valueOf(readValueText(text, angleMode));
}

Extended valueOf(ValueReading reading)
{
    if (!reading.problem.empty())
        throw ValueError(reading.problem);
    return reading.value;
}

Converter::Converter(const UnitIndex& index, const CategoryInfo* only, const OutputFormat& format,
                     TQelAngleMode angleMode)
    : m_index(index), m_only(only), m_format(format), m_angleMode(angleMode)
{
}

// Unit texts are remembered up to this many; past it (a batch that varies the case of every
// name) the memory starts afresh rather than grow with the input.
constexpr std::size_t kRememberedUnits = 4096;

// Texts naming no unit are remembered too, since the index reads every name to find one.
UnitMatch Converter::unit(std::string_view text)
{
    if (const auto found = m_units.find(text); found != m_units.end())
        return found->second;
    if (m_units.size() >= kRememberedUnits)
        m_units.clear();
    return m_units.emplace(std::string(text), m_index.match(text, m_only)).first->second;
}

UnitPair& Converter::pair(const UnitRef& from, const UnitRef& to)
{
    auto& slot = m_pairs[pairKey(from, to)];
    if (!slot)
        slot = std::make_unique<UnitPair>(from, to);
    return *slot;
}

// The From unit is looked up before the To unit, in two statements, so the one named in
// a message does not depend on the compiler's order of evaluating arguments.
Converter::PairLookup Converter::lookUp(std::string_view fromText, std::string_view toText)
{
    UnitMatch from = unit(fromText);
    if (!from.unit)
        return {nullptr, std::move(from.problem), {}};
    UnitMatch to = unit(toText);
    if (!to.unit)
        return {nullptr, std::move(to.problem), {}};
    if (from.unit->category != to.unit->category)
        return {nullptr,
                "cannot convert " + UnitName(*from.unit) + " [" + CategoryName(*from.unit->category) + "] to "
                    + UnitName(*to.unit) + " [" + CategoryName(*to.unit->category) + "]",
                {}};
    return {&pair(*from.unit, *to.unit), {}, from.unit};
}

Extended Converter::convert(Extended value, std::string_view from, std::string_view to)
{
    const PairLookup units = lookUp(from, to);
    if (!units.pair)
        throw UsageError(units.problem);
    const TQelBaseConvertor::Outcome outcome = units.pair->convert(value);
    if (outcome.refusal)
        throw EMathError(outcome.refusal);
    return outcome.value;
}

Extended Converter::valueIn(std::string_view value, std::string_view from)
{
    UnitMatch unit = this->unit(from);
    if (!unit.unit)
        throw UsageError(unit.problem);
    return valueOf(readValueIn(*unit.unit, value, m_angleMode));
}

LineResult Converter::convertLine(std::string_view value, std::string_view from, std::string_view to)
{
    PairLookup units = lookUp(from, to);
    if (!units.pair)
        return {ExitStatus::Usage, std::move(units.problem)};
    ValueReading reading = readValueIn(*units.from, value, m_angleMode);
    if (!reading.problem.empty())
        return {ExitStatus::Refused, std::move(reading.problem)};
    try {
        const TQelBaseConvertor::Outcome outcome = units.pair->convert(reading.value);
        if (outcome.refusal)
            return {ExitStatus::Refused, outcome.refusal};
        return {ExitStatus::Converted, formatResult(outcome.value, m_format)};
    } catch (const EMathError& e) {  // a step overflows
        return {ExitStatus::Refused, e.what()};
    }
}

std::string Converter::convertText(std::string_view value, std::string_view from, std::string_view to)
{
    LineResult result = convertLine(value, from, to);
    if (result.status == ExitStatus::Usage)
        throw UsageError(result.text);
    if (result.status == ExitStatus::Refused)
        throw ValueError(result.text);
    return std::move(result.text);
}

}  // namespace pelbrook
