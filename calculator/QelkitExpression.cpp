// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/QelkitExpression.h"

#include "base/AsciiCase.h"
#include "numtext/QelkitConvert.h"

#include <array>
#include <optional>

namespace pelbrook {

namespace {

struct ExpressionWord {
    std::string_view word;
    char code;
};

// Lower-case words and the key codes they stand for.
constexpr std::array<ExpressionWord, 45> ExpressionWords = {{
    {"x", '*'},         {"pi", 'P'},        {"sqrt", 'Q'},   {"log", 'L'},       {"exp", 'E'},       {"e", 'e'},
    {"ln", 'N'},        {"lg2", 'W'},       {"cos", 'C'},    {"sin", 'S'},       {"tan", 'T'},       {"arccos", 'c'},
    {"invcos", 'c'},    {"arcsin", 's'},    {"invsin", 's'}, {"arctan", 't'},    {"invtan", 't'},    {"cosh", 'D'},
    {"hypcos", 'D'},    {"sinh", 'R'},      {"hypsin", 'R'}, {"tanh", 'U'},      {"hyptan", 'U'},    {"arcosh", 'd'},
    {"invhypcos", 'd'}, {"hypinvcos", 'd'}, {"arsinh", 'r'}, {"invhypsin", 'r'}, {"hypinvsin", 'r'}, {"artanh", 'u'},
    {"invhyptan", 'u'}, {"hypinvtan", 'u'}, {"abs", 'a'},    {"floor", 'f'},     {"ceil", 'i'},      {"ceiling", 'i'},
    {"sgn", 'g'},       {"sign", 'g'},      {"gamma", 'G'},  {"lngamma", 'A'},   {"mc", 'K'},        {"mr", 'k'},
    {"madd", 'M'},      {"msub", 'm'},      {"rnd", 'Z'},
}};

// The decimal separator becomes this code whatever the separator is.
constexpr char DecimalPointCode = '.';

std::optional<char> codeOfWord(std::string_view word)
{
    for (const ExpressionWord& entry : ExpressionWords)
        if (entry.word == word)
            return entry.code;
    return std::nullopt;
}

// % ( ) * + - / = @ ^ : the characters that are key codes of their own.
bool isOperatorCharacter(char ch)
{
    switch (ch) {
    case '%':
    case '(':
    case ')':
    case '*':
    case '+':
    case '-':
    case '/':
    case '=':
    case '@':
    case '^':
        return true;
    default:
        return false;
    }
}

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool isExponentSign(char code)
{
    return code == '+' || code == '-';
}

// Every exponent key is followed by its digits, perhaps after a sign: "5 e" and "2e*3" are
// as incomplete as 5e.
bool exponentsComplete(std::string_view keyCodes)
{
    for (std::size_t at = keyCodes.find('e'); at != std::string_view::npos; at = keyCodes.find('e', at + 1)) {
        std::size_t digit = at + 1;
        if (digit < keyCodes.size() && isExponentSign(keyCodes[digit]))
            ++digit;
        if (digit >= keyCodes.size() || !isDigit(keyCodes[digit]))
            return false;
    }
    return true;
}

// One pass over the text, left to right. Leading and trailing blanks only end an empty
// word, so the text needs no trimming first. Numbers are read by the number-text rules
// (separators at group boundaries, no blank between digits) before any key is pressed.
class Translator {
public:
    Translator() : m_thousandSeparator(ThousandSeparator()), m_decimalSeparator(DecimalSeparator()) {}

    ExpressionTranslation translate(std::string_view text)
    {
        if (text.size() > MaxExpressionLength)
            refuse(ExpressionRefusal::TextTooLong);
        else
            takeAll(text);
        if (m_result.recognised() && !exponentsComplete(m_result.keyCodes))
            refuseNumber(FloatTextReading::IncompleteExponent, text);
        if (!m_result.recognised())
            m_result.keyCodes.clear();
        return std::move(m_result);
    }

private:
    void takeAll(std::string_view text)
    {
        m_result.keyCodes.reserve(text.size());  // never more codes than characters
        m_text = text;
        while (m_at < text.size() && m_result.recognised())
            takeNext();
        if (m_result.recognised())
            flush();
    }

