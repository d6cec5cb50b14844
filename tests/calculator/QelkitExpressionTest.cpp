// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/QelkitExpression.h"

#include "calculator/QelkitMath.h"
#include "numtext/QelkitConvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ios>
#include <string>
#include <utility>
#include <vector>

namespace pelbrook {
namespace {

// Every test reads with "," for thousands and "." for decimals, whatever the machine says.
class ExpressionTest : public ::testing::Test {
private:
    // Because the scope is a fixture member, these separators are in force for the whole test
    // body, and a SeparatorScope made inside a test, as in FollowsTheCurrentSeparators, takes
    // precedence while it lives.
    SeparatorScope m_separators{',', '.'};
};

// One translation row: the text given, the key codes expected, and the word expected to be quoted
// back. Every row with an offending word expects empty key codes, so a refused text is expected to
// yield no partial translation.
struct TranslationCase {
    const char* name;
    std::string text;
    std::string keyCodes;
    std::string offendingText;  // empty: every word was recognised
};

TEST_F(ExpressionTest, TranslatesTextIntoKeyCodes)
{
    // The refused rows show how much is quoted: the whole glued run ("3!", "2x3x4", "sin30"), not
    // the single bad character. Only the first unknown word is reported.
    const std::vector<TranslationCase> cases = {
        {"operators and digits pass through", "4+1/12", "4+1/12", ""},
        {"blanks between tokens", "  4 + 1 / 12  ", "4+1/12", ""},
        {"control characters separate like blanks", "2\t*\n3", "2*3", ""},
        {"upper case is lowered", "SIN(0)+PI", "S(0)+P", ""},
        {"digits after letters stay in the word", "lg2(8)", "W(8)", ""},
        {"a trailing digit splits off", "sin3", "S3", ""},
        {"x between numbers multiplies", "2x3", "2*3", ""},
        {"x in front of a word multiplies", "2xpi", "2*P", ""},
        {"spaced x chain", "2 x 3 x 4", "2*3*4", ""},
        {"exponent digits", "1e5", "1e5", ""},
        {"exponent sign", "1e-3", "1e-3", ""},
        {"upper-case exponent with a sign", "2.5E+2", "2.5e+2", ""},
        {"root operator", "8@3", "8@3", ""},
        {"percent, equals and brackets", "(200+10%)=", "(200+10%)=", ""},
        {"thousands separators are dropped", "1,234.5", "1234.5", ""},
        {"modifier words", "hypinvtan arcosh invsin", "uds", ""},
        {"memory and random words", "mc madd msub mr rnd", "KMmkZ", ""},
        {"exp and e are different keys", "exp e5", "Ee5", ""},
        {"empty text", "", "", ""},
        {"unknown word", "foo(2)", "", "foo"},
        {"two digits after a word", "sin30", "", "sin30"},
        {"x chain without blanks", "2x3x4", "", "2x3x4"},
        {"x in front of an unknown word", "2xfoo", "", "2xfoo"},
        {"a stray character", "5#", "", "5#"},
        {"a stray character glued to a number", "3!+1", "", "3!"},
        {"a byte above ASCII", "1+\xff", "", "\xff"},
        {"quoted as typed", "2*Foo", "", "Foo"},
        {"no-break spaces are blanks", "2\u00a0*\u202f3", "2*3", ""},
        {"the minus sign U+2212", "5\u22122", "5-2", ""},
        {"the first unknown word stops the translation", "foo + bar", "", "foo"},
    };
    for (const TranslationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ExpressionTranslation translation = translateExpression(c.text);
        EXPECT_EQ(translation.keyCodes, c.keyCodes);
        EXPECT_EQ(translation.offendingText, c.offendingText);
        // recognised() must be true exactly when no offending text is set, so the accessor is
        // tested against the field and cannot drift from it.
        EXPECT_EQ(translation.recognised(), c.offendingText.empty());
    }
}

TEST_F(ExpressionTest, FollowsTheCurrentSeparators)
{
    // Inside this scope "." groups and "," is decimal, yet the key codes still use "." as the
    // decimal point: "1.234,5" becomes "1234.5".
    const SeparatorScope continental('.', ',');
    EXPECT_EQ(translateExpression("1.234,5").keyCodes, "1234.5");
}

// Expected values are compared with EXPECT_EQ, so they are exact; the hexadecimal literals give
// every bit of the long double result.
struct ValueCase {
    const char* name;
    std::string text;
    Extended expected;
};

TEST_F(ExpressionTest, EvaluatesOnTheEngine)
{
    // Some rows pin deliberate engine behaviour: "2^3^2" is (2^3)^2 = 64, "2(3)" drops the 2
    // instead of multiplying, and "5 madd + mr" stores 5, recalls it and adds, giving 5 + 5 = 10.
    const std::vector<ValueCase> cases = {
        {"precedence", "4+1/12", 4 + 1.0L / 12},
        {"blanks change nothing", "4 + 1 / 12", 4 + 1.0L / 12},
        {"powers associate to the left", "2^3^2", 64},
        {"sine in radians", "2*sin(30)+1", -0xf.9df47f1c903cabcp-4L},
        {"function without brackets", "sqrt 16", 4},
        {"case-insensitive", "SIN(0)+PI", Pi},
        {"exponent", "1e3+1", 1001},
        {"negative exponent", "1e-3", 0.001L},
        {"signed upper-case exponent", "2.5E+2", 250},
        {"cube root", "8@3", 2},
        {"x multiplies", "2x3", 6},
        {"spaced x chain", "2 x 3 x 4", 24},
        {"x before a constant", "2xpi", 2 * Pi},
        {"leading sign", "-5+2", -3},
        {"sign after an operator", "2*-3", -6},
        {"sign after a bracket", "(-2)", -2},
        {"number before a bracket is discarded", "2(3)", 3},
        {"number before a constant is discarded", "2pi", Pi},
        {"function after its argument gives 0", "30 sin", 0},
        {"missing brackets are closed", "(2+3", 5},
        {"surplus brackets are ignored", "2+3))", 5},
        {"immediate percent", "200+10%", 220},
        {"percent alone", "50%", 0},
        {"e to the power", "exp(1)", 0xa.df85458a2bb4a9bp-2L},
        {"log2", "lg2(8)", 3},
        {"memory starts at 0", "mr", 0},
        {"memory add and recall", "5 madd + mr", 10},
        {"thousands separators", "1,234.5", 1234.5L},
        {"a lone decimal separator", ".", 0},
        {"a lone thousands separator", ",", 0},
        {"empty text", "", 0},
        {"blanks only", "   ", 0},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Extended actual = EvaluateExpression(c.text, TQelAngleMode::eamRadians);
        // std::hexfloat prints the actual value in the same exact form as the literals, so a
        // one-bit difference shows in the failure message.
        EXPECT_EQ(actual, c.expected) << std::hexfloat << "actual " << actual;
    }
}

// Each word of the table presses its own keys: one row per word, values far apart.
TEST_F(ExpressionTest, EveryFunctionWordPressesItsKeys)
{
    // The inverse and hyperbolic functions are also spelled with modifier words (invcos, hypcos,
    // invhypsin) to show that those spellings reach the same keys. "5 msub - mr" takes 5 from a
    // memory that starts at 0, leaving -5, so 5 - (-5) = 10. In "5 madd mc + mr" the clear empties
    // the memory, so the result is 5 + 0 = 5.
    const std::vector<ValueCase> cases = {
        {"sqrt", "sqrt(2)", 0xb.504f333f9de6484p-3L},
        {"log", "log(1000)", 3},
        {"ln", "ln(exp(2))", 0x8p-2L},
        {"cos", "cos(1)", 0x8.a51407da8345c92p-4L},
        {"tan", "tan(1)", 0xc.75922e5f71d2dc5p-3L},
        {"arcsin", "arcsin(1)", HalfPi},
        {"arccos", "invcos(1)", 0},
        {"arctan", "arctan(1)", 0xc.90fdaa22168c235p-4L},
        {"cosh", "hypcos(0)", 1},
        {"sinh", "sinh(1)", 0x9.66cfe2275cc12d4p-3L},
        {"tanh", "hyptan(0.5)", 0xe.c9a9ebab4579b29p-5L},
        {"arcosh", "hypinvcos(2)", 0xa.892138cc021a4dfp-3L},
        {"arsinh", "invhypsin(1)", 0xe.1a1b30bcea13661p-4L},
        {"artanh", "artanh(0.5)", 0x8.c9f53d5681854bbp-4L},
        {"abs", "abs(-4)", 4},
        {"floor", "floor(-2.5)", -3},
        {"ceiling", "ceiling(-2.5)", -2},
        {"sign", "sgn(-7)", -1},
        {"gamma", "gamma(5)", 24},
        {"ln gamma", "lngamma(3)", 0xb.17217f7d1cf79acp-4L},
        {"memory subtract", "5 msub - mr", 10},
        {"memory clear", "5 madd mc + mr", 5},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Extended actual = EvaluateExpression(c.text, TQelAngleMode::eamRadians);
        EXPECT_EQ(actual, c.expected) << std::hexfloat << "actual " << actual;
    }
}

// The function words and the routines they stand for, in radians.
struct FunctionWord {
    const char* word;
    // The reference routine for the word. It may throw EMathError, and the engine is then expected
    // to report the same message.
    Extended (*routine)(Extended);
};

// The reference for sqrt throws with the same text the engine reports for a negative argument
// ("Square Root of Negative" in ReportsWhyAnEvaluationFailed), so both sides fail alike in the
// nested test.
Extended squareRootOf(Extended x)
{
    if (x < 0)
        throw EMathError("Square Root of Negative");
    return std::sqrt(x);
}

// The table spells "ceil", while EveryFunctionWordPressesItsKeys uses "ceiling", so both words
// must be recognised. The abs entry is a captureless lambda, which converts to the plain function
// pointer the field needs. The table has 23 words, so the nested test runs 23 × 23 × 3 = 1587
// expressions.
const FunctionWord FunctionWords[] = {
    {"sqrt", squareRootOf}, {"log", XLog10},
    {"exp", XExp},          {"ln", XLn},
    {"lg2", XLog2},         {"cos", XCos},
    {"sin", XSin},          {"tan", XTan},
    {"arccos", XArcCos},    {"arcsin", XArcSin},
    {"arctan", XArcTan},    {"cosh", XCosh},
    {"sinh", XSinh},        {"tanh", XTanh},
    {"arcosh", XArCosh},    {"arsinh", XArSinh},
    {"artanh", XArTanh},    {"abs", [](Extended x) { return std::fabs(x); }},
    {"floor", XFloor},      {"ceil", XCeil},
    {"sgn", XSign},         {"gamma", XGamma},
    {"lngamma", XLnGamma},
};

// outer(inner(x)) for every pair of function words: the modifiers one word leaves on for
// its pending code must not change the function of the next (exp(exp(2)) once gave 2).
TEST_F(ExpressionTest, NestedFunctionWordsApplyTheirOwnFunctions)
{
    // 0.3 and 0.8 lie inside the domains of arcsin and artanh, and 3 lies outside them. Because of
    // 3, the pairs also exercise the error path; arcosh fails at 0.3 and 0.8 as well.
    const std::pair<const char*, Extended> arguments[] = {{"0.3", 0.3L}, {"0.8", 0.8L}, {"3", 3}};
    for (const FunctionWord& outer : FunctionWords) {
        for (const FunctionWord& inner : FunctionWords) {
            for (const auto& [text, x] : arguments) {
                // For example, outer "exp", inner "sinh" and argument "0.8" build the text
                // "exp(sinh(0.8))".
                const std::string expression = std::string(outer.word) + "(" + inner.word + "(" + text + "))";
                SCOPED_TRACE(expression);
                // The engine runs before the try block, so its outcome exists even when the
                // reference routine throws.
                const ExpressionOutcome outcome = evaluateExpressionOutcome(expression, TQelAngleMode::eamRadians);
                try {
                    // The comparison is exact, so the engine must compute through the same
                    // routines as the table and not merely get close.
                    EXPECT_EQ(outcome.value, outer.routine(inner.routine(x)));
                    EXPECT_EQ(outcome.engineError, "");
                } catch (const EMathError& error) {
                    // When the reference throws, whether in the inner or the outer call, the
                    // engine must fail with the identical message.
                    EXPECT_EQ(outcome.engineError, error.what());
                }
            }
        }
    }
}

TEST_F(ExpressionTest, NestedFunctionsByValue)
{
    const std::vector<ValueCase> cases = {
        {"exp of exp", "exp(exp(2))", 0xc.a45b21c187993b2p7L},
        {"sinh of sinh", "sinh(sinh(1))", 0xb.b85bca24f2f959cp-3L},
        {"arcsin of arcsin", "arcsin(arcsin(0.5))", 0x8.d12e56d3b8393ecp-4L},
        {"a root after exp", "exp(1)@2", 0xd.3094c70f034de4cp-3L},
        {"log inside exp", "exp(log(100))", 0xe.c7325c6a6ed6e62p-1L},
        {"three deep", "exp(sinh(arcsin(0.5)))", 0xd.d617403f3f579cap-3L},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Extended actual = EvaluateExpression(c.text, TQelAngleMode::eamRadians);
        EXPECT_EQ(actual, c.expected) << std::hexfloat << "actual " << actual;
    }
}

// The two kinds of failure are kept apart. A refusal, with an offending text, comes from reading
// the text; engineError comes from evaluating it. Every row with a refusal has an empty
// engineError.
struct FailureCase {
    const char* name;
    std::string text;
    ExpressionRefusal refusal;
    std::string offendingText;
    std::string engineError;
};

TEST_F(ExpressionTest, ReportsWhyAnEvaluationFailed)
{
    // In "signs piled onto an exponent" the text is MaxNumberLength + 2 characters long, yet the
    // result is BadNumber quoting only "1e-". The first sign already spoils the number, before any
    // length limit applies.
    const std::vector<FailureCase> cases = {
        {"unknown word", "foo(2)", ExpressionRefusal::UnknownWord, "foo", ""},
        {"word with two digits", "sin30", ExpressionRefusal::UnknownWord, "sin30", ""},
        {"x chain without blanks", "2x3x4", ExpressionRefusal::UnknownWord, "2x3x4", ""},
        {"a misplaced thousands separator", "2*1,5", ExpressionRefusal::BadNumber, "1,5", ""},
        {"a dangling exponent sign", "1e-", ExpressionRefusal::BadNumber, "1e-", ""},
        {"one in a sum", "3+1e-", ExpressionRefusal::BadNumber, "1e-", ""},
        {"a dangling exponent letter", "2e", ExpressionRefusal::BadNumber, "2e", ""},
        {"text beyond any entry field", std::string(MaxExpressionLength + 1, '1'), ExpressionRefusal::TextTooLong, "",
         ""},
        {"number beyond any precision", std::string(MaxNumberLength + 1, '1'), ExpressionRefusal::NumberTooLong, "",
         ""},
        {"long fraction", "0." + std::string(MaxNumberLength, '3'), ExpressionRefusal::NumberTooLong, "", ""},
        {"signs piled onto an exponent", "1e" + std::string(MaxNumberLength, '-'), ExpressionRefusal::BadNumber, "1e-",
         ""},
        {"a number too small for the type", "1e-5000", ExpressionRefusal::None, "", "Floating point underflow"},
        {"division by zero", "1/0", ExpressionRefusal::None, "", "Division by Zero"},
        {"a number too large for the type", "1e5000", ExpressionRefusal::None, "", "Floating point overflow"},
        {"one inside a sum", "2+1E5000*0", ExpressionRefusal::None, "", "Floating point overflow"},
        {"square root of a negative", "sqrt(-4)", ExpressionRefusal::None, "", "Square Root of Negative"},
        {"missing operand", "2*", ExpressionRefusal::None, "", "Invalid Equation"},
        {"domain error of a math routine", "lngamma(-0.5)", ExpressionRefusal::None, "",
         "Invalid floating point operation"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ExpressionOutcome outcome = evaluateExpressionOutcome(c.text, TQelAngleMode::eamRadians);
        // Every failure, whatever its kind, must leave the value at 0.
        EXPECT_EQ(outcome.value, 0);
        EXPECT_FALSE(outcome.succeeded());
        EXPECT_EQ(outcome.refusal, c.refusal);
        EXPECT_EQ(outcome.offendingText, c.offendingText);
        EXPECT_EQ(outcome.engineError, c.engineError);
    }
    // A passing case shows that succeeded() is not simply false for everything.
    EXPECT_TRUE(evaluateExpressionOutcome("1+1", TQelAngleMode::eamRadians).succeeded());
}

// rnd presses the random key: values in [0, 1) that differ and centre on a half (a word
// that pressed nothing would give 0 every time).
TEST_F(ExpressionTest, RandomValuesLieInTheUnitIntervalAndSpread)
{
    constexpr int Draws = 20;
    std::vector<Extended> values;
    for (int draw = 0; draw < Draws; ++draw)
        values.push_back(EvaluateExpression("rnd", TQelAngleMode::eamRadians));
    Extended sum = 0;
    for (const Extended value : values) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 1);
        sum += value;
    }
    EXPECT_NE(*std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
    // The mean of 20 uniform draws has a standard deviation of about sqrt(1/12/20) ≈ 0.065, so the
    // 0.3 tolerance is a loose bound of roughly 4.6 deviations.
    EXPECT_NEAR(static_cast<double>(sum / Draws), 0.5, 0.3);
}

// An engine with settings of its own, to show the replay hands them back.
class ReplayTest : public ExpressionTest {
protected:
    // The engine is given settings that the replays do not ask for: grads, while the replays
    // request degrees or radians, and a memory of 7, while a replay must start from 0. A setting
    // that was not restored would therefore show.
    ReplayTest()
    {
        m_engine.SetPrefixFunctions(false);
        m_engine.SetAngleMode(TQelAngleMode::eamGrads);
        m_engine.SetMemory(7);
    }

