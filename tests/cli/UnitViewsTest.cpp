// Pelbrook unit conversion utility. Licensed under the MIT licence.
// --chain, --all and --feet-inches, run in process.
#include "cli/Cli.h"

#include "numtext/QelkitConvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace pelbrook {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

std::string ReadBack(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

CliRun RunCli(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = runCli(argv, in, out, err, true);
    std::fclose(in);
    // The separators come from the locale; the C locale of the tests gives '.'.
    return {status, ReadBack(out), ReadBack(err)};
}

TEST(UnitViews, ChainFollowsTheResult)
{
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
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 68);
    EXPECT_NE(run.out.find("\nMetres\t0.9144\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nInches\t36\n"), std::string::npos);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Admiralty Miles\t0.000493421052631579");
}

TEST(UnitViews, AllUnitsShowRefusalsInTheirLine)
{
    const CliRun run = RunCli({"--all", "--decimals", "2", "-300", "degC"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Celsius\terror: Temperature cannot be below -273.15 C\n"), std::string::npos);
    EXPECT_NE(run.out.find("Kelvin\terror: Temperature cannot be below -273.15 C\n"), std::string::npos);
}

TEST(UnitViews, FeetInchesFollowTheResult)
{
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

TEST(UnitViews, MisusesAreUsageErrors)
{
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"--all", "3", "ft", "m"}, "pelbrook-convert: --all expects VALUE FROM (see --help)\n"},
        {{"--chain", "--list"}, "pelbrook-convert: --chain and --feet-inches go with VALUE FROM TO\n"},
        {{"--denominator", "8", "1", "m", "ft"}, "pelbrook-convert: --denominator needs 16, 32 or 64, not '8'\n"},
        {{"--feet-inches", "1", "kg", "lb"}, "pelbrook-convert: cannot convert Kilograms [Mass] to Inches [Distance (Length)]\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
    }
}

}  // namespace
}  // namespace pelbrook