    void takeNext()
    {
        const std::string_view rest = m_text.substr(m_at);
        if (const std::size_t blank = BlankLength(rest)) {
            flush();
            m_blankSinceCode = true;
            endToken(blank);
            return;
        }
        const std::size_t minus = MinusLength(rest);
        const char ch = minus > 0 ? '-' : LowerAscii(rest.front());
        if (m_word.empty() && startsNumber(ch)) {
            takeNumber(rest);
        } else if (ch == m_thousandSeparator) {
            const std::string_view token = m_text.substr(m_tokenStart, m_at + 1 - m_tokenStart);
            refuseNumber(FloatTextReading::MisplacedThousands, token);
        } else if (isOperatorCharacter(ch) || ch == m_decimalSeparator) {
            takeOperator(ch);
            endToken(std::max<std::size_t>(minus, 1));
        } else {
            takeWordCharacter(ch);
            ++m_at;
        }
    }

    bool startsNumber(char ch) const
    {
        return isDigit(ch) || ch == m_decimalSeparator || (ch == m_thousandSeparator && ch != ' ');
    }

    // A number as written, its separators checked: 1,234.5 or 1e-3. A lone decimal
    // separator is the point key, as on the calculator.
    void takeNumber(std::string_view rest)
    {
        const NumberLiteral number = ScanNumberLiteral(rest);
        const bool joinsDigits =
            m_blankSinceCode && !m_result.keyCodes.empty() && continuesDigits(m_result.keyCodes.back());
        const std::size_t start = m_at;
        m_at += number.length;
        if (number.reading == FloatTextReading::NoNumber) {
            emit(DecimalPointCode);
        } else if (number.reading != FloatTextReading::Read) {
            refuseNumber(number.reading, m_text.substr(start, number.length));
        } else if (joinsDigits) {
            const std::string_view joined = m_text.substr(m_lastNumberStart, m_at - m_lastNumberStart);
            refuseNumber(FloatTextReading::BlankBetweenDigits, joined);
        } else {
            for (const char c : number.plain)
                emit(c);
        }
        m_lastNumberStart = start;
    }

    static bool continuesDigits(char code) { return isDigit(code) || code == DecimalPointCode; }

    void takeWordCharacter(char ch)
    {
        if (m_word.empty())
            m_lastNumberStart = m_at;  // the digits a word ends in (sin3) are a number too
        if (m_word == "e" && isDigit(ch))
            emitExponentThen(ch);  // e5 after a blank
        else
            m_word += ch;  // letters start a word; digits after letters stay in it (lg2)
    }

    // A blank or an operator ends the token a refused word is quoted from.
    void endToken(std::size_t length)
    {
        m_at += length;
        m_tokenStart = m_at;
    }

    void takeOperator(char ch)
    {
        if (m_word == "e" && (ch == '+' || ch == '-'))
            emitExponentThen(ch);  // 1 e-3
        else {
            flush();
            emit(ch == m_decimalSeparator ? DecimalPointCode : ch);
        }
    }

    void emitExponentThen(char ch)
    {
        m_word.clear();
        emit('e');
        emit(ch);
    }

    void emit(char code)
    {
        m_blankSinceCode = false;
        m_numberLength = continuesNumber(code) ? m_numberLength + 1 : 0;
        if (m_numberLength > MaxNumberLength)
            refuse(ExpressionRefusal::NumberTooLong);
        m_result.keyCodes += code;
    }

    // The codes that lengthen the number the engine is being typed: digits, the point, the
    // exponent key, and signs after an exponent (the engine piles those onto the number).
    bool continuesNumber(char code) const
    {
        if (isDigit(code) || code == DecimalPointCode || code == 'e')
            return true;
        const bool afterExponent = m_numberLength > 0 && isExponentOrSign(m_result.keyCodes.back());
        return (code == '+' || code == '-') && afterExponent;
    }

    static bool isExponentOrSign(char code) { return code == 'e' || code == '+' || code == '-'; }

    void emitWord(std::string_view word)
    {
        if (const std::optional<char> code = codeOfWord(word))
            emit(*code);
        else
            refuseWord();
    }