    void expectSettingsRestored() const
    {
        EXPECT_FALSE(m_engine.PrefixFunctions());
        EXPECT_EQ(m_engine.AngleMode(), TQelAngleMode::eamGrads);
        EXPECT_EQ(m_engine.Memory(), 7);
    }

    TQelCalcEngine m_engine;
};

TEST_F(ReplayTest, UsesTheRequestedAngleModeAndRestoresTheSettings)
{
    // "S(30)" is the key-code form of sin(30). The result is exactly 0.5 only if degrees are used,
    // not the engine's own grads.
    const Extended sine = replayKeyCodes(m_engine, "S(30)", TQelAngleMode::eamDegrees);
    EXPECT_EQ(sine, 0.5L);
    expectSettingsRestored();
}

TEST_F(ReplayTest, StartsWithAnEmptyMemory)
{
    // By the translation table, M is madd and k is mr. From an empty memory, 5 is stored and
    // recalled, then the memory is added, giving 5 + 5 = 10. The leftover 7 would change the
    // result.
    EXPECT_EQ(replayKeyCodes(m_engine, "5Mk+k", TQelAngleMode::eamRadians), 10);
    expectSettingsRestored();
}

TEST_F(ReplayTest, RestoresTheSettingsAfterAnEngineError)
{
    EXPECT_EQ(replayKeyCodes(m_engine, "1/0", TQelAngleMode::eamRadians), 0);
    // The engine's own error text stays readable after the replay has finished.
    EXPECT_EQ(m_engine.LastError(), "Division by Zero");
    // The settings must also come back when the replay ends with an engine error.
    expectSettingsRestored();
}

// Texts no one types, which must still come back with an answer.
TEST_F(ExpressionTest, SurvivesHostileInput)
{
    std::string sum = "1";
    // Each "+1" adds two characters, so the sum stays within MaxExpressionLength. A text of length
    // 2k + 1 holds k + 1 ones; for example, "1+1+1" has size 5 and 5 / 2 + 1 = 3.
    while (sum.size() + 2 <= MaxExpressionLength)
        sum += "+1";
    EXPECT_EQ(EvaluateExpression(sum, TQelAngleMode::eamRadians), Extended(sum.size() / 2 + 1));

    const std::size_t depth = MaxExpressionLength / 2;
    const std::string nested = std::string(depth, '(') + "1" + std::string(depth, ')');
    EXPECT_EQ(EvaluateExpression(nested, TQelAngleMode::eamRadians), 1);
    // The text is exactly MaxExpressionLength long; the unclosed brackets are closed, as in
    // "missing brackets are closed".
    const std::string unclosed = std::string(MaxExpressionLength - 1, '(') + "2";
    EXPECT_EQ(EvaluateExpression(unclosed, TQelAngleMode::eamRadians), 2);

    // After "0.", MaxNumberLength - 3 zeros and a 5 put the 5 at decimal place MaxNumberLength -
    // 2. Because the expected value is 5E-62, MaxNumberLength must be 64, and this number fills it
    // exactly.
    const std::string longestNumber = "0." + std::string(MaxNumberLength - 3, '0') + "5";
    EXPECT_EQ(EvaluateExpression(longestNumber, TQelAngleMode::eamRadians), 5E-62L);

    std::string allBytes;
    for (int byte = 1; byte < 256; ++byte)
        allBytes += static_cast<char>(byte);
    // Bytes 1 to 255 include stray characters such as '#' and '!', so the translation must refuse
    // them and not stop early or read past the text.
    EXPECT_FALSE(translateExpression(allBytes).recognised());
    // The (pointer, 4) constructor keeps the embedded NUL, which a plain literal would end at.
    EXPECT_EQ(EvaluateExpression(std::string("1\0+2", 4), TQelAngleMode::eamRadians), 3)
        << "a NUL byte is a control character and separates like a blank";

    const std::string oneMebibyte(1 << 20, '(');
    // translateExpression refuses the oversized text itself, so the length limit holds even
    // without going through the evaluator.
    EXPECT_EQ(translateExpression(oneMebibyte).refusal, ExpressionRefusal::TextTooLong);
}

}  // namespace
}  // namespace pelbrook
