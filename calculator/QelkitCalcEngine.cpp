// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/QelkitCalcEngine.h"

#include "base/CheckedArithmetic.h"
#include "base/MathError.h"
#include "calculator/QelkitMath.h"
#include "numtext/QelkitConvert.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <random>

namespace pelbrook {

// The variant of a function key chosen by the modifiers: its stack code, its tape name,
// its routine and whether the angle mode applies to its result. A routine taking an angle
// has a second form for degrees and grads, which reduces the angle in its own unit.
struct CalcVariant {
    enum class Angle : std::uint8_t { None, Result };

    char code;
    const char* name;
    Extended (*routine)(Extended);
    Angle angle = Angle::None;
    Extended (*routineInUnit)(Extended, const AngleUnit&) = nullptr;
};

// Where a function key writes its tape name and what it does with nothing to work on.
struct CalcStyle {
    bool keepsModifiersWhenPrefixed;  // the stacked code already records them
    bool nameBeforeResult;            // else the name follows, even after an error
    bool computesWithoutArgument;     // else nothing typed on an empty stack gives 0
};

// A function key: its variants indexed by modifierVariant(), and its style.
struct CalcFunction {
    std::array<CalcVariant, 4> variants;
    const CalcStyle& style;
};

namespace {

constexpr std::string_view ErrorDisplay = "Error!";
constexpr std::string_view ErrorTapeLine = "- - - - ERROR - - - -";
constexpr std::string_view InvalidEquation = "Invalid Equation";
constexpr std::string_view DivisionByZero = "Division by Zero";

// After these keys "+" and "-" sign the entry instead of being operators.
constexpr std::string_view SignContext = "(*+-/@^E";

constexpr Extended NaturalConstantValue = 2.718281828459045235360287471352662498L;
constexpr Extended EulerConstantValue = 0.577215664901532860606512090082402431L;
constexpr Extended GoldenSectionValue = 0.618033988749894848204586834365638118L;
constexpr Extended SpeedOfLightValue = 299792458.0L;
constexpr Extended GravityValue = 9.80665L;

[[noreturn]] void raise(std::string_view message)
{
    throw EMathError(std::string(message));
}

bool contains(std::string_view text, char ch)
{
    return text.find(ch) != std::string_view::npos;
}

bool hasDecimalSeparator(std::string_view entry)
{
    return contains(entry, DecimalSeparator());
}

// The value of the number being typed. A whole number within 64 bits, perhaps after a
// minus, is exact as an Extended, so it is read directly; the general parser gives the
// same value, zero's sign included, at many times the cost. A number too large or too small
// for the type is an overflow or underflow, as its computation would be. An exponent mark
// or sign typed last is not yet part of the number (1E- reads as 1), and the thousands key
// only spaces the display, so neither is held against the number.
Extended entryValue(std::string_view entry)
{
    const bool negative = entry.starts_with('-');
    const std::string_view digits = entry.substr(negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error == std::errc() && end == digits.data() + digits.size()) {
        const auto value = static_cast<Extended>(magnitude);
        return negative ? -value : value;
    }
    std::string typed(entry);
    std::erase(typed, ThousandSeparator());
    if (typed.ends_with("E-") || typed.ends_with("E+"))
        typed.pop_back();
    if (typed.ends_with('E'))
        typed.pop_back();
    Extended value = 0;
    const FloatTextReading reading = ReadFloatText(typed, value);
    if (reading == FloatTextReading::OutOfRange)
        throw EOverflow();
    if (reading == FloatTextReading::TooSmall)
        throw EUnderflow();
    return value;
}

// True when the digits typed before any exponent are all zeros. Read from the digits, not
// the value, so a number beyond the type's range never passes for zero while it is typed.
bool typesZero(std::string_view entry)
{
    return entry.substr(0, entry.find('E')).find_first_of("123456789") == std::string_view::npos;
}

// The key that would have typed a character of the entry.
char keyOf(char entryCharacter)
{
    if (entryCharacter == DecimalSeparator())
        return '.';
    if (entryCharacter == ThousandSeparator())
        return ',';
    return entryCharacter;
}

std::string joined(std::string_view first, std::string_view second)
{
    return first.empty() ? std::string(second) : std::string(first) + ' ' + std::string(second);
}

Extended finite(Extended value)
{
    if (std::isnan(value))
        throw EInvalidOp();
    if (std::isinf(value))
        throw EOverflow();
    return value;
}

// Binary operators: s is the value below the top, t the top.
Extended divide(Extended s, Extended t)
{
    if (t == 0)
        raise(DivisionByZero);
    return checkedDiv(s, t);
}

Extended percentOf(Extended s, Extended t)
{
    return checkedMul(checkedMul(s, t), 0.01L);
}

struct BinaryRule {
    char code;
    int level;  // with precedence, a higher level waits on top of a lower one
    Extended (*operation)(Extended, Extended);
};

constexpr BinaryRule BinaryRules[] = {
    {'+', 1, checkedAdd}, {'-', 1, checkedSub}, {'*', 2, checkedMul}, {'/', 2, divide},
    {'^', 3, XtoY},       {'@', 3, XRoot},      {'%', 3, percentOf},
};

const BinaryRule* binaryRule(char code)
{
    const auto rule = std::ranges::find(BinaryRules, code, &BinaryRule::code);
    return rule == std::end(BinaryRules) ? nullptr : rule;
}

// Function routines beyond those of the math module.
Extended tenToThe(Extended x)
{
    return XtoY(10, x);
}
Extended twoToThe(Extended x)
{
    return XtoY(2, x);
}
Extended square(Extended x)
{
    return checkedMul(x, x);
}
Extended absolute(Extended x)
{
    return std::fabs(x);
}

Extended squareRoot(Extended x)
{
    if (x < 0)
        raise("Square Root of Negative");
    return std::sqrt(x);
}

Extended reciprocal(Extended x)
{
    if (x == 0)
        raise(DivisionByZero);
    return checkedDiv(1, x);
}

// Any mode other than radians and grads reads as degrees.
const AngleUnit& angleUnit(TQelAngleMode mode)
{
    return mode == TQelAngleMode::eamGrads ? Grads : Degrees;
}

Extended fromRadians(Extended x, TQelAngleMode mode)
{
    if (mode == TQelAngleMode::eamRadians)
        return x;
    return checkedMul(x, mode == TQelAngleMode::eamGrads ? RadiansToGrads : RadiansToDegrees);
}

constexpr CalcStyle Trigonometric{true, true, true};
constexpr CalcStyle Logarithmic{true, true, false};
constexpr CalcStyle Root{false, true, false};
constexpr CalcStyle Plain{false, false, false};
constexpr CalcStyle Immediate{false, false, true};

constexpr std::array<CalcVariant, 4> inverseOnly(CalcVariant plain, CalcVariant inverse)
{
    return {plain, inverse, plain, inverse};
}

constexpr std::array<CalcVariant, 4> noModifiers(CalcVariant plain)
{
    return {plain, plain, plain, plain};
}

using enum CalcVariant::Angle;

enum class Key : std::uint8_t { Sin, Cos, Tan, Log, Ln, Log2, SquareRoot, Abs, Floor, Ceiling, Sign, Gamma, LnGamma };

// In Key order; variants: plain, inverse, hyperbolic, inverse + hyperbolic.
constexpr CalcFunction Functions[] = {
    {{{{'S', "sin", XSin, None, XSinIn},
       {'s', "arcsin", XArcSin, Result},
       {'R', "sinh", XSinh},
       {'r', "arsinh", XArSinh}}},
     Trigonometric},
    {{{{'C', "cos", XCos, None, XCosIn},
       {'c', "arccos", XArcCos, Result},
       {'D', "cosh", XCosh},
       {'d', "arcosh", XArCosh}}},
     Trigonometric},
    {{{{'T', "tan", XTan, None, XTanIn},
       {'t', "arctan", XArcTan, Result},
       {'U', "tanh", XTanh},
       {'u', "artanh", XArTanh}}},
     Trigonometric},
    {inverseOnly({'L', "log", XLog10}, {'l', "10^x", tenToThe}), Logarithmic},
    {inverseOnly({'N', "ln", XLn}, {'n', "e^x", XExp}), Logarithmic},
    {inverseOnly({'W', "log2", XLog2}, {'w', "2^x", twoToThe}), Logarithmic},
    {inverseOnly({'Q', "sqrt", squareRoot}, {'q', "x^2", square}), Root},
    {noModifiers({'a', "abs", absolute}), Plain},
    {noModifiers({'f', "floor", XFloor}), Plain},
    {noModifiers({'i', "ceiling", XCeil}), Plain},
    {noModifiers({'g', "sign", XSign}), Plain},
    {noModifiers({'G', "gamma", XGamma}), Plain},
    {noModifiers({'A', "ln gamma", XLnGamma}), Plain},
};
static_assert(std::size(Functions) == static_cast<std::size_t>(Key::LnGamma) + 1, "one row per key");

const CalcFunction& function(Key key)
{
    return Functions[static_cast<std::size_t>(key)];
}

}  // namespace

TQelCalcEngine::TQelCalcEngine()
{
    setDisplay("0");
}

// --- state helpers -------------------------------------------------------------------

void TQelCalcEngine::notify(const TQelCalcEvent& event)
{
    if (event)
        event(*this);
}

void TQelCalcEngine::setDisplay(std::string_view text)
{
    const bool grouped = m_format.showThousandsSeparators;
    m_display = CalcText(grouped ? InsertThousandSeparators(text, m_format.lakhFormatting) : std::string(text));
    notify(OnDisplayChange);
}

void TQelCalcEngine::showValue(Extended value)
{
    m_display = CalcText::ofValue(value, textStyle(), true);
    notify(OnDisplayChange);
}

void TQelCalcEngine::showTop()
{
    if (m_values.empty())
        setDisplay("0");
    else
        showValue(m_values.back());
}

void TQelCalcEngine::pushResult(Extended value)
{
    showValue(value);
    m_entry.clear();
    m_values.push_back(value);
}

void TQelCalcEngine::pushConstant(Extended value)
{
    pushResult(value);
    addTapeText(m_display, false);
    m_lastKey = ' ';
}

void TQelCalcEngine::pushEntry()
{
    if (m_entry.empty())
        return;
    const Extended value = entryValue(m_entry);
    m_values.push_back(value);
    addTapeValue(value);
    m_entry.clear();
}

void TQelCalcEngine::setModifier(bool& flag, bool on)
{
    if (flag == on)
        return;
    flag = on;
    notify(on ? OnModifiersOn : OnModifiersOff);
}

void TQelCalcEngine::clearModifiers()
{
    if (!m_inverse && !m_hyperbolic)
        return;
    m_inverse = m_hyperbolic = false;
    notify(OnModifiersOff);
}

int TQelCalcEngine::modifierVariant() const
{
    return (m_inverse ? 1 : 0) | (m_hyperbolic ? 2 : 0);
}

template <class Step>
void TQelCalcEngine::guarded(Step step)
{
    try {
        step();
    } catch (const std::exception& error) {
        errorPath(error.what());
    }
}

void TQelCalcEngine::errorPath(std::string_view message)
{
    AllClear();
    setDisplay(ErrorDisplay);
    m_lastError = message;
    addTapeLine(ErrorTapeLine, false);
    notify(OnError);
}

// --- value and formatting ------------------------------------------------------------

// An entry that cannot be read, too large for the type, reads as 0 here; the keys that
// take it into the calculation raise the overflow.
Extended TQelCalcEngine::Value() const
{
    if (!m_entry.empty()) {
        try {
            return entryValue(m_entry);
        } catch (const EMathError&) {
            return 0;
        }
    }
    return m_values.empty() ? 0 : m_values.back();
}

void TQelCalcEngine::SetValue(Extended value)
{
    guarded([&] { pushConstant(finite(value)); });
}

void TQelCalcEngine::SetValueText(std::string_view text)
{
    guarded([&] {
        pushResult(TextToFloatOrZero(text));
        m_lastKey = ' ';
    });
}

std::string TQelCalcEngine::FormatValue(Extended value) const
{
    return formatCalcValue(value, m_format);
}

// Texts shown under one style share it; a change of format or of the process-wide
// settings starts a new one, so texts shown before keep theirs.
const std::shared_ptr<const CalcTextStyle>& TQelCalcEngine::textStyle()
{
    const NumberTextSettings settings = NumberTextSettings::current();
    if (!m_textStyle || m_textStyle->format != m_format || m_textStyle->settings != settings)
        m_textStyle = std::make_shared<const CalcTextStyle>(CalcTextStyle{m_format, settings});
    return m_textStyle;
}

void TQelCalcEngine::SetDecimalPlaces(std::uint8_t places)
{
    if (places == m_format.decimalPlaces)
        return;
    m_format.decimalPlaces = places;
    showValue(Value());
    notify(OnDecimalsChange);
}

// --- number entry --------------------------------------------------------------------

void TQelCalcEngine::appendChar(char ch)
{
    if (m_lastKey == '=') {
        clearModifiers();
        m_values.clear();
        m_operators.clear();
        m_entry.clear();
        m_lastKey = ' ';
    }
    if ((ch == '+' || ch == '-') && m_lastKey != 'E')
        m_entry.insert(m_entry.begin(), ch);
    else
        m_entry += ch;
    if (m_entry == "--" || m_entry == "-+")
        m_entry.clear();
    else if (m_entry == "+-")
        m_entry.erase(0, 1);
    setDisplay(m_entry);
    clearModifiers();
    m_lastKey = ch;
}

void TQelCalcEngine::Digit(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    if (m_entry == "0")
        m_entry.clear();
    appendChar(static_cast<char>('0' + digit));
    // Leading zeros collapse into one; the display keeps what was typed.
    if (!hasDecimalSeparator(m_entry) && typesZero(m_entry))
        m_entry = m_entry.starts_with('-') ? "-0" : "0";
}

void TQelCalcEngine::DecimalPoint()
{
    m_lastKey = '.';
    if (!hasDecimalSeparator(m_entry)) {
        if (m_entry.empty())
            m_entry += '0';
        m_entry += DecimalSeparator();
    }
    clearModifiers();
    setDisplay(m_entry);
}

void TQelCalcEngine::ThousandsKey()
{
    m_lastKey = ',';
    if (!m_entry.empty())
        m_entry += ThousandSeparator();
    clearModifiers();
    setDisplay(m_entry);
}

void TQelCalcEngine::Exponent()
{
    if (contains(m_entry, 'E'))
        return;
    m_entry += 'E';
    setDisplay(m_entry);
    clearModifiers();
    m_lastKey = 'E';
}

// What the entry now ends in decides what "+" and "-" do next: after 1 E BS the minus
// subtracts, after 1 E - BS it signs the exponent again.
void TQelCalcEngine::Backspace()
{
    if (!m_entry.empty()) {
        m_entry.pop_back();
        setDisplay(m_entry);
        if (!m_entry.empty())
            m_lastKey = keyOf(m_entry.back());
    }
    clearModifiers();
}

void TQelCalcEngine::ChangeSign()
{
    if (m_entry.empty()) {
        pushResult(-(m_values.empty() ? 0 : m_values.back()));
        addTapeLine("+/-", false);
    } else {
        if (const auto exponentAt = m_entry.find('E'); exponentAt != std::string::npos)
            changeExponentSign(exponentAt);
        else
            changeEntrySign();
        setDisplay(m_entry);
    }
    m_lastKey = ' ';
}

// 1.5E3 <-> 1.5E-3; 1.5E -> 1.5E-
void TQelCalcEngine::changeExponentSign(std::size_t exponentAt)
{
    // In 64 bits, so the most negative exponent negates without overflow.
    const std::int64_t negated = -std::int64_t{TextToIntClamped(std::string_view(m_entry).substr(exponentAt + 1))};
    m_entry.resize(exponentAt + 1);
    m_entry += negated == 0 ? "-" : Int64ToText(negated);
}

// A zero entry becomes a lone "-" awaiting digits, unless decimals were typed, which stay.
void TQelCalcEngine::changeEntrySign()
{
    if (typesZero(m_entry) && !hasDecimalSeparator(m_entry))
        m_entry.assign(1, '-');
    else if (m_entry.front() == '-')
        m_entry.erase(0, 1);
    else if (m_entry.front() == '+')
        m_entry.front() = '-';
    else
        m_entry.insert(m_entry.begin(), '-');
}

// --- operators -----------------------------------------------------------------------

void TQelCalcEngine::binaryOperator(char op)
{
    const bool signKey =
        (op == '+' || op == '-') && ((m_entry.empty() && m_values.empty()) || contains(SignContext, m_lastKey));
    if (signKey) {
        appendChar(op);
        return;
    }
    guarded([&] {
        pushEntry();
        while (!m_operators.empty() && !keepOperator(op, m_operators.back()))
            applyTop();
        m_operators.push_back(op);
        showTop();
    });
    addTapeLine(op == '^' ? "x ^ y" : op == '@' ? "x ^ 1/y" : std::string(1, op), true);
    clearModifiers();
    m_lastKey = op;
}

bool TQelCalcEngine::keepOperator(char incoming, char stacked) const
{
    if (stacked == '(')
        return true;
    const BinaryRule* below = binaryRule(stacked);
    return m_precedence && below && binaryRule(incoming)->level > below->level;
}

// Applies the top operator code; an error clears everything through the error path.
// A missing operand takes that path without an exception: typing an unfinished
// expression meets it on nearly every key, and unwinding costs more than the key.
void TQelCalcEngine::applyTop()
{
    bool hadOperands = true;
    guarded([&] {
        hadOperands = applyCode(m_operators.back());
        if (hadOperands)
            m_operators.pop_back();
    });
    if (!hadOperands)
        errorPath(InvalidEquation);
}

// False, with nothing changed, when the stack lacks the values the code needs.
bool TQelCalcEngine::applyCode(char code)
{
    if (code == '%' && !m_binaryPercent)
        return applyStackedPercent();
    if (const BinaryRule* rule = binaryRule(code)) {
        if (m_values.size() < 2)
            return code == '@';  // a root without its degree is dropped
        const Extended result = rule->operation(m_values.end()[-2], m_values.back());
        m_values.pop_back();
        m_values.back() = result;
        return true;
    }
    for (const CalcFunction& function : Functions) {
        const auto variant = std::ranges::find(function.variants, code, &CalcVariant::code);
        if (variant != function.variants.end())
            return applyFunctionCode(function, static_cast<int>(variant - function.variants.begin()));
    }
    return true;  // "(" and anything unknown: the code is just removed.
}

// A stacked code is computed with its own modifiers plus those set since it was pushed.
bool TQelCalcEngine::applyFunctionCode(const CalcFunction& function, int variant)
{
    if (m_values.empty())
        return false;
    m_values.back() =
        compute(function.variants[static_cast<std::size_t>(variant | modifierVariant())], m_values.back());
    clearModifiers();
    return true;
}

// A binary percent left on the stack after percent turned immediate: s stays, t becomes s % t.
bool TQelCalcEngine::applyStackedPercent()
{
    if (m_values.size() < 2)
        return false;
    m_values.back() = percentOf(m_values.end()[-2], m_values.back());
    showValue(m_values.back());
    return true;
}

void TQelCalcEngine::Percent()
{
    if (!m_binaryPercent) {
        immediatePercent();
        return;
    }
    binaryOperator('%');
    m_lastKey = ' ';
}

// x Percent of y: 200 + 10 % turns the 10 into 20, and "=" adds.
void TQelCalcEngine::immediatePercent()
{
    guarded([this] {
        Extended result = 0;
        if (!m_entry.empty()) {
            const Extended percent = entryValue(m_entry);
            if (m_operatorSameLine) {
                addTapeLine(m_entry + '%', false);
            } else {
                addTapeLine(m_entry, false);
                addTapeLine("%", false);
            }
            if (!m_values.empty())
                result = percentOf(m_values.back(), percent);
        } else {
            if (m_values.size() >= 2)
                result = percentOf(m_values.back(), m_values.end()[-2]);
            addTapeLine("%", false);
        }
        pushResult(result);
    });
}

void TQelCalcEngine::LeftBracket()
{
    // A lone "-" before a bracket negates the bracket.
    if (m_entry == "-") {
        Digit(1);
        Multiply();
    }
    m_entry.clear();
    m_operators.push_back('(');
    showTop();
    addTapeLine("(", true);
    m_lastKey = '(';
}

void TQelCalcEngine::RightBracket()
{
    guarded([this] { pushEntry(); });
    while (!m_operators.empty() && m_operators.back() != '(')
        applyTop();
    if (!m_operators.empty())
        m_operators.pop_back();
    showTop();
    addTapeLine(")", false);
    m_lastKey = ')';
}

void TQelCalcEngine::Evaluate()
{
    guarded([this] {
        pushEntry();
        while (!m_operators.empty())
            applyTop();
        if (m_values.size() > 1) {
            m_values.front() = m_values.back();
            m_values.erase(m_values.begin() + 1, m_values.end());
        }
        if (!m_values.empty())
            showValue(m_values.back());
        else if (m_display.text().find(ErrorDisplay) == std::string::npos)
            setDisplay("0");
        clearModifiers();
    });
}

void TQelCalcEngine::Equals()
{
    Evaluate();
    addTapeLine("=", true);
    addTapeText(m_display, false);
    m_lastKey = '=';
}

void TQelCalcEngine::Clear()
{
    clearModifiers();
    m_lastKey = ' ';
    m_entry.clear();
    setDisplay("0");
}

void TQelCalcEngine::AllClear()
{
    clearModifiers();
    m_values.clear();
    m_operators.clear();
    m_entry.clear();
    setDisplay("0");
    m_lastError.clear();
    m_lastKey = ' ';
    ClearTape();
}

// --- constants -----------------------------------------------------------------------

void TQelCalcEngine::Pi()
{
    pushConstant(pelbrook::Pi);
}
void TQelCalcEngine::NaturalConstant()
{
    pushConstant(NaturalConstantValue);
}
void TQelCalcEngine::EulerConstant()
{
    pushConstant(EulerConstantValue);
}
void TQelCalcEngine::GoldenSection()
{
    pushConstant(GoldenSectionValue);
}
void TQelCalcEngine::SpeedOfLight()
{
    pushConstant(SpeedOfLightValue);
}
void TQelCalcEngine::Gravity()
{
    pushConstant(GravityValue);
}

// 64 random bits scaled by 2^-64: exact in the 64-bit significand, so always below 1.
// Seeding costs more than a whole short calculation, so only engines that need it pay.
void TQelCalcEngine::RandomValue()
{
    if (!m_randomSource)
        m_randomSource = [generator = std::mt19937_64(std::random_device{}())]() mutable { return generator(); };
    pushConstant(std::ldexp(static_cast<Extended>(m_randomSource()), -64));
}

// --- functions -----------------------------------------------------------------------

void TQelCalcEngine::Sin()
{
    functionKey(function(Key::Sin));
}
void TQelCalcEngine::Cos()
{
    functionKey(function(Key::Cos));
}
void TQelCalcEngine::Tan()
{
    functionKey(function(Key::Tan));
}
void TQelCalcEngine::Log()
{
    functionKey(function(Key::Log));
}
void TQelCalcEngine::Ln()
{
    functionKey(function(Key::Ln));
}
void TQelCalcEngine::Log2()
{
    functionKey(function(Key::Log2));
}
void TQelCalcEngine::Abs()
{
    functionKey(function(Key::Abs));
}
void TQelCalcEngine::Floor()
{
    functionKey(function(Key::Floor));
}
void TQelCalcEngine::Ceiling()
{
    functionKey(function(Key::Ceiling));
}
void TQelCalcEngine::Sign()
{
    functionKey(function(Key::Sign));
}
void TQelCalcEngine::Gamma()
{
    functionKey(function(Key::Gamma));
}
void TQelCalcEngine::LnGamma()
{
    functionKey(function(Key::LnGamma));
}

void TQelCalcEngine::SquareRoot()
{
    if (m_inverse && !m_prefixFunctions) {
        clearModifiers();
        Square();
        return;
    }
    functionKey(function(Key::SquareRoot));
}

void TQelCalcEngine::Square()
{
    if (m_inverse) {
        clearModifiers();
        SquareRoot();
        return;
    }
    postfixFunction("x^2", Immediate, square);
}

void TQelCalcEngine::Reciprocal()
{
    clearModifiers();
    postfixFunction("1/x", Immediate, reciprocal);
}

void TQelCalcEngine::Round(std::int8_t places)
{
    clearModifiers();
    const std::string name = places == 0 ? "round" : "round " + IntToText(places);
    postfixFunction(name, Immediate, [places](Extended x) { return XRoundTo(x, places); });
}

void TQelCalcEngine::functionKey(const CalcFunction& function)
{
    if (m_prefixFunctions) {
        prefixFunction(function);
        return;
    }
    const CalcVariant& variant = function.variants[static_cast<std::size_t>(modifierVariant())];
    postfixFunction(variant.name, function.style, [&](Extended x) { return compute(variant, x); });
}

// The code waits on the operator stack for its argument, typed next.
void TQelCalcEngine::prefixFunction(const CalcFunction& function)
{
    const CalcVariant& variant = function.variants[static_cast<std::size_t>(modifierVariant())];
    m_entry.clear();
    m_operators.push_back(variant.code);
    addTapeLine(variant.name, false);
    if (!function.style.keepsModifiersWhenPrefixed)
        clearModifiers();
    showTop();
    m_lastKey = ' ';
}

// The argument is the entry, else the top value (which stays below the result), else 0.
void TQelCalcEngine::postfixFunction(std::string_view name, const CalcStyle& style,
                                     const std::function<Extended(Extended)>& routine)
{
    guarded([&] {
        const bool hasArgument = !m_entry.empty() || !m_values.empty();
        const Extended x = takeArgument();
        if (style.nameBeforeResult)
            addTapeLine(name, false);
        Extended result = 0;
        if (hasArgument || style.computesWithoutArgument) {
            result = routine(x);
            clearModifiers();
        }
        pushResult(result);
    });
    if (!style.nameBeforeResult)
        addTapeLine(name, false);
    m_lastKey = ' ';
}

Extended TQelCalcEngine::takeArgument()
{
    if (m_entry.empty())
        return m_values.empty() ? 0 : m_values.back();
    const Extended x = entryValue(m_entry);
    addTapeValue(x);
    return x;
}

Extended TQelCalcEngine::compute(const CalcVariant& variant, Extended x) const
{
    if (variant.routineInUnit && m_angleMode != TQelAngleMode::eamRadians)
        return variant.routineInUnit(x, angleUnit(m_angleMode));
    const Extended result = variant.routine(x);
    return variant.angle == Result ? fromRadians(result, m_angleMode) : result;
}

// --- memory --------------------------------------------------------------------------

void TQelCalcEngine::MemoryClear()
{
    m_memory = 0;
    clearModifiers();
    addTapeLine("MC", false);
    addMemoryLine();
    notify(OnMemoryChange);
}

void TQelCalcEngine::MemoryAdd()
{
    addToMemory(checkedAdd, "M+");
}
void TQelCalcEngine::MemorySubtract()
{
    addToMemory(checkedSub, "M-");
}

// Completes the pending calculation first, so 2 + 3 M+ adds 5.
void TQelCalcEngine::addToMemory(Extended (*operation)(Extended, Extended), std::string_view tapeText)
{
    Evaluate();
    guarded([&] {
        if (!m_values.empty())
            m_memory = operation(m_memory, m_values.back());
    });
    clearModifiers();
    addTapeLine(tapeText, false);
    addMemoryLine();
    notify(OnMemoryChange);
}

void TQelCalcEngine::MemoryRecall()
{
    pushResult(m_memory);
    clearModifiers();
    addTapeLine("MR", false);
    addMemoryLine();
    m_lastKey = ' ';
}

void TQelCalcEngine::SetMemory(Extended value)
{
    m_memory = value;
    notify(OnMemoryChange);
}

void TQelCalcEngine::addMemoryLine()
{
    if (m_memoryOnTape)
        addTapeLine("[M: " + FormatValue(m_memory) + " ]", false);
}

// --- angle modes ---------------------------------------------------------------------

void TQelCalcEngine::SetAngleMode(TQelAngleMode mode)
{
    if (mode == m_angleMode)
        return;
    m_angleMode = mode;
    notify(OnAngleModeChange);
}

void TQelCalcEngine::CycleAngleMode()
{
    using enum TQelAngleMode;
    switch (m_angleMode) {
    case eamRadians:
        m_angleMode = m_allowGrads ? eamGrads : eamDegrees;
        break;
    case eamGrads:
        m_angleMode = eamDegrees;
        break;
    default:
        m_angleMode = eamRadians;
        break;
    }
    addTapeLine(AngleModeText(), false);
    notify(OnAngleModeChange);
}

std::string TQelCalcEngine::AngleModeText() const
{
    switch (m_angleMode) {
    case TQelAngleMode::eamRadians:
        return "rad";
    case TQelAngleMode::eamGrads:
        return "gra";
    default:
        return "deg";
    }
}

// --- tape ----------------------------------------------------------------------------

// With OperatorSameLine an operator waits for the next line and is written in front of it.
void TQelCalcEngine::addTapeText(CalcText line, bool operatorLine)
{
    if (operatorLine && m_operatorSameLine) {
        m_pendingOperator = joined(m_pendingOperator, line.text());
        return;
    }
    if (!m_pendingOperator.empty())
        line = CalcText(joined(m_pendingOperator, line.text()));
    m_tape.push_back(std::move(line));
    m_pendingOperator.clear();
    notify(OnTapeChange);
}

void TQelCalcEngine::ClearTape()
{
    m_tape.clear();
    m_tapeCursor = -1;
}

std::string TQelCalcEngine::NextTapeLine()
{
    if (m_tapeCursor + 1 >= TapeCount())
        return {};
    ++m_tapeCursor;
    return m_tape[static_cast<std::size_t>(m_tapeCursor)].text();
}

std::string TQelCalcEngine::TapeLine(int index) const
{
    if (index < 0 || index >= TapeCount())
        return {};
    return m_tape[static_cast<std::size_t>(index)].text();
}

std::string TQelCalcEngine::LastTapeLine() const
{
    return m_tape.empty() ? std::string() : m_tape.back().text();
}

void TQelCalcEngine::SetTapeCursor(int cursor)
{
    m_tapeCursor = std::clamp(cursor, -1, TapeCount() - 1);
}

}  // namespace pelbrook