    // A word outside the table may still be a repairable run: sin3 = sin 3, x3 = * 3,
    // xpi = * pi. A word never starts with a digit, so neither rest is empty.
    void flush()
    {
        const std::string word = std::move(m_word);
        m_word.clear();
        if (word.empty())
            return;
        if (const std::optional<char> code = codeOfWord(word)) {
            emit(*code);
        } else if (isDigit(word.back())) {
            emitWord(std::string_view(word).substr(0, word.size() - 1));
            emit(word.back());
        } else if (word.front() == 'x') {
            emit('*');
            emitWord(std::string_view(word).substr(1));
        } else {
            refuseWord();
        }
    }

    // The word is quoted as typed, with the digits it was stuck to: 0x10, 1_000, Sin30.
    void refuseWord() { refuse(ExpressionRefusal::UnknownWord, m_text.substr(m_tokenStart, m_at - m_tokenStart)); }

    void refuseNumber(FloatTextReading reading, std::string_view typed)
    {
        if (!m_result.recognised())
            return;
        refuse(ExpressionRefusal::BadNumber, typed);
        m_result.numberReading = reading;
    }

    // The first refusal stands; the translation stops after the character that caused it.
    void refuse(ExpressionRefusal refusal, std::string_view offendingText = {})
    {
        if (!m_result.recognised())
            return;
        m_result.refusal = refusal;
        m_result.offendingText = offendingText;
    }

    const char m_thousandSeparator;
    const char m_decimalSeparator;
    std::string_view m_text;
    std::size_t m_at = 0;
    std::size_t m_tokenStart = 0;
    std::size_t m_lastNumberStart = 0;
    bool m_blankSinceCode = false;
    std::string m_word;
    std::size_t m_numberLength = 0;
    ExpressionTranslation m_result;
};

using Key = void (IQelCalcEngine::*)();

// The key a non-digit code presses, and the modifiers that key needs.
struct KeyCodeRow {
    char code;
    Key key;
    bool inverse = false;
    bool hyperbolic = false;
};

using E = IQelCalcEngine;
constexpr bool Inv = true;
constexpr bool Hyp = true;

constexpr std::array<KeyCodeRow, 41> KeyCodeRows = {{
    {'+', &E::Add},
    {'-', &E::Subtract},
    {'*', &E::Multiply},
    {'/', &E::Divide},
    {'^', &E::Power},
    {'@', &E::Power, Inv},  // x to the power 1/y
    {'%', &E::Percent},
    {'(', &E::LeftBracket},
    {')', &E::RightBracket},
    {'=', &E::Equals},
    {DecimalPointCode, &E::DecimalPoint},
    {'P', &E::Pi},
    {'Q', &E::SquareRoot},
    {'L', &E::Log},
    {'E', &E::Ln, Inv},  // e to the power x
    {'e', &E::Exponent},
    {'N', &E::Ln},
    {'W', &E::Log2},
    {'C', &E::Cos},
    {'S', &E::Sin},
    {'T', &E::Tan},
    {'c', &E::Cos, Inv},
    {'s', &E::Sin, Inv},
    {'t', &E::Tan, Inv},
    {'D', &E::Cos, !Inv, Hyp},
    {'R', &E::Sin, !Inv, Hyp},
    {'U', &E::Tan, !Inv, Hyp},
    {'d', &E::Cos, Inv, Hyp},
    {'r', &E::Sin, Inv, Hyp},
    {'u', &E::Tan, Inv, Hyp},
    {'a', &E::Abs},
    {'f', &E::Floor},
    {'i', &E::Ceiling},
    {'g', &E::Sign},
    {'G', &E::Gamma},
    {'A', &E::LnGamma},
    {'K', &E::MemoryClear},
    {'k', &E::MemoryRecall},
    {'M', &E::MemoryAdd},
    {'m', &E::MemorySubtract},
    {'Z', &E::RandomValue},
}};

// Rows indexed by code, so each press is one look-up; codes without a row have no key.
constexpr std::array<KeyCodeRow, 128> RowsByCode = [] {
    std::array<KeyCodeRow, 128> table{};
    for (const KeyCodeRow& row : KeyCodeRows)
        table[static_cast<unsigned char>(row.code)] = row;
    return table;
}();

// Each key is pressed with exactly the modifiers its row names. In prefix mode a
// trigonometric or logarithmic function leaves its modifiers on (its stacked code records
// them), so toggling blindly would let the inner word of exp(exp(2)) switch the outer's
// inverse off and press ln.
void press(IQelCalcEngine& engine, char code)
{
    if (isDigit(code)) {
        engine.Digit(code - '0');
        return;
    }
    const auto index = static_cast<unsigned char>(code);
    if (index >= RowsByCode.size() || !RowsByCode[index].key)
        return;
    const KeyCodeRow& row = RowsByCode[index];
    if (engine.Inverse() != row.inverse)
        engine.ToggleInverse();
    if (engine.Hyperbolic() != row.hyperbolic)
        engine.ToggleHyperbolic();
    (engine.*row.key)();
}

// Sets the engine up for an expression and puts its prefix switch, angle mode and
// memory back at the end of the scope, whatever happened in between.
class ExpressionSettingsScope {
public:
    ExpressionSettingsScope(IQelCalcEngine& engine, TQelAngleMode angleMode)
        : m_engine(engine), m_prefixFunctions(engine.PrefixFunctions()), m_angleMode(engine.AngleMode()),
          m_memory(engine.Memory())
    {
        engine.SetMemory(0);
        engine.SetAngleMode(angleMode);
        engine.SetPrefixFunctions(true);
    }

