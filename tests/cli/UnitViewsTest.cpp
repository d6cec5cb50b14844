// Pelbrook unit conversion utility. Licensed under the MIT licence.
// --chain, --all and --feet-inches, run in process.
#include "cli/Cli.h"

#include "numtext/QelkitConvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace pelbrook {
namespace {

// Exit status and everything runCli wrote to its output and error streams.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Rewinds a file that has been written through, reads every byte up to EOF and closes it, so the
// caller must not touch the file afterwards.
std::string ReadBack(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

// args is taken by value because argv points into its strings, which must stay alive until runCli
// returns.
CliRun RunCli(std::vector<std::string> args)
{
    // No user's own units file takes part: the configuration folder is one that is not there.
    ::setenv("XDG_CONFIG_HOME", (::testing::TempDir() + "pelbrook-no-config").c_str(), 1);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    // Input stays empty, so any read from it sees EOF at once; output and error go to temporary
    // files that are read back after the run.
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = runCli(argv, in, out, err, true);
    std::fclose(in);
    return {status, ReadBack(out), ReadBack(err)};
}

TEST(UnitViews, ChainFollowsTheResult)
{
    // With --chain, the result line is followed by the steps from the source unit to the target
    // unit. For example, 3 ft gives 3 × 12 × 0.0254 = 0.9144 m, and the reverse direction divides
    // in the reverse order.
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"--chain", "3", "ft", "m"}, "0.9144\nFeet → Metres: × 12 × 0.0254\n"},
        {{"--chain", "1", "m", "ft"}, "3.28083989501312336\nMetres → Feet: ÷ 0.0254 ÷ 12\n"},
        {{"--chain", "212", "degF", "degC"}, "100\nFahrenheit → Celsius: (x − 32) × 5 ÷ 9\n"},
        {{"--chain", "5", "L/100km", "km/L"}, "20\nLitres per 100 Kilometres → Kilometres per Litre: 100 ÷ x\n"},
        {{"--us", "--chain", "1", "km", "m"}, "1000\nKilometers → Meters: × 1000\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(UnitViews, AllUnitsOfThreeFeet)
{
    const CliRun run = RunCli({"--all", "3", "ft"});
    EXPECT_EQ(run.status, 0) << run.err;
    // --all prints one line per Distance unit, 68 lines in all, each a unit name, a tab and the
    // value; the first line is Admiralty Miles.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 68);
    EXPECT_NE(run.out.find("\nMetres\t0.9144\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nInches\t36\n"), std::string::npos);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Admiralty Miles\t0.000493421052631579");
}

TEST(UnitViews, AllUnitsShowRefusalsInTheirLineAndFail)
{
    // -- ends the options, so -300 is read as a value. A refusal stays in its unit's line on
    // stdout, stderr stays empty and the status is 1.
    const CliRun run = RunCli({"--all", "--decimals", "2", "--", "-300", "degC"});
    EXPECT_EQ(run.status, 1) << "a refused line is a refusal";
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Celsius\terror: Temperature cannot be below -273.15 C\n"), std::string::npos);
    EXPECT_NE(run.out.find("Kelvin\terror: Temperature cannot be below -273.15 C\n"), std::string::npos);
}

TEST(UnitViews, FeetInchesFollowTheResult)
{
    // The second line gives feet, whole inches and a fraction, with the denominator 16 unless set
    // otherwise, then the signed rounding error in inches if any. For example, 1.2 m is 47.2441
    // in, which is 3 ft 11.2441 in. The nearest sixteenth is 4/16, shown reduced as ¼, so the
    // error is 0.25 − 0.2441 = +0.0059. With 64, 0.8504 in becomes 54/64, shown as 27/32, which is
    // −0.0066 off. An exact fraction gets no error.
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"--feet-inches", "1.2", "m", "ft"}, "3.93700787401574803\n3′ 11 ¼″ (+0.0059″)\n"},
        {{"--feet-inches", "1.19", "m", "in"}, "46.8503937007874016\n3′ 10 ⅞″ (+0.025″)\n"},
        {{"--feet-inches", "--denominator", "64", "1.19", "m", "in"}, "46.8503937007874016\n3′ 10 ²⁷⁄₃₂″ (−0.0066″)\n"},
        {{"--feet-inches", "66.5", "in", "yd"}, "1.84722222222222222\n5′ 6 ½″\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

// Scripts get one form of number whatever separators the process had: "." for decimals,
// "," between groups of three; --lakh reads lakh groups too. Lengths in feet and inches
// read from Feet and Inches; tiny results keep their digits in the exponent form.
TEST(UnitViews, NumbersInTheOneFormScriptsRelyOn)
{
    // The process separators are '.' between groups and ',' before decimals, and command-line
    // numbers must ignore them.
    const SeparatorScope german('.', ',');
    const struct {
        std::vector<std::string> args;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"1.5", "m", "cm"}, 0, "150\n", ""},
        {{"--eval", "0.25*4"}, 0, "1\n", ""},
        {{"--group", "1,234.5", "m", "cm"}, 0, "123,450\n", ""},
        {{"--lakh", "12,34,567", "m", "m"}, 0, "12,34,567\n", ""},
        {{"1,5", "m", "cm"}, 1, "", "misplaced thousands separator in '1,5' (the decimal separator is '.')"},
        {{"1.2.3", "m", "cm"}, 1, "", "misplaced decimal separator in '1.2.3'"},
        {{"12,34,567", "m", "m"}, 1, "", "misplaced thousands separator in '12,34,567' (the decimal separator is '.')"},
        {{"2 3", "m", "cm"}, 1, "", "blank between digits in '2 3'"},
        {{"12\n34", "m", "cm"}, 1, "", "blank between digits in '12\\x0a34'"},
        {{"5e", "m", "cm"}, 1, "", "incomplete exponent in '5e'"},
        {{"1e-5000", "m", "cm"}, 1, "", "Floating point underflow"},
        {{"0x10", "m", "cm"}, 1, "", "unknown word '0x10'"},
        {{"1_000", "m", "cm"}, 1, "", "unknown word '1_000'"},
        {{"\u22125", "m", "cm"}, 0, "-500\n", ""},
        {{"1\u202f234", "m", "m"}, 1, "", "blank between digits in '1\u202f234'"},
        {{"1e-20", "m", "km"}, 0, "1E-23\n", ""},
        {{"--eval", "1e-30"}, 0, "1E-30\n", ""},
        {{"--eval", "1/3e20"}, 0, "3.33333333333333333E-21\n", ""},
        {{"--decimals", "2", "1e-20", "m", "km"}, 0, "0.00\n", ""},
        {{"3'11\"", "ft", "in"}, 0, "47\n", ""},
        {{"3\u2032 11 \u00bc\u2033", "ft", "in"}, 0, "47.25\n", ""},
        {{"--all", "3'", "ft"}, 0, nullptr, ""},
        {{"--feet-inches", "\u22122\u2032 6 \u215c\u2033", "ft", "in"},
         0,
         "-30.375\n\u22122\u2032 6 \u215c\u2033\n",
         ""},
        {{"3'11\"", "m", "cm"}, 1, "", "unknown word '3'11\"'"},
    };
    // Each case holds the arguments, the exit status, the expected stdout (nullptr skips that
    // check) and the message on stderr (empty means nothing).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status);
        if (c.out) {
            EXPECT_EQ(run.out, c.out);
        }
        // A non-empty message is expected once, after the program-name prefix and followed by a
        // newline.
        EXPECT_EQ(run.err, *c.err ? std::string("pelbrook-convert: ") + c.err + "\n" : "");
    }
}

TEST(UnitViews, MisusesAreUsageErrors)
{
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"--all", "3", "ft", "m"}, "pelbrook-convert: --all expects VALUE FROM (see --help)\n"},
        {{"--chain", "--list"}, "pelbrook-convert: --chain and --feet-inches go with VALUE FROM TO\n"},
        {{"--denominator", "8", "1", "m", "ft"}, "pelbrook-convert: --denominator needs 16, 32 or 64, not '8'\n"},
        {{"--feet-inches", "1", "kg", "lb"},
         "pelbrook-convert: cannot convert Kilograms [Mass] to Inches [Distance (Length)]\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        // Each misuse exits with status 2 and writes one line to stderr. The feet-inches view
        // converts to Inches, which a Mass unit cannot reach.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
    }
}

}  // namespace
}  // namespace pelbrook
