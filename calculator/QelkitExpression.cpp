// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/QelkitExpression.h"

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
    {"x", '*'},         {"pi", 'P'},        {"sqrt", 'Q'},      {"log", 'L'},
    {"exp", 'E'},       {"e", 'e'},         {"ln", 'N'},        {"lg2", 'W'},
    {"cos", 'C'},       {"sin", 'S'},       {"tan", 'T'},       {"arccos", 'c'},
    {"invcos", 'c'},    {"arcsin", 's'},    {"invsin", 's'},    {"arctan", 't'},
    {"invtan", 't'},    {"cosh", 'D'},      {"hypcos", 'D'},    {"sinh", 'R'},
    {"hypsin", 'R'},    {"tanh", 'U'},      {"hyptan", 'U'},    {"arcosh", 'd'},
    {"invhypcos", 'd'}, {"hypinvcos", 'd'}, {"arsinh", 'r'},    {"invhypsin", 'r'},
    {"hypinvsin", 'r'}, {"artanh", 'u'},    {"invhyptan", 'u'}, {"hypinvtan", 'u'},
    {"abs", 'a'},       {"floor", 'f'},     {"ceil", 'i'},      {"ceiling", 'i'},
    {"sgn", 'g'},       {"sign", 'g'},      {"gamma", 'G'},     {"lngamma", 'A'},
    {"mc", 'K'},        {"mr", 'k'},        {"madd", 'M'},      {"msub", 'm'},
    {"rnd", 'Z'},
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
    case '%': case '(': case ')': case '*': case '+': case '-': case '/': case '=': case '@': case '^':
        return true;
    default:
        return false;
    }
}

bool isBlankOrControl(char ch)
{
    return static_cast<unsigned char>(ch) <= ' ';
}

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

char lowered(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// One pass over the text, left to right. Leading and trailing blanks only end an empty
// word, so the text needs no trimming first.
class Translator {
public:
    Translator() : m_thousandSeparator(ThousandSeparator()), m_decimalSeparator(DecimalSeparator()) {}

    ExpressionTranslation translate(std::string_view text)
    {
        if (text.size() > MaxExpressionLength)
            refuse(ExpressionRefusal::TextTooLong);
        else
            takeAll(text);
        if (!m_result.recognised())
            m_result.keyCodes.clear();
        return std::move(m_result);
    }

private:
    void takeAll(std::string_view text)
    {
        m_result.keyCodes.reserve(text.size());  // never more codes than characters
        for (const char ch : text) {
            take(lowered(ch));
            if (!m_result.recognised())
                return;
        }
        flush();
    }

    void take(char ch)
    {
        if (isBlankOrControl(ch)) {
            flush();
        } else if (ch == m_thousandSeparator) {
            // ignored anywhere: 1,234.5
        } else if (isOperatorCharacter(ch) || ch == m_decimalSeparator) {
            takeOperator(ch);
        } else if (m_word.empty() && isDigit(ch)) {
            emit(ch);
        } else if (m_word == "e" && isDigit(ch)) {
            emitExponentThen(ch);  // 1e5
        } else {
            m_word += ch;  // letters start a word; digits after letters stay in it (lg2)
        }
    }

    void takeOperator(char ch)
    {
        if (m_word == "e" && (ch == '+' || ch == '-'))
            emitExponentThen(ch);  // 1e-3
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
            refuse(ExpressionRefusal::UnknownWord, word);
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
            refuse(ExpressionRefusal::UnknownWord, word);
        }
    }

    // The first refusal stands; the translation stops after the character that caused it.
    void refuse(ExpressionRefusal refusal, std::string_view unknownWord = {})
    {
        if (!m_result.recognised())
            return;
        m_result.refusal = refusal;
        m_result.unknownWord = unknownWord;
    }

    const char m_thousandSeparator;
    const char m_decimalSeparator;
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
        : m_engine(engine)
        , m_prefixFunctions(engine.PrefixFunctions())
        , m_angleMode(engine.AngleMode())
        , m_memory(engine.Memory())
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
        outcome.unknownWord = std::move(translation.unknownWord);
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

std::string DescribeRefusal(ExpressionRefusal refusal, std::string_view quotedWord)
{
    switch (refusal) {
    case ExpressionRefusal::None: break;
    case ExpressionRefusal::UnknownWord: return "unknown word " + std::string(quotedWord);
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
    return DescribeRefusal(outcome.refusal, "'" + outcome.unknownWord + "'");
}

}  // namespace pelbrook