    ~ExpressionSettingsScope()
    {
        m_engine.SetPrefixFunctions(m_prefixFunctions);
        m_engine.SetAngleMode(m_angleMode);
        m_engine.SetMemory(m_memory);
    }

    ExpressionSettingsScope(const ExpressionSettingsScope&) = delete;
    ExpressionSettingsScope& operator=(const ExpressionSettingsScope&) = delete;

private:
    IQelCalcEngine& m_engine;
    bool m_prefixFunctions;
    TQelAngleMode m_angleMode;
    Extended m_memory;
};

}  // namespace

ExpressionTranslation translateExpression(std::string_view text)
{
    return Translator().translate(text);
}

Extended replayKeyCodes(IQelCalcEngine& engine, std::string_view keyCodes, TQelAngleMode angleMode)
{
    const ExpressionSettingsScope settings(engine, angleMode);
    engine.AllClear();
    for (const char code : keyCodes)
        press(engine, code);
    engine.Equals();
    return engine.Value();
}

ExpressionOutcome evaluateExpressionOutcome(std::string_view text, TQelAngleMode angleMode)
{
    ExpressionTranslation translation = translateExpression(text);
    ExpressionOutcome outcome;
    if (!translation.recognised()) {
        outcome.refusal = translation.refusal;
        outcome.numberReading = translation.numberReading;
        outcome.offendingText = std::move(translation.offendingText);
        return outcome;
    }
    TQelCalcEngine engine;
    engine.SetBinaryPercent(false);
    // The display plays no part in the value; grouping it on every key would only cost time.
    engine.SetShowThousandsSeparators(false);
    outcome.value = replayKeyCodes(engine, translation.keyCodes, angleMode);
    outcome.engineError = engine.LastError();
    return outcome;
}

Extended EvaluateExpression(std::string_view text, TQelAngleMode angleMode)
{
    return evaluateExpressionOutcome(text, angleMode).value;
}

std::string DescribeRefusal(ExpressionRefusal refusal, FloatTextReading numberReading, std::string_view quotedText)
{
    switch (refusal) {
    case ExpressionRefusal::None:
        break;
    case ExpressionRefusal::UnknownWord:
        return "unknown word " + std::string(quotedText);
    case ExpressionRefusal::BadNumber:
        return DescribeReading(numberReading, quotedText);
    case ExpressionRefusal::TextTooLong:
        return "expression longer than " + std::to_string(MaxExpressionLength) + " characters";
    case ExpressionRefusal::NumberTooLong:
        return "number longer than " + std::to_string(MaxNumberLength) + " characters";
    }
    return {};
}

std::string DescribeFailure(const ExpressionOutcome& outcome)
{
    if (outcome.refusal == ExpressionRefusal::None)
        return outcome.engineError;
    return DescribeRefusal(outcome.refusal, outcome.numberReading, "'" + outcome.offendingText + "'");
}

}  // namespace pelbrook
