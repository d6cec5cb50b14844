// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Runs the built pelbrook-convert as a user would, through the shell.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct ProgramRun {
    std::string out;
    std::string err;
    int status;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The C locale fixes the separators: "," for thousands, "." for decimals.
ProgramRun RunProgram(const std::string& args, const std::string& input = "")
{
    // Named after the process: CTest may run several of these tests at once.
    const std::string stem = ::testing::TempDir() + "pelbrook_cli_" + std::to_string(getpid());
    const std::string in = stem + "_in.txt";
    const std::string err = stem + "_err.txt";
    std::ofstream(in) << input;
    const std::string command =
        "LC_ALL=C " PELBROOK_CONVERT_PATH " " + args + " <" + in + " 2>" + err;
    ProgramRun run{"", "", -1};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadFile(err);
    std::remove(in.c_str());
    std::remove(err.c_str());
    return run;
}

struct CommandCase {
    const char* name;
    const char* args;
    const char* out;
    int status;
};

const CommandCase kCommands[] = {
    {"3 feet exactly", "--exact 3 Feet Metres", "0.91439999999999999996\n", 0},
    {"3 feet by symbols", "--exact 3 ft m", "0.91439999999999999996\n", 0},
    {"default form", "3 ft m", "0.9144\n", 0},
    {"decimals and grouping", "--decimals 2 --group 1234.5 km m", "1,234,500.00\n", 0},
    {"lakh grouping", "--lakh --decimals 0 1234567 m m", "12,34,567\n", 0},
    {"negative value", "-- -40 degC degF", "-40\n", 0},
    {"bare temperature letters", "100 C F", "212\n", 0},
    {"expression as value", "'4+1/12' ft in", "49\n", 0},
    {"expression in degrees", "--degrees --eval 'sin(30)'", "0.5\n", 0},
    {"expression with output options", "--decimals 3 --eval '2^10'", "1024.000\n", 0},
    {"gamma of a whole number is exact", "--eval 'gamma(5)'", "24\n", 0},
    {"nested functions apply their own", "--eval 'exp(exp(2))'", "1618.1779919126535\n", 0},
    {"cos 90 degrees is 0", "--degrees --eval 'cos(90)'", "0\n", 0},
    {"tan 90 degrees is not defined", "--degrees --eval 'tan(90)'", "", 1},
    {"unknown word", "--eval 'foo(2)'", "", 1},
    {"calculator error", "--eval 1/0", "", 1},
    {"refused conversion", "-- -300 degC K", "", 1},
    {"unreadable value", "abc m ft", "", 1},
    {"unknown unit", "1 parsnips m", "", 2},
    {"ambiguous unit", "1 Points Points", "", 2},
    {"units of two categories", "1 m kg", "", 2},
    {"bad option", "--decimals 40 1 m ft", "", 2},
};

TEST(CommandLine, OutputsAndStatuses)
{
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunProgram(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err.empty(), c.status == 0) << run.err;
    }
}

TEST(CommandLine, MessagesNameTheFault)
{
    EXPECT_EQ(RunProgram("-- -300 degC K").err, "pelbrook-convert: Temperature cannot be below -273.15 C\n");
    EXPECT_EQ(RunProgram("--eval 'foo(2)'").err, "pelbrook-convert: unknown word 'foo'\n");
    EXPECT_EQ(RunProgram("--eval 1/0").err, "pelbrook-convert: Division by Zero\n");
    EXPECT_EQ(RunProgram("--degrees --eval 'tan(90)'").err, "pelbrook-convert: Not Defined for that Value\n");
    EXPECT_NE(RunProgram("1 Points Points").err.find("Points [Mass]"), std::string::npos);
    EXPECT_NE(RunProgram("1 gal L").err.find("Gallons (UK) [Volume], Gallons (US) [Volume]"),
              std::string::npos);
}

TEST(CommandLine, ListTotalsAllUnits)
{
    const ProgramRun run = RunProgram("--list");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Fuel Cons.         8  Fuel Consumption\n"), std::string::npos);
    EXPECT_TRUE(run.out.ends_with("Total            613\n")) << run.out;
    EXPECT_NE(RunProgram("--us --list Distance").out.find("  0  edtMetres"), std::string::npos);
    EXPECT_NE(RunProgram("--us --list Distance").out.find("Meters\n"), std::string::npos);
}

// One output line for every input line, whatever goes wrong on it.
TEST(CommandLine, BatchLinesStayAligned)
{
    const std::string input =
        "1\tmi\tkm\n"
        "abc\tm\tft\n"
        "2\tgal\tL\n"
        "\n"
        "-300\tdegC\tK\n"
        "3\tFeet\tMetres\r\n"
        "1\tm\n"
        "100\tcm\tm";
    const std::string expected =
        "1.609344\n"
        "error: unknown word 'abc'\n"
        "error: ambiguous unit 'gal', it may mean: Gallons (UK) [Volume], Gallons (US) [Volume]\n"
        "error: expected VALUE<TAB>FROM<TAB>TO\n"
        "error: Temperature cannot be below -273.15 C\n"
        "0.9144\n"
        "error: expected VALUE<TAB>FROM<TAB>TO\n"
        "1\n";
    const ProgramRun fromDash = RunProgram("-", input);
    EXPECT_EQ(fromDash.out, expected);
    EXPECT_EQ(fromDash.status, 2);  // the worst line decides
    EXPECT_EQ(RunProgram("", input).out, expected);  // a pipe without operands is a batch too
    EXPECT_EQ(RunProgram("--exact -", "3\tft\tm\n").out, "0.91439999999999999996\n");
}

// Several input chunks, so some lines are split between two reads.
TEST(CommandLine, LongBatchConvertsEveryLine)
{
    constexpr int kLines = 20000;
    std::string input;
    std::string expected;
    for (int i = 0; i < kLines; ++i) {
        input += std::to_string(i) + "\tkm\tm\n";
        expected += std::to_string(i * 1000) + "\n";
    }
    ASSERT_GT(input.size(), 2u << 16);
    const ProgramRun run = RunProgram("-", input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
}

}  // namespace
