// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/QelkitCalcEngine.h"

#include "calculator/QelkitMath.h"
#include "tests/numtext/NumberTextFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelbrook {
namespace {

using Tape = std::vector<std::string>;

// Key scripts: blank-separated keys. A run of digits, ".", "," and "E" types a number
// key by key; "round<n>" presses Round(n); the rest are named below.
const std::map<std::string_view, void (IQelCalcEngine::*)()> NamedKeys = {
    {"+", &IQelCalcEngine::Add},
    {"-", &IQelCalcEngine::Subtract},
    {"*", &IQelCalcEngine::Multiply},
    {"/", &IQelCalcEngine::Divide},
    {"x^y", &IQelCalcEngine::Power},
    {"%", &IQelCalcEngine::Percent},
    {"(", &IQelCalcEngine::LeftBracket},
    {")", &IQelCalcEngine::RightBracket},
    {"=", &IQelCalcEngine::Equals},
    {"eval", &IQelCalcEngine::Evaluate},
    {"+/-", &IQelCalcEngine::ChangeSign},
    {"BS", &IQelCalcEngine::Backspace},
    {"C", &IQelCalcEngine::Clear},
    {"AC", &IQelCalcEngine::AllClear},
    {"inv", &IQelCalcEngine::ToggleInverse},
    {"hyp", &IQelCalcEngine::ToggleHyperbolic},
    {"sin", &IQelCalcEngine::Sin},
    {"cos", &IQelCalcEngine::Cos},
    {"tan", &IQelCalcEngine::Tan},
    {"log", &IQelCalcEngine::Log},
    {"ln", &IQelCalcEngine::Ln},
    {"log2", &IQelCalcEngine::Log2},
    {"sqrt", &IQelCalcEngine::SquareRoot},
    {"x^2", &IQelCalcEngine::Square},
    {"1/x", &IQelCalcEngine::Reciprocal},
    {"abs", &IQelCalcEngine::Abs},
    {"floor", &IQelCalcEngine::Floor},
    {"ceil", &IQelCalcEngine::Ceiling},
    {"sign", &IQelCalcEngine::Sign},
    {"gamma", &IQelCalcEngine::Gamma},
    {"lngamma", &IQelCalcEngine::LnGamma},
    {"pi", &IQelCalcEngine::Pi},
    {"e", &IQelCalcEngine::NaturalConstant},
    {"euler", &IQelCalcEngine::EulerConstant},
    {"golden", &IQelCalcEngine::GoldenSection},
    {"c", &IQelCalcEngine::SpeedOfLight},
    {"g", &IQelCalcEngine::Gravity},
    {"rnd", &IQelCalcEngine::RandomValue},
    {"MC", &IQelCalcEngine::MemoryClear},
    {"M+", &IQelCalcEngine::MemoryAdd},
    {"M-", &IQelCalcEngine::MemorySubtract},
    {"MR", &IQelCalcEngine::MemoryRecall},
};

// Presses one key per character: a digit key with ch - '0' (for example '7' gives Digit(7)), "."
// the decimal point, "," the thousands key and an upper-case "E" the exponent. Any other character
// records a non-fatal failure and typing carries on with the rest.
void typeNumber(IQelCalcEngine& engine, std::string_view number)
{
    for (const char ch : number) {
        if (ch >= '0' && ch <= '9')
            engine.Digit(ch - '0');
        else if (ch == '.')
            engine.DecimalPoint();
        else if (ch == ',')
            engine.ThousandsKey();
        else if (ch == 'E')
            engine.Exponent();
        else
            ADD_FAILURE() << "no key for '" << ch << "' in " << number;
    }
}

// Reads the script one blank-separated key at a time. The named table is checked first, so "e" and
// "c" are constants, while "E" falls through to typeNumber as the exponent key and "C" is Clear. A
// key starting with "round" passes the rest to Round, so "round-2" gives Round(-2); anything else
// is typed as a number.
void press(IQelCalcEngine& engine, std::string_view script)
{
    while (!script.empty()) {
        // find returns npos once no blank is left, and the min turns that into the view's size, so
        // the last key is the whole remainder. For "5 +", end is 1, key is "5" and two characters
        // go; then end is 1 again, key is "+" and min(2, 1) empties the view.
        const auto end = std::min(script.find(' '), script.size());
        const std::string_view key = script.substr(0, end);
        script.remove_prefix(std::min(end + 1, script.size()));
        // A doubled blank yields an empty key, which is skipped rather than typed.
        if (key.empty())
            continue;
        if (const auto named = NamedKeys.find(key); named != NamedKeys.end())
            (engine.*named->second)();
        else if (key.starts_with("round"))
            engine.Round(static_cast<std::int8_t>(std::stoi(std::string(key.substr(5)))));
        else
            typeNumber(engine, key);
    }
}

Tape tapeOf(const IQelCalcEngine& engine)
{
    Tape lines;
    for (int i = 0; i < engine.TapeCount(); ++i)
        lines.push_back(engine.TapeLine(i));
    return lines;
}

// A fresh engine per case, with "," and "." as separators.
class CalcEngine : public NumberText {
protected:
    TQelCalcEngine engine;
};

// One key script on a fresh engine: what the display and LastError show afterwards.
struct KeyCase {
    const char* name;
    const char* keys;
    const char* display;
    // Defaults to empty, so rows that expect no error can leave out the fourth value.
    const char* lastError = "";
};

// SCOPED_TRACE labels every failure with the row's name and keys, since one test runs many rows.
void expectCase(TQelCalcEngine& engine, const KeyCase& row)
{
    SCOPED_TRACE(std::string(row.name) + ": " + row.keys);
    press(engine, row.keys);
    EXPECT_EQ(engine.Display(), row.display);
    EXPECT_EQ(engine.LastError(), row.lastError);
}

// Each row gets its own SeparatorScope and a new engine, so no row sees another's state; setup
// runs before any key, for example to turn precedence off. ',' is the thousands separator and '.'
// the decimal point, which ShownTextsKeepTheSeparatorsOfTheirMoment shows by swapping them.
template <class Setup>
void runCases(std::initializer_list<KeyCase> rows, Setup setup)
{
    for (const KeyCase& row : rows) {
        SeparatorScope separators(',', '.');
        TQelCalcEngine engine;
        setup(engine);
        expectCase(engine, row);
    }
}

// The no-setup overload passes an empty lambda, so rows run on a default engine.
void runCases(std::initializer_list<KeyCase> rows)
{
    runCases(rows, [](TQelCalcEngine&) {});
}

TEST_F(CalcEngine, StartsCleared)
{
    // Before anything is computed the display is a bare "0", with none of the four decimal places
    // results get.
    EXPECT_EQ(engine.Display(), "0");
    EXPECT_EQ(engine.Value(), 0);
    EXPECT_EQ(engine.LastError(), "");
    EXPECT_EQ(engine.TapeCount(), 0);
    // -1 means no line has been read; after reading six lines TapeReading finds the cursor at 5,
    // the index of the last line read.
    EXPECT_EQ(engine.TapeCursor(), -1);
    EXPECT_EQ(engine.AngleMode(), TQelAngleMode::eamRadians);
    EXPECT_EQ(engine.DecimalPlaces(), 4);
    EXPECT_EQ(engine.MaxDisplayLength(), 26);
    EXPECT_TRUE(engine.Precedence());
    EXPECT_TRUE(engine.BinaryPercent());
    EXPECT_TRUE(engine.ShowThousandsSeparators());
    EXPECT_FALSE(engine.PrefixFunctions());
    EXPECT_EQ(engine.SciLowLimit(), 0.0001L);
    EXPECT_EQ(engine.SciHighLimit(), 1000000);
}

TEST_F(CalcEngine, NumberEntry)
{
    // While typing, the display shows the entry as typed and grouped, not formatted to four
    // places; only results such as "5 =" get "5.0000". The sign key works on the entry text: on a
    // bare zero it leaves just "-", and a second "-" on an empty entry takes the first one back
    // off.
    runCases({
        {"leading zeros collapse", "0 0 7", "7"},
        {"entry is grouped as typed", "1234567.5", "1,234,567.5"},
        {"second decimal point is ignored", "1 . . 5", "1.5"},
        {"decimal point alone starts with 0", ".", "0."},
        {"thousands key types a separator", "1,000", "1,000"},
        {"backspace removes the last character", "123 BS", "12"},
        {"backspace can empty the entry", "1 BS", ""},
        {"exponent is typed as E", "1 E 3", "1E3"},
        {"only one exponent", "1 E E 2", "1E2"},
        {"minus after E signs the exponent", "1 E - 3", "1E-3"},
        {"change sign flips the exponent", "1.5 E 3 +/-", "1.5E-3"},
        {"change sign flips it back", "1.5 E 3 +/- +/-", "1.5E3"},
        {"change sign on an empty exponent", "1.5 E +/-", "1.5E-"},
        {"change sign of the entry", "2.5 +/-", "-2.5"},
        {"change sign twice", "2.5 +/- +/-", "2.5"},
        {"change sign of zero leaves a minus", "0 +/-", "-"},
        {"change sign keeps typed decimals of zero", "0.0 +/-", "-0.0"},
        {"change sign replaces a typed plus", "( + 5 +/-", "-5"},
        {"minus twice empties the entry", "- -", ""},
        {"minus then plus leaves minus", "- +", "-"},
        {"change sign of a result pushes its negation", "5 = +/-", "-5.0000"},
        {"a digit after equals starts anew", "5 = 7", "7"},
    });
}

TEST_F(CalcEngine, NegativeZeroEntryKeepsItsSign)
{
    // "- 0 0" leaves an entry equal to 0, which EXPECT_EQ cannot tell from -0; typing 7 then gives
    // -7 at "=", showing the minus survived the zeros collapsing.
    press(engine, "- 0 0");
    EXPECT_EQ(engine.Value(), 0);
    press(engine, "7 =");
    EXPECT_EQ(engine.Value(), -7);
}

// The clamped exponent -2147483648 has no 32-bit negation. (The decimals keep the
// underflowing entry from collapsing to 0 as it is typed.)
TEST_F(CalcEngine, MostNegativeExponentChangesSign)
{
    // Grouping off, so the long exponent is compared as a plain run of digits.
    engine.SetShowThousandsSeparators(false);
    press(engine, "1.0 E - 99999999999 +/-");
    EXPECT_EQ(engine.Display(), "1.0E2147483648");
}

TEST_F(CalcEngine, DigitOutsideZeroToNineIsIgnored)
{
    // Both values fall outside 0 to 9 and change nothing, so the display keeps its initial "0".
    engine.Digit(10);
    engine.Digit(-1);
    EXPECT_EQ(engine.Display(), "0");
    EXPECT_EQ(engine.Value(), 0);
}

TEST_F(CalcEngine, OperatorsAndPrecedence)
{
    // Worked through: "2 + 3 * 4 x^y 2" is 2 + 3 × 16 = 50; "100 / 50 % 20" takes the percent
    // first, 50% of 20 = 10, then 100 / 10 = 10; "2 x^y 3 x^y 2" is (2³)² = 64, not 2⁹ = 512. A
    // number typed before "(" is dropped rather than multiplied, and a surplus ")" finishes 1 + 2
    // before "* 3" gives 9.
    runCases({
        {"multiplication before addition", "5 + 2 * 3 =", "11.0000"},
        {"powers before multiplication", "2 + 3 * 4 x^y 2 =", "50.0000"},
        {"powers before division", "2 / 4 x^y 2 =", "0.1250"},
        {"roots before multiplication", "2 * 8 inv x^y 3 =", "4.0000"},
        {"percent before division", "100 / 50 % 20 =", "10.0000"},
        {"division before subtraction", "10 - 6 / 2 =", "7.0000"},
        {"powers before addition", "2 + 3 x^y 2 =", "11.0000"},
        {"powers associate to the left", "2 x^y 3 x^y 2 =", "64.0000"},
        {"subtraction associates to the left", "10 - 4 - 3 =", "3.0000"},
        {"division associates to the left", "100 / 10 / 5 =", "2.0000"},
        {"inverse power is the root", "8 inv x^y 3 =", "2.0000"},
        {"leading minus is a sign", "- 5 + 3 =", "-2.0000"},
        {"minus after times is a sign", "2 * - 3 =", "-6.0000"},
        {"minus after minus is a sign", "2 - - 3 =", "5.0000"},
        {"minus after equals is an operator", "2 + 3 = - 1 =", "4.0000"},
        {"the result carries on", "2 + 3 = * 4 =", "20.0000"},
        {"a digit after equals starts anew", "3 = 4 + 1 =", "5.0000"},
        {"equals on a fresh engine", "=", "0"},
        {"equals again keeps the result", "2 + 3 = =", "5.0000"},
        {"result is grouped", "1234 * 1000 =", "1,234,000.0000"},
        {"exponent entry", "1 E 3 + 1 =", "1,001.0000"},
        {"negative exponent entry", "1 E - 3 =", "0.0010"},
        {"brackets first", "2 * ( 3 + 4 ) =", "14.0000"},
        {"nested brackets", "( ( 1 + 2 ) * ( 3 + 4 ) ) =", "21.0000"},
        {"number before a bracket is discarded", "2 ( 3 + 4 ) =", "7.0000"},
        {"minus before a bracket negates it", "- ( 2 + 3 ) =", "-5.0000"},
        {"unclosed bracket is dropped", "1 + ( 2 =", "3.0000"},
        {"surplus bracket applies what is pending", "1 + 2 ) * 3 =", "9.0000"},
        {"bracket shows its value", "2 * ( 3 + 4 )", "7.0000"},
        {"Evaluate shows the result", "6 / 4 eval", "1.5000"},
        {"Clear drops only the entry", "5 + 3 C 4 =", "9.0000"},
    });
}

TEST_F(CalcEngine, WithoutPrecedenceOperatorsApplyInTurn)
{
    // With precedence off, 5 + 2 = 7 is done before * 3 gives 21, and 2 * 3 = 6 before x^y 2 gives
    // 36; brackets are still worked first, so 5 + (2 * 3) stays 11.
    runCases(
        {
            {"left to right", "5 + 2 * 3 =", "21.0000"},
            {"power waits for nothing", "2 * 3 x^y 2 =", "36.0000"},
            {"brackets still group", "5 + ( 2 * 3 ) =", "11.0000"},
        },
        [](TQelCalcEngine& engine) { engine.SetPrecedence(false); });
}

TEST_F(CalcEngine, Percent)
{
    // Binary percent is a % b = a / 100 × b, so 50 % 20 = 10; it binds tighter than "+", so 2 + 10
    // = 12.
    runCases({
        {"binary percent", "50 % 20 =", "10.0000"},
        {"binary percent binds like a power", "2 + 50 % 20 =", "12.0000"},
    });
    // Immediate percent takes the typed number as a percentage of the value below it: 10% of 200
    // is 20, so "+" gives 220 and "*" gives 200 × 20 = 4,000. With no value below, it gives 0;
    // after a bracket the bracket's 10 is used. 1E4000 × 1E4000 / 100 lies far beyond the extended
    // range, whose largest value is about 1.19E4932.
    runCases(
        {
            {"immediate percent of the value below", "200 + 10 % =", "220.0000"},
            {"immediate percent of a product", "200 * 10 % =", "4,000.0000"},
            {"immediate percent alone gives 0", "50 %", "0.0000"},
            {"immediate percent of nothing typed", "200 * ( 10 ) %", "20.0000"},
            {"immediate percent overflow is an error", "1 E 4000 + 1 E 4000 %", "Error!", "Floating point overflow"},
        },
        [](TQelCalcEngine& engine) { engine.SetBinaryPercent(false); });
}

TEST_F(CalcEngine, Errors)
{
    // After an error the stacks are empty, so the next operator or bracket shows "0" and still has
    // no left operand. The message stays through later entries such as "= 5" and is cleared only
    // by AC. A root key left without its degree is dropped, while a power left without its
    // exponent is an error.
    runCases({
        {"division by zero", "1 / 0 =", "Error!", "Division by Zero"},
        {"operator after the error shows 0", "1 / 0 +", "0", "Division by Zero"},
        {"that operator lacks an operand", "1 / 0 + 2 =", "Error!", "Invalid Equation"},
        {"bracket after the error shows 0", "( 1 / 0 )", "0", "Division by Zero"},
        {"equals again keeps Error!", "1 / 0 = =", "Error!", "Division by Zero"},
        {"a digit after the error starts anew", "1 / 0 = 5", "5", "Division by Zero"},
        {"power lacks an operand", "2 x^y =", "Error!", "Invalid Equation"},
        {"root without its degree is dropped", "2 inv x^y =", "2.0000"},
        {"reciprocal of zero", "0 1/x", "Error!", "Division by Zero"},
        {"reciprocal of nothing", "1/x", "Error!", "Division by Zero"},
        {"square root of a negative", "4 +/- sqrt", "Error!", "Square Root of Negative"},
        {"zero to a negative power", "0 x^y 1 +/- =", "Error!", "Cannot Raise 0 to a Negative Power"},
        {"overflow", "1 E 4000 * 1 E 4000 =", "Error!", "Floating point overflow"},
        {"log of zero", "0 log", "Error!", "Value must be > 0"},
        {"ln of zero", "0 ln", "Error!", "Floating point division by zero"},
        {"ln of a negative", "2 +/- ln", "Error!", "Invalid floating point operation"},
        {"arcsin beyond 1", "2 inv sin", "Error!", "Invalid Value"},
        {"arccos beyond 1", "2 inv cos", "Error!", "Value must be <= 1"},
        {"arcosh below 1", "0.5 inv hyp cos", "Error!", "Not Defined for that Value"},
        {"gamma at a pole", "2 +/- gamma", "Error!", "Not Defined for that Value"},
        {"AllClear forgets the error", "1 / 0 = AC", "0"},
    });
}

TEST_F(CalcEngine, ErrorClearsStacksAndTape)
{
    // OnError has to fire exactly once for the whole script, even though the error also clears the
    // stacks and the tape.
    int errors = 0;
    engine.OnError = [&](IQelCalcEngine&) { ++errors; };
    press(engine, "7 + 1 / 0 =");
    EXPECT_EQ(errors, 1);
    // The lines written before the error ("7.0000", "+" and so on) are gone; only the error
    // marker, the key and "Error!" remain.
    EXPECT_EQ(tapeOf(engine), (Tape{"- - - - ERROR - - - -", "=", "Error!"}));
    EXPECT_EQ(engine.Value(), 0);
    press(engine, "* 3 =");  // nothing was left of the 7
    EXPECT_EQ(engine.LastError(), "Invalid Equation");
}

TEST_F(CalcEngine, SetValue)
{
    // SetValue formats the value, writes it to the tape and leaves it as the left operand for the
    // next operator, so "* 2 =" gives 5.
    engine.SetValue(2.5L);
    EXPECT_EQ(engine.Display(), "2.5000");
    EXPECT_EQ(tapeOf(engine), (Tape{"2.5000"}));
    press(engine, "* 2 =");
    EXPECT_EQ(engine.Value(), 5);
}

TEST_F(CalcEngine, SetValueText)
{
    // SetValueText reads the text with the current separators and writes no tape line; text that
    // cannot be read gives 0.
    engine.SetValueText("1,234.5");
    EXPECT_EQ(engine.Display(), "1,234.5000");
    EXPECT_EQ(engine.Value(), 1234.5L);
    EXPECT_EQ(engine.TapeCount(), 0);
    engine.SetValueText("not a number");
    EXPECT_EQ(engine.Display(), "0.0000");
    EXPECT_EQ(engine.Value(), 0);
}

TEST_F(CalcEngine, SetValueRefusesInfinityAndNaN)
{
    // Infinity reports an overflow and NaN an invalid operation; either way the value left behind
    // is 0.
    engine.SetValue(std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(engine.Display(), "Error!");
    EXPECT_EQ(engine.LastError(), "Floating point overflow");
    engine.SetValue(std::numeric_limits<Extended>::quiet_NaN());
    EXPECT_EQ(engine.LastError(), "Invalid floating point operation");
    EXPECT_EQ(engine.Value(), 0);
}

TEST_F(CalcEngine, PostfixFunctions)
{
    // In degrees, "cos" with nothing typed works on 0 and gives 1, and cos 90 shows no minus. tan
    // 90 and tan -270 are poles and fail with "Not Defined for that Value"; in grads, 100 is the
    // same angle as 90 degrees.
    const auto degrees = [](TQelCalcEngine& engine) { engine.SetAngleMode(TQelAngleMode::eamDegrees); };
    runCases(
        {
            {"sine of degrees", "30 sin", "0.5000"},
            {"arcsine to degrees", "0.5 inv sin", "30.0000"},
            {"tangent of degrees", "45 tan", "1.0000"},
            {"arccos of 0", "0 inv cos", "90.0000"},
            {"arccos of 1", "1 inv cos", "0.0000"},
            {"arccos of -1", "1 +/- inv cos", "180.0000"},
            {"cos with nothing typed computes cos 0", "cos", "1.0000"},
            {"cos of 90 is 0 without a sign", "90 cos", "0.0000"},
            {"tan of 90 is not defined", "90 tan", "Error!", "Not Defined for that Value"},
            {"tan of -270 is not defined", "270 +/- tan", "Error!", "Not Defined for that Value"},
        },
        degrees);
    runCases(
        {
            {"sine of grads", "100 sin", "1.0000"},
            {"arcsine to grads", "1 inv sin", "100.0000"},
            {"tan of 100 grads is not defined", "100 tan", "Error!", "Not Defined for that Value"},
        },
        [](TQelCalcEngine& engine) { engine.SetAngleMode(TQelAngleMode::eamGrads); });
    // Worked examples: "1234 round-2" rounds to hundreds, giving 1,200; "2 + 100 log =" replaces
    // the typed 100 with log 100 = 2, so the sum is 4. Unlike cos, log and gamma with nothing
    // typed give 0 rather than working on 0.
    runCases({
        {"sinh", "1 hyp sin", "1.1752"},
        {"arsinh", "1 inv hyp sin", "0.8814"},
        {"arsinh, modifiers in either order", "1 hyp inv sin", "0.8814"},
        {"arcosh", "2 inv hyp cos", "1.3170"},
        {"artanh", "0.5 inv hyp tan", "0.5493"},
        {"hyperbolic ignores the angle mode", "1 hyp cos", "1.5431"},
        {"log", "100 log", "2.0000"},
        {"ten to the power", "2 inv log", "100.0000"},
        {"ln", "1 ln", "0.0000"},
        {"e to the power", "1 inv ln", "2.7183"},
        {"log2", "8 log2", "3.0000"},
        {"two to the power", "10 inv log2", "1,024.0000"},
        {"square root", "4 sqrt", "2.0000"},
        {"inverse square root squares", "3 inv sqrt", "9.0000"},
        {"square", "3 x^2", "9.0000"},
        {"inverse square is the root", "9 inv x^2", "3.0000"},
        {"reciprocal", "4 1/x", "0.2500"},
        {"abs", "2.5 +/- abs", "2.5000"},
        {"floor", "2.5 +/- floor", "-3.0000"},
        {"ceiling", "2.5 ceil", "3.0000"},
        {"sign", "7 +/- sign", "-1.0000"},
        {"gamma", "5 gamma", "24.0000"},
        {"ln gamma", "5 lngamma", "3.1781"},
        {"round to places", "3.14159 round2", "3.1400"},
        {"round to hundreds", "1234 round-2", "1,200.0000"},
        {"function of the top value", "2 + 3 = x^2", "25.0000"},
        {"function of the entry joins the sum", "2 + 100 log =", "4.0000"},
        {"log with nothing typed gives 0", "log", "0.0000"},
        {"gamma with nothing typed gives 0", "gamma", "0.0000"},
    });
}

// The extended pi lies above pi, so its sine is the small negative difference; shown
// with four decimals it is 0.0000, with no minus, whether grouped or not.
TEST_F(CalcEngine, SineOfPiRadiansIsTheRoundingOfPi)
{
    press(engine, "pi sin");
    EXPECT_EQ(engine.Value(), -0xe.ce675d1fc8f8cbbp-68L);  // -5.0165576126683320235E-20
    EXPECT_EQ(engine.Display(), "0.0000");
    // Turning grouping off must not bring back a minus on the same tiny negative value.
    engine.SetShowThousandsSeparators(false);
    press(engine, "pi sin");
    EXPECT_EQ(engine.Display(), "0.0000");
    // The tape line written after the result is the function's name, not its value.
    EXPECT_EQ(engine.LastTapeLine(), "sin");
    EXPECT_EQ(engine.MemoryText(), "0.0000");
}

// What the display shows never misleads: no separator inside an exponent, no minus on a
// value shown as zero, a minus after a removed exponent letter that subtracts, and an
// entry too large for the type that is an overflow, not 0.
TEST_F(CalcEngine, DisplayNeverMisleads)
{
    runCases({
        {"no separator in a result's exponent", "10 x^y 20 =", "1E0020"},
        {"none in a typed exponent", "1 E 4000", "1E4000"},
        {"a typed exponent is grouped only before the E", "12345 E 4000", "12,345E4000"},
        {"a tiny negative result shows no minus", "1 E - 30 = +/-", "0.0000"},
        {"a tiny negative product neither", "1 E - 30 * 3 +/- =", "0.0000"},
        {"but a shown digit keeps its minus", "1 E - 4 = +/-", "-0.0001"},
        {"minus after a removed E subtracts", "1 E BS - 2 =", "-1.0000"},
        {"minus after a removed exponent sign signs again", "1 E - BS - 3", "1E-3"},
        {"plus after a removed E adds", "1 E BS + 2 =", "3.0000"},
        {"a dangling exponent sign is no negative mark", "1 E - =", "1.0000"},
        {"nor a dangling plus", "1 E + =", "1.0000"},
        {"an entry too large is an overflow", "1 E 5000 =", "Error!", "Floating point overflow"},
        {"also as a function's argument", "1 E 5000 sqrt", "Error!", "Floating point overflow"},
        {"also in a bracket", "( 1 E 5000 )", "0", "Floating point overflow"},
        {"negative too", "- 1 E 5000 =", "Error!", "Floating point overflow"},
        {"an entry too small is an underflow", "1 E - 5000 =", "Error!", "Floating point underflow"},
        {"an entry too small keeps its digits while typed", "1 E - 5000", "1E-5000"},
    });
    // Runs the tiny-negative row again with grouping off, since ungrouped formatting must drop the
    // minus too.
    runCases({{"ungrouped, a tiny negative shows no minus either", "1 E - 30 = +/-", "0.0000"}},
             [](TQelCalcEngine& engine) { engine.SetShowThousandsSeparators(false); });
}

TEST_F(CalcEngine, TooLargeEntryBeforeAnOperatorShowsTheError)
{
    // The overflow is found when the operator reads the entry, so the display turns to "Error!"
    // and the value is cleared to 0.
    press(engine, "1 E 5000 +");
    EXPECT_EQ(engine.Display(), "Error!");
    EXPECT_EQ(engine.LastError(), "Floating point overflow");
    EXPECT_EQ(engine.Value(), 0);
}

// What the keys give, to the last bit: exact where the true result is an 80-bit value.
struct ExactResultCase {
    const char* name;
    TQelAngleMode mode;
    const char* keys;
    // Compared with EXPECT_EQ, so the result must match to the last bit.
    Extended value;
};

TEST_F(CalcEngine, ExactResults)
{
    using enum TQelAngleMode;
    // 3600030 degrees is 10000 × 360 + 30, so its sine must equal 0.5 exactly. Likewise 300 grads
    // is 270 degrees, whose cosine must be exactly 0, and 225 degrees must give a tangent of
    // exactly 1.
    const ExactResultCase rows[] = {
        {"gamma of 5", eamRadians, "5 gamma", 24},
        {"gamma of 1", eamRadians, "1 gamma", 1},
        {"ln gamma of 1", eamRadians, "1 lngamma", 0},
        {"ten to the 20th", eamRadians, "10 x^y 20 =", 1E20L},
        {"log of 1000", eamRadians, "1000 log", 3},
        {"cube root of 27000", eamRadians, "27000 inv x^y 3 =", 30},
        {"sine after ten thousand turns", eamDegrees, "3600030 sin", 0.5L},
        {"cosine of 60 degrees", eamDegrees, "60 cos", 0.5L},
        {"tangent of 225 degrees", eamDegrees, "225 tan", 1},
        {"cosine of 300 grads", eamGrads, "300 cos", 0},
        {"arcsine of 1 in degrees", eamDegrees, "1 inv sin", 90},
        {"arctangent of 1 in degrees", eamDegrees, "1 inv tan", 45},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TQelCalcEngine calculator;
        calculator.SetAngleMode(row.mode);
        press(calculator, row.keys);
        EXPECT_EQ(calculator.Value(), row.value);
        EXPECT_EQ(calculator.LastError(), "");
    }
}

TEST_F(CalcEngine, PrefixFunctions)
{
    // Prefix mode holds the function key until its argument is complete and applies it when the
    // next operator or "=" arrives.
    const auto prefix = [](TQelCalcEngine& engine) {
        engine.SetPrefixFunctions(true);
        engine.SetAngleMode(TQelAngleMode::eamDegrees);
    };
    // "sin 30 * 4": sin 30 = 0.5 is worked before the product, giving 2. "sin 30 inv": the inverse
    // is read only when the function is applied, so it turns into arcsin 30, which is invalid.
    // "x^2" stays immediate even in prefix mode.
    runCases(
        {
            {"function before its argument", "5 + log 100 =", "7.0000"},
            {"applied before the operator over it", "sin 30 * 4 =", "2.0000"},
            {"inside a product", "2 * sin 30 =", "1.0000"},
            {"inverse recorded in the code", "inv sin 0.5 =", "30.0000"},
            {"hyperbolic recorded in the code", "hyp cos 0 =", "1.0000"},
            {"inverse square root", "inv sqrt 3 =", "9.0000"},
            {"in brackets", "( 2 + log 100 ) * 3 =", "12.0000"},
            {"number typed before is discarded", "5 sqrt 16 =", "4.0000"},
            {"modifier set after the argument applies", "sin 30 inv =", "Error!", "Invalid Value"},
            {"no argument at all", "cos =", "Error!", "Invalid Equation"},
            {"error when applied", "sqrt 4 +/- =", "Error!", "Square Root of Negative"},
            {"square stays immediate", "3 x^2", "9.0000"},
        },
        prefix);
}

TEST_F(CalcEngine, ModifiersAndTheirEvents)
{
    int on = 0;
    int off = 0;
    // OnModifiersOn fires once for each modifier switched on; OnModifiersOff fires when one is
    // toggled off or when typing clears the ones still set.
    engine.OnModifiersOn = [&](IQelCalcEngine&) { ++on; };
    engine.OnModifiersOff = [&](IQelCalcEngine&) { ++off; };
    press(engine, "inv hyp");
    EXPECT_TRUE(engine.Inverse());
    EXPECT_TRUE(engine.Hyperbolic());
    EXPECT_EQ(on, 2);
    press(engine, "inv");
    EXPECT_FALSE(engine.Inverse());
    EXPECT_EQ(off, 1);
    // Typing clears the leftover hyp and fires the second off event; the next digit finds nothing
    // set, so no further event comes.
    press(engine, "5");  // typing clears the modifiers
    EXPECT_FALSE(engine.Hyperbolic());
    EXPECT_EQ(off, 2);
    press(engine, "7");  // nothing left to clear
    EXPECT_EQ(off, 2);
}

TEST_F(CalcEngine, LogWithNothingTypedKeepsTheModifiers)
{
    // log with nothing typed shows 0 and leaves inv set; typing 2 then clears it, and the fresh
    // inv gives 10² = 100 and is used up.
    press(engine, "inv log");
    EXPECT_EQ(engine.Display(), "0.0000");
    EXPECT_TRUE(engine.Inverse());
    press(engine, "2 inv log");
    EXPECT_EQ(engine.Display(), "100.0000");
    EXPECT_FALSE(engine.Inverse());
}

TEST_F(CalcEngine, Constants)
{
    struct ConstantCase {
        const char* key;
        Extended value;
    };
    const ConstantCase rows[] = {
        {"pi", 0xc.90fdaa22168c235p-2L},      // the extended value nearest pi
        {"e", 0xa.df85458a2bb4a9bp-2L},       // nearest e
        {"euler", 0x9.3c467e37db0c7a5p-4L},   // nearest Euler's gamma
        {"golden", 0x9.e3779b97f4a7c16p-4L},  // nearest (sqrt 5 - 1) / 2
        {"c", 299792458},
        {"g", 9.80665L},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        // Each constant key must put the nearest extended value on display and write its shown
        // text as the tape's last line.
        press(engine, row.key);
        EXPECT_EQ(engine.Value(), row.value);
        EXPECT_EQ(engine.LastTapeLine(), engine.Display());
    }
}

TEST_F(CalcEngine, ConstantReplacesTheTypedNumber)
{
    // A constant replaces the typed 2 instead of multiplying it, so "2 pi =" gives pi alone.
    press(engine, "2 pi =");
    EXPECT_EQ(engine.Value(), pelbrook::Pi);
    press(engine, "2 * pi =");
    EXPECT_EQ(engine.Value(), 2 * pelbrook::Pi);
}

// Known bits give known values: 64 bits scaled by 2^-64, exact, and below 1 at the most.
TEST_F(CalcEngine, RandomValueScalesItsSixtyFourBits)
{
    const std::vector<std::uint64_t> bits = {0, 1ULL << 63, ~0ULL, 12345};
    std::size_t next = 0;
    // The source cycles through the list, and each value is the bits × 2⁻⁶⁴: 1 << 63 gives 0.5,
    // and ~0 (2⁶⁴ - 1) gives 1 - 2⁻⁶⁴, which is below 1 yet shown as "1.0000" at four places.
    // 12345 is 0x3039, so it gives 0x3039p-64, shown as "0.0000".
    engine.SetRandomSource([&] { return bits[next++ % bits.size()]; });
    Tape shown;
    std::vector<Extended> values;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        press(engine, "rnd");
        values.push_back(engine.Value());
        shown.push_back(engine.Display());
    }
    EXPECT_EQ(values, (std::vector<Extended>{0, 0.5L, 0xf.fffffffffffffffp-4L, 0x3039p-64L}));
    EXPECT_EQ(shown, (Tape{"0.0000", "0.5000", "1.0000", "0.0000"}));
}

// The real generator: every value in [0, 1), spread evenly over the tenths of the interval.
TEST_F(CalcEngine, RandomValuesSpreadOverTheUnitInterval)
{
    // With 2000 draws, each tenth expects about 200, and the bounds allow 120 to 280. The mean
    // must lie within 0.05 of 0.5.
    constexpr int Draws = 2000;
    std::array<int, 10> perTenth{};
    Extended sum = 0;
    for (int i = 0; i < Draws; ++i) {
        press(engine, "rnd");
        const Extended value = engine.Value();
        ASSERT_GE(value, 0);
        // Both ASSERTs stop the test before value * 10 is used as an index, so a value outside [0,
        // 1) can never index past the ten buckets.
        ASSERT_LT(value, 1);
        sum += value;
        ++perTenth[static_cast<std::size_t>(value * 10)];
    }
    EXPECT_NEAR(static_cast<double>(sum / Draws), 0.5, 0.05);
    for (const int count : perTenth)
        EXPECT_TRUE(count > 120 && count < 280) << count << " of " << Draws << " in one tenth";
}

TEST_F(CalcEngine, Memory)
{
    int changes = 0;
    // Counting the events: the two M+ make 2, M- makes 3, MC 4 and SetMemory 5; MR fires none.
    engine.OnMemoryChange = [&](IQelCalcEngine&) { ++changes; };
    press(engine, "5 M+ 3 M+ MR");
    EXPECT_EQ(engine.Display(), "8.0000");
    EXPECT_EQ(engine.Memory(), 8);
    EXPECT_EQ(changes, 2);  // recall changes nothing
    press(engine, "2 M-");
    EXPECT_EQ(engine.Memory(), 6);
    EXPECT_EQ(engine.MemoryText(), "6.0000");
    press(engine, "MC");
    EXPECT_EQ(engine.Memory(), 0);
    engine.SetMemory(12.5L);
    EXPECT_EQ(engine.MemoryText(), "12.5000");
    EXPECT_EQ(changes, 5);
}

TEST_F(CalcEngine, MemoryAddCompletesThePendingCalculation)
{
    // M+ first completes the pending 2 + 3, then adds the 5 to memory and shows it.
    press(engine, "2 + 3 M+");
    EXPECT_EQ(engine.Memory(), 5);
    EXPECT_EQ(engine.Display(), "5.0000");
}

TEST_F(CalcEngine, MemoryOnTape)
{
    engine.SetMemoryOnTape(true);
    // With the option on, each memory key is followed by a "[M: value ]" line showing the memory
    // after that key.
    press(engine, "5 M+ MC");
    EXPECT_EQ(tapeOf(engine), (Tape{"5.0000", "M+", "[M: 5.0000 ]", "MC", "[M: 0.0000 ]"}));
}

TEST_F(CalcEngine, MemoryOverflowIsAnErrorAndKeepsTheMemory)
{
    // 1E4932 + 1E4932 exceeds the largest extended value (about 1.19E4932), so M+ reports an
    // overflow and the memory keeps its old value.
    engine.SetMemory(1E4932L);
    press(engine, "1 E 4932 M+");
    EXPECT_EQ(engine.Display(), "Error!");
    EXPECT_EQ(engine.LastError(), "Floating point overflow");
    EXPECT_EQ(engine.Memory(), 1E4932L);
}

TEST_F(CalcEngine, AngleModes)
{
    int changes = 0;
    // Setting the mode the engine already has fires no event.
    engine.OnAngleModeChange = [&](IQelCalcEngine&) { ++changes; };
    engine.SetAngleMode(TQelAngleMode::eamRadians);
    EXPECT_EQ(changes, 0);  // unchanged, no event

    Tape texts;
    // Without grads, cycling alternates between degrees and radians.
    for (int i = 0; i < 3; ++i) {
        engine.CycleAngleMode();
        texts.push_back(engine.AngleModeText());
    }
    EXPECT_EQ(texts, (Tape{"deg", "rad", "deg"}));

    engine.SetAllowGrads(true);
    texts.clear();
    // With grads allowed, the order from degrees is rad, gra, deg. There are six events, one per
    // cycle, and each cycle also writes the mode's text to the tape.
    for (int i = 0; i < 3; ++i) {
        engine.CycleAngleMode();
        texts.push_back(engine.AngleModeText());
    }
    EXPECT_EQ(texts, (Tape{"rad", "gra", "deg"}));
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(engine.LastTapeLine(), "deg");
}

TEST_F(CalcEngine, UnknownAngleModeReadsAsDegrees)
{
    // 7 is none of the listed modes, yet it reads as "deg" in text and in use, so sin 90 gives 1.
    engine.SetAngleMode(static_cast<TQelAngleMode>(7));
    EXPECT_EQ(engine.AngleModeText(), "deg");
    press(engine, "90 sin");
    EXPECT_EQ(engine.Display(), "1.0000");
}

// FormatValue under one group of settings.
struct FormatCase {
    const char* name;
    void (*setup)(TQelCalcEngine&);
    Extended value;
    const char* text;
};

void noSetup(TQelCalcEngine&) {}
void trimmed(TQelCalcEngine& engine)
{
    engine.SetTrimTrailingZeroes(true);
}
void ungrouped(TQelCalcEngine& engine)
{
    engine.SetShowThousandsSeparators(false);
}
void lakh(TQelCalcEngine& engine)
{
    engine.SetLakhFormatting(true);
}
void scientific(TQelCalcEngine& engine)
{
    engine.SetSciNotation(true);
}
void autoRange(TQelCalcEngine& engine)
{
    engine.SetSciNotation(true);
    engine.SetSciAutoRange(true);
}
void autoRangeOnly(TQelCalcEngine& engine)
{
    engine.SetSciAutoRange(true);
}
void eighteenPlaces(TQelCalcEngine& engine)
{
    engine.SetDecimalPlaces(18);
}
void lakhWholeNumbers(TQelCalcEngine& engine)
{
    engine.SetLakhFormatting(true);
    engine.SetDecimalPlaces(0);
}
void eightCharacters(TQelCalcEngine& engine)
{
    engine.SetMaxDisplayLength(8);
}
void sixCharacters(TQelCalcEngine& engine)
{
    engine.SetMaxDisplayLength(6);
}
void scientificInEight(TQelCalcEngine& engine)
{
    engine.SetSciNotation(true);
    engine.SetMaxDisplayLength(8);
}

TEST_F(CalcEngine, FormatValue)
{
    // The default cut is 26 characters: "123,456,789.12345678900000" is 11 + 1 + 14 = 26, so 4 of
    // the 18 decimals go. Integer digits are never cut, so the lakh row runs to 27 characters. A
    // cut that would end on a bare point drops the point ("1,234"). Auto range goes scientific
    // from the high limit 1,000,000 inclusive and below 0.0001, leaves zero fixed, and does
    // nothing unless scientific notation is also on.
    const FormatCase rows[] = {
        {"four places, half up", noSetup, 3.14159L, "3.1416"},
        {"grouped", noSetup, -1234567.5L, "-1,234,567.5000"},
        {"trailing zeros trimmed", trimmed, 12.5L, "12.5"},
        {"ungrouped", ungrouped, 1234567.5L, "1234567.5000"},
        {"lakh grouping", lakh, 1234567, "12,34,567.0000"},
        {"exponent notation", scientific, 1234.5L, "1.2345E+3"},
        {"auto range: inside stays fixed", autoRange, 1234.5L, "1,234.5000"},
        {"auto range: zero stays fixed", autoRange, 0, "0.0000"},
        {"auto range: above the range", autoRange, 1E7L, "1.0000E+7"},
        {"auto range: the high limit itself", autoRange, 1000000, "1.0000E+6"},
        {"auto range: below the range", autoRange, 0.00001L, "1.0000E-5"},
        {"auto range alone changes nothing", autoRangeOnly, 1E7L, "10,000,000.0000"},
        {"cut to 26 characters", eighteenPlaces, 123456789.123456789L, "123,456,789.12345678900000"},
        {"integer digits are never cut", lakhWholeNumbers, -123456789012345678.0L, "-1,23,45,67,89,01,23,45,678"},
        {"cut within the fraction", eightCharacters, 1234.5678L, "1,234.56"},
        {"no bare separator after a cut", sixCharacters, 1234.5678L, "1,234"},
        {"whole number longer than the limit", sixCharacters, 1234567, "1,234,567"},
        {"exponent kept when cut", scientificInEight, 1234.5L, "1.234E+3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TQelCalcEngine formatter;
        row.setup(formatter);
        EXPECT_EQ(formatter.FormatValue(row.value), row.text);
    }
}

// Whatever lacks its operand ends as any other error: one event, cleared state, the message.
struct MissingOperandCase {
    const char* name;
    void (*setup)(TQelCalcEngine&);
    const char* keys;
};

void prefixed(TQelCalcEngine& engine)
{
    engine.SetPrefixFunctions(true);
}
void percentLeftStacked(TQelCalcEngine& engine)
{
    // "5 %" with binary percent leaves a percent operator stacked and waiting for its right
    // operand. Switching to immediate percent afterwards must still let "=" take the
    // missing-operand error path.
    press(engine, "5 %");
    engine.SetBinaryPercent(false);
}

TEST_F(CalcEngine, MissingOperandTakesTheErrorPath)
{
    const MissingOperandCase rows[] = {
        {"binary operator", noSetup, "7 + 2 * ="},
        {"power", noSetup, "2 x^y ="},
        {"prefix function", prefixed, "3 + sin ="},
        {"percent stacked before it turned immediate", percentLeftStacked, "="},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TQelCalcEngine calculator;
        int errors = 0;
        calculator.OnError = [&](IQelCalcEngine&) { ++errors; };
        row.setup(calculator);
        press(calculator, row.keys);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(calculator.Display(), "Error!");
        EXPECT_EQ(calculator.LastError(), "Invalid Equation");
        // Every row ends with the same three tape lines, whatever was written before the error.
        EXPECT_EQ(tapeOf(calculator), (Tape{"- - - - ERROR - - - -", "=", "Error!"}));
        EXPECT_EQ(calculator.Value(), 0);
    }
}

// Typed numbers: whole numbers within 64 bits are read without the general parser, so
// both sides of that limit, and the signs, must read exactly as the parser reads them.
struct TypedNumberCase {
    const char* name;
    const char* keys;
    Extended value;
};

TEST_F(CalcEngine, TypedNumbersReadExactly)
{
    // 18446744073709551615 is 2⁶⁴ - 1, the largest value a 64-bit whole number holds, and it is
    // exact in the 64-bit mantissa; one past it must go through the general parser. The third row
    // has more digits than the mantissa holds, so it must round exactly as the literal does.
    const TypedNumberCase rows[] = {
        {"small whole number", "12", 12},
        {"leading zeros", "0 0 7", 7},
        {"negative", "- 1 2", -12},
        {"negative zero", "- 0", -0.0L},
        {"largest 64-bit whole number", "18446744073709551615", 18446744073709551615.0L},
        {"one past it", "18446744073709551616", 18446744073709551616.0L},
        {"rounded beyond 64 bits", "123456789012345678901", 123456789012345678901.0L},
        {"typed plus", "( + 5", 5},
        {"with a thousands separator", "1,000", 1000},
        {"with decimals", "2.5", 2.5L},
        {"with an exponent", "3 E 2", 300},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TQelCalcEngine calculator;
        press(calculator, row.keys);
        EXPECT_EQ(calculator.Value(), row.value);
        // EXPECT_EQ cannot tell -0 from 0, so the sign bit is checked on its own; "- 0" must stay
        // negative.
        EXPECT_EQ(std::signbit(calculator.Value()), std::signbit(row.value));
        // "=" must leave the value unchanged, whichever path read it.
        press(calculator, "=");
        EXPECT_EQ(calculator.Value(), row.value);
    }
}

TEST_F(CalcEngine, DecimalPlacesReformatTheDisplay)
{
    int changes = 0;
    engine.OnDecimalsChange = [&](IQelCalcEngine&) { ++changes; };
    press(engine, "3.14159 =");
    // SetDecimalPlaces reformats a shown result from its value, so 3.14159 becomes "3.14"; setting
    // the same count again fires no event.
    engine.SetDecimalPlaces(2);
    EXPECT_EQ(engine.Display(), "3.14");
    engine.SetDecimalPlaces(2);
    EXPECT_EQ(changes, 1);
}

TEST_F(CalcEngine, DecimalPlacesWhileTypingKeepTheEntry)
{
    press(engine, "3.14159");
    // While typing, the display is cut to two places but the entry keeps every typed digit, so the
    // next digit shows all of them again.
    engine.SetDecimalPlaces(2);
    EXPECT_EQ(engine.Display(), "3.14");
    press(engine, "2");
    EXPECT_EQ(engine.Display(), "3.141592");
}

struct TapeCase {
    const char* name;
    bool sameLine;
    const char* keys;
    Tape tape;
};

TEST_F(CalcEngine, Tape)
{
    // With operators on the value's line, a held operator joins the next value's line, and several
    // held ones join together ("/ ( 3.0000"). "0 gamma" is a pole, so the error marker comes first
    // and the name after it; a constant writes only its value, and MR only its name.
    const TapeCase rows[] = {
        {"one line per key", false, "5 + 3 =", {"5.0000", "+", "3.0000", "=", "8.0000"}},
        {"operators on the value's line", true, "5 + 3 =", {"5.0000", "+ 3.0000", "= 8.0000"}},
        {"power and brackets",
         false,
         "2 x^y ( 1 + 2 ) =",
         {"2.0000", "x ^ y", "(", "1.0000", "+", "2.0000", ")", "=", "8.0000"}},
        {"operators held for one line join, none is lost",
         true,
         "2 / ( 3 + 5 ) =",
         {"2.0000", "/ ( 3.0000", "+ 5.0000", ")", "= 0.2500"}},
        {"root", false, "8 inv x^y 3", {"8.0000", "x ^ 1/y"}},
        {"change sign of a result", false, "5 = +/-", {"5.0000", "=", "5.0000", "+/-"}},
        {"function after its argument", false, "4 sqrt", {"4.0000", "sqrt"}},
        {"name follows the result", false, "4 +/- abs", {"-4.0000", "abs"}},
        {"name follows even an error", false, "0 gamma", {"- - - - ERROR - - - -", "gamma"}},
        {"round with places", false, "2.5 round1", {"2.5000", "round 1"}},
        {"square and reciprocal", false, "2 x^2 1/x", {"2.0000", "x^2", "1/x"}},
        {"constant", false, "pi", {"3.1416"}},
        {"memory recall", false, "MR", {"MR"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TQelCalcEngine calculator;
        calculator.SetOperatorSameLine(row.sameLine);
        press(calculator, row.keys);
        EXPECT_EQ(tapeOf(calculator), row.tape);
    }
}

TEST_F(CalcEngine, ImmediatePercentOnTape)
{
    engine.SetBinaryPercent(false);
    // An immediate percent writes the typed 10 as typed, not formatted, then "%"; with operators
    // on the same line the two join as "+ 10%".
    press(engine, "200 + 10 % =");
    EXPECT_EQ(tapeOf(engine), (Tape{"200.0000", "+", "10", "%", "=", "220.0000"}));

    TQelCalcEngine sameLine;
    sameLine.SetBinaryPercent(false);
    sameLine.SetOperatorSameLine(true);
    press(sameLine, "200 + 10 % =");
    EXPECT_EQ(tapeOf(sameLine), (Tape{"200.0000", "+ 10%", "= 220.0000"}));
}

TEST_F(CalcEngine, TapeReading)
{
    int changes = 0;
    engine.OnTapeChange = [&](IQelCalcEngine&) { ++changes; };
    EXPECT_EQ(engine.NextTapeLine(), "");
    EXPECT_EQ(engine.LastTapeLine(), "");
    press(engine, "1 + 2 =");
    engine.TapeSeparator();
    // "1 + 2 =" writes five lines and the separator a sixth, and OnTapeChange fires for each.
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(engine.TapeCount(), 6);
    EXPECT_EQ(engine.LastTapeLine(), "- - - - - - - - - - -");

    Tape read;
    // NextTapeLine returns "" past the end, which ends the loop; it reads the whole tape only
    // because no line here is empty.
    for (std::string line = engine.NextTapeLine(); !line.empty(); line = engine.NextTapeLine())
        read.push_back(line);
    EXPECT_EQ(read, tapeOf(engine));
    EXPECT_EQ(engine.TapeCursor(), 5);

    engine.ResetTapeCursor();
    EXPECT_EQ(engine.NextTapeLine(), "1.0000");
    // An index outside 0 to TapeCount() - 1 reads as "".
    EXPECT_EQ(engine.TapeLine(6), "");
    EXPECT_EQ(engine.TapeLine(-1), "");
    // A negative cursor is clamped to -1; a cursor past the end leaves NextTapeLine returning "".
    engine.SetTapeCursor(-40);
    EXPECT_EQ(engine.TapeCursor(), -1);
    engine.SetTapeCursor(40);
    EXPECT_EQ(engine.NextTapeLine(), "");

    engine.ClearTape();
    EXPECT_EQ(engine.TapeCount(), 0);
    EXPECT_EQ(engine.TapeCursor(), -1);
}

TEST_F(CalcEngine, AllClearEmptiesEverythingButMemory)
{
    engine.SetMemory(3);
    // The script leaves an error message, tape lines, a pending "+" and an open bracket for AC to
    // clear, while the memory set above must survive.
    press(engine, "1 / 0 = 2 + ( 3 AC");
    EXPECT_EQ(engine.Display(), "0");
    EXPECT_EQ(engine.LastError(), "");
    EXPECT_EQ(engine.TapeCount(), 0);
    EXPECT_EQ(engine.Memory(), 3);
    // A 4 with nothing pending shows just 4, which proves AC dropped the "+" and the bracket.
    press(engine, "4 =");  // no operand or bracket was left behind
    EXPECT_EQ(engine.Display(), "4.0000");
}

TEST_F(CalcEngine, DisplayEventFollowsEveryChange)
{
    Tape shown;
    engine.OnDisplayChange = [&](IQelCalcEngine& sender) { shown.push_back(sender.Display()); };
    press(engine, "1 2 + 3 =");
    // Five keys give five events: the "+" reformats 12 as a result, and "=" shows 15.
    EXPECT_EQ(shown, (Tape{"1", "12", "12.0000", "3", "15.0000"}));
}

TEST_F(CalcEngine, TapeEventSeesEachNewLine)
{
    Tape written;
    // Each OnTapeChange sees the line it was fired for as the tape's last line.
    engine.OnTapeChange = [&](IQelCalcEngine& sender) { written.push_back(sender.LastTapeLine()); };
    press(engine, "5 + 3 =");
    EXPECT_EQ(written, (Tape{"5.0000", "+", "3.0000", "=", "8.0000"}));
}

// Texts are read long after they were shown: they must keep the separators and switches
// of that moment, not take those of the moment they are read.
TEST_F(CalcEngine, ShownTextsKeepTheSeparatorsOfTheirMoment)
{
    {
        const SeparatorScope separators('.', ',');
        const TextSwitchScope switches(false, true);
        // Everything formatted here uses '.' for grouping, ',' for decimals and, under these
        // switches, a leading plus, and must keep them after both scopes end.
        press(engine, "1234 + 1 =");
    }
    EXPECT_EQ(engine.Display(), "+1.235,0000");
    EXPECT_EQ(tapeOf(engine), (Tape{"+1.234,0000", "+", "+1,0000", "=", "+1.235,0000"}));
}

TEST_F(CalcEngine, FormatChangesLeaveShownTextsAlone)
{
    press(engine, "1234.5 + 1 =");
    // Unlike SetDecimalPlaces, these two settings do not reformat the shown result or the tape;
    // only the next result, "1236.5", is ungrouped and trimmed.
    engine.SetShowThousandsSeparators(false);
    engine.SetTrimTrailingZeroes(true);
    EXPECT_EQ(engine.Display(), "1,235.5000");
    press(engine, "+ 1 =");
    EXPECT_EQ(engine.Display(), "1236.5");
    EXPECT_EQ(tapeOf(engine), (Tape{"1,234.5000", "+", "1.0000", "=", "1,235.5000", "+", "1", "=", "1236.5"}));
}

TEST_F(CalcEngine, BlankZeroShownEarlierStaysBlank)
{
    {
        const TextSwitchScope switches(true, false);
        // Under these switches zero is shown blank, so the display and both value lines of the
        // tape are empty, and they stay empty after the scope ends.
        press(engine, "0 =");
    }
    EXPECT_EQ(engine.Display(), "");
    EXPECT_EQ(tapeOf(engine), (Tape{"", "=", ""}));
}

TEST_F(CalcEngine, SharedThroughTheInterface)
{
    const std::shared_ptr<IQelCalcEngine> shared = std::make_shared<TQelCalcEngine>();
    // press takes the interface, so the engine is driven only through IQelCalcEngine here.
    press(*shared, "6 * 7 =");
    EXPECT_EQ(shared->Value(), 42);
}

// Deep nesting must not run out of anything: the stacks grow as needed.
TEST_F(CalcEngine, DeepBrackets)
{
    constexpr int Depth = 10000;
    // Each of the 10000 "+ 1 )" adds 1 and closes one level, so the total is 1 + 10000 = 10001.
    for (int i = 0; i < Depth; ++i)
        engine.LeftBracket();
    press(engine, "1");
    for (int i = 0; i < Depth; ++i)
        press(engine, "+ 1 )");
    press(engine, "=");
    EXPECT_EQ(engine.Value(), Depth + 1);
}

}  // namespace
}  // namespace pelbrook
