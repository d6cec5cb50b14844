// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Runs the built pelbrook-convert as a user would, through the shell.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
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

// Runs a shell script in which $PROGRAM is the built converter, $IN a file holding the
// input and $ERR the file that should receive its standard error. The C locale fixes the
// separators: "," for thousands, "." for decimals. $XDG_CONFIG_HOME is an empty folder of
// the run's own, so that no user's own units file takes part.
ProgramRun RunScript(const std::string& script, const std::string& input = "")
{
    // Named after the process: CTest may run several of these tests at once.
    const std::string stem = ::testing::TempDir() + "pelbrook_cli_" + std::to_string(getpid());
    const std::string in = stem + "_in.txt";
    const std::string err = stem + "_err.txt";
    const std::string config = stem + "_config";
    std::ofstream(in) << input;
    std::filesystem::create_directory(config);
    const std::string command = "export LC_ALL=C PROGRAM=" PELBROOK_CONVERT_PATH " IN=" + in + " ERR=" + err
        + " XDG_CONFIG_HOME=" + config + "; " + script;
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
    std::filesystem::remove_all(config);
    return run;
}

// `redirect` comes after the redirections of the input and of standard error, so it may replace them.
ProgramRun RunProgram(const std::string& args, const std::string& input = "", const std::string& redirect = "")
{
    return RunScript("\"$PROGRAM\" " + args + " <\"$IN\" 2>\"$ERR\" " + redirect, input);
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
    {"a diamond point is a hundredth of a carat", "--exact -c Mass 1 Points Carats", "0.01\n", 0},
    {"version", "--version", "pelbrook-convert (Pelbrook v7.4.0)\n", 0},
    {"default form", "3 ft m", "0.9144\n", 0},
    {"decimals and grouping", "--decimals 2 --group 1234.5 km m", "1,234,500.00\n", 0},
    {"lakh grouping", "--lakh --decimals 0 1234567 m m", "12,34,567\n", 0},
    {"significant figures", "--sig 4 5 'Admiralty Miles' 'Astronomical Units'", "6.194E-8\n", 0},
    {"significant figures keep their zeros", "--sig 6 --group 1 mi ft", "5,280.00\n", 0},
    {"a 19th figure", "--sig 19 --eval 1/3", "0.3333333333333333333\n", 0},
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
    EXPECT_NE(RunProgram("1 gal L").err.find("Gallons (UK) [Volume], Gallons (US) [Volume]"), std::string::npos);
}

// A units file for the runs of a test, removed with it.
class UnitsFile {
public:
    explicit UnitsFile(const std::string& text)
        : m_path(::testing::TempDir() + "pelbrook_cli_units_" + std::to_string(getpid()) + ".cfg")
    {
        std::ofstream(m_path) << text;
    }
    ~UnitsFile() { std::remove(m_path.c_str()); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

TEST(CommandLine, OwnUnitsFromAFile)
{
    const UnitsFile units("[Unit 1]\nCategory=eucDistance\nName=Smoots (mine)\nUS Name=Smoots (my own)\nSymbol=smt\n"
                          "Amount=67\nDefined By=edtInches\n\n"
                          "[Unit 2]\nCategory=eucDistance\nName=Double Smoots\nAmount=2\nDefined By=Smoots (mine)\n\n"
                          "[Unit 3]\nCategory=eucMass\nName=Broken\nAmount=0\nDefined By=emtPounds\n");
    const std::string problem =
        "pelbrook-convert: " + units.path() + ": [Unit 3] skipped: The amount '0' must be above zero.\n";
    const struct {
        const char* name;
        const char* args;
        const char* input;
        const char* filter;
        const char* out;
    } cases[] = {
        {"by name", "1 'Double Smoots' in", "", "", "134\n"},
        {"by symbol, to another own unit", "3 smt 'double smoots'", "", "", "1.5\n"},
        {"the chain", "--chain 1 'Double Smoots' m", "", "", "3.4036\nDouble Smoots → Metres: × 2 × 67 × 0.0254\n"},
        {"US names", "--us --chain 1 'smoots (my own)' meters", "", "",
         "1.7018\nSmoots (my own) → Meters: × 67 × 0.0254\n"},
        {"a batch", "-", "1\tsmt\tin\n2\tDouble Smoots\tSmoots (mine)\n1\tBroken\tkg\n", "",
         "67\n4\nerror: unknown unit 'Broken'\n"},
        {"listed", "--list Distance", "", "| tail -n 2",
         " 68  (own)                            Smoots (mine)\n 69  (own)                            Double Smoots\n"},
        {"counted", "--list", "", "| grep '^Distance'", "Distance          70  Distance (Length)\n"},
        {"among every unit", "--all 1 smt", "", "| grep Smoots", "Double Smoots\t0.5\nSmoots\t1\nSmoots (mine)\t1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunProgram("--units '" + units.path() + "' " + c.args, c.input, c.filter);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, problem);
    }
    // Bit for bit what the built-in twin gives.
    EXPECT_EQ(RunProgram("--units '" + units.path() + "' --exact 1 smt m").out, RunProgram("--exact 1 Smoots m").out);
}

TEST(CommandLine, TheUsersOwnUnitsFileIsReadWhenThere)
{
    const std::string ownFile = "\"$XDG_CONFIG_HOME/Pelbrook/$(id -un)-units.cfg\"";
    const std::string write = "mkdir \"$XDG_CONFIG_HOME/Pelbrook\" && printf '[Unit 1]\\nCategory=eucDistance\\nName="
                              "Smoots (mine)\\nAmount=67\\nDefined By=edtInches\\n' >"
        + ownFile + " && ";
    const ProgramRun mine = RunScript(write + "\"$PROGRAM\" 1 'smoots (mine)' in 2>\"$ERR\"");
    EXPECT_EQ(mine.out, "67\n");
    EXPECT_EQ(mine.err, "");

    const ProgramRun other =
        RunScript(write + "\"$PROGRAM\" --units /nonexistent/units.cfg 1 'smoots (mine)' in 2>\"$ERR\"");
    EXPECT_EQ(other.status, 2);
    EXPECT_EQ(other.err,
              "pelbrook-convert: /nonexistent/units.cfg: no such file; no own units were read\n"
              "pelbrook-convert: unknown unit 'smoots (mine)'\n");

    const ProgramRun folder =
        RunScript("mkdir -p " + ownFile + " && \"$PROGRAM\" 1 m cm 2>\"$ERR\"; echo $? && ls -d " + ownFile);
    EXPECT_EQ(folder.out.substr(0, 6), "100\n0\n");
    EXPECT_NE(folder.err.find("-units.cfg is a folder; no own units were read from it.\n"), std::string::npos)
        << folder.err;

    EXPECT_EQ(RunProgram("1 m cm").err, "");
}

TEST(CommandLine, EveryUnitInSignificantFigures)
{
    const ProgramRun run = RunProgram("--sig 4 --all 5 'Admiralty Miles'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Astronomical Units\t6.194E-8\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Metres\t9266\n"), std::string::npos) << run.out;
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
    const std::string input = "1\tmi\tkm\n"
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
    EXPECT_EQ(fromDash.status, 2);                   // the worst line decides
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

// Where the "From" field would silently read 0, the command line says why.
TEST(CommandLine, ValuesThatCannotBeReadAreRefused)
{
    struct Case {
        const char* args;
        const char* err;
    };
    const Case cases[] = {
        {"1e5000 m ft", "Floating point overflow"},
        {"-- -1e5000 m ft", "Floating point overflow"},
        {"1.19e4932 m ft", "Floating point overflow"},
        {"'(1e5000)' m ft", "Floating point overflow"},
        {"--eval 1e5000+1", "Floating point overflow"},
        {"--eval '2*1.2.3e5000'", "misplaced decimal separator in '1.2.3'"},
        {"1e-5000 m ft", "Floating point underflow"},
        {",,, m ft", "misplaced thousands separator in ',,,' (the decimal separator is '.')"},
        {"e5 m ft", "no number in 'e5'"},
        {". m ft", "no number in '.'"},
        {"'()' m ft", "no number in '()'"},
        {"'(' m ft", "no number in '('"},
        {"+ m ft", "no number in '+'"},
        {"- m ft", "no number in '-'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ProgramRun run = RunProgram(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("pelbrook-convert: ") + c.err + "\n");
    }
    // What does read stays as it was: a constant is a number.
    EXPECT_EQ(RunProgram("--decimals 3 --eval pi").out, "3.142\n");
    EXPECT_EQ(RunProgram("-", "1e5000\tm\tft\n1,5\tm\tft\n1\tm\tcm\n").out,
              "error: Floating point overflow\nerror: misplaced thousands separator in '1,5' (the decimal separator "
              "is '.')\n100\n");
}

constexpr const char* kNoSpace = "pelbrook-convert: write error: No space left on device\n";

TEST(CommandLine, AFailedWriteEndsTheRunWithAnError)
{
    std::string batch;
    while (batch.size() < (1u << 20))
        batch += "1\tmi\tkm\n";
    struct Case {
        const char* name;
        const char* args;
        std::string input;
        const char* redirect;
        const char* err;
    };
    const Case cases[] = {
        {"one result into a full disk", "1 m ft", "", ">/dev/full", kNoSpace},
        {"a listing into a full disk", "--list", "", ">/dev/full", kNoSpace},
        {"a batch into a full disk", "-", batch, ">/dev/full", kNoSpace},
        {"standard output closed", "1 m ft", "", ">&-", "pelbrook-convert: write error: Bad file descriptor\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunProgram(c.args, c.input, c.redirect);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.err);
    }
}

// With SIGPIPE ignored, the reader's going shows as a failed write, which ends the run.
TEST(CommandLine, ABatchStopsWhenItsReaderHasGone)
{
    std::string batch;
    while (batch.size() < 10u * (1u << 20))
        batch += "1\tmi\tkm\n";
    const ProgramRun run =
        RunScript("trap '' PIPE; exec 3>&1; "
                  "status=$( { { \"$PROGRAM\" - <\"$IN\" 2>\"$ERR\"; echo $? >&4; } | head -1 >&3; } 4>&1 ); "
                  "exit $status",
                  batch);
    EXPECT_EQ(run.out, "1.609344\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "pelbrook-convert: write error: Broken pipe\n");
}

TEST(CommandLine, AFailedReadIsAnErrorNotAnEmptyInput)
{
    const ProgramRun folder = RunProgram("-", "", "</");
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "pelbrook-convert: read error: Is a directory\n");
    const ProgramRun closed = RunProgram("-", "", "<&-");
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(closed.err, "pelbrook-convert: read error: Bad file descriptor\n");
}

// Whichever compiler built it, the From unit is looked at first.
TEST(CommandLine, TheFromUnitIsNamedFirst)
{
    EXPECT_EQ(RunProgram("x q z").err, "pelbrook-convert: unknown unit 'q'\n");
    EXPECT_EQ(RunProgram("-", "x\tq\tz\n").out, "error: unknown unit 'q'\n");
}

// A crafted line can neither repaint the terminal nor cut the message short.
TEST(CommandLine, EchoedTextIsEscaped)
{
    const std::string input = std::string("1\tm\x1b[2J\tft\n") + std::string("1\tm\0x\tft\n", 9) + "1\t\xff\xc3\tft\n";
    EXPECT_EQ(RunProgram("-", input).out,
              "error: unknown unit 'm\\x1b[2J'\n"
              "error: unknown unit 'm\\0x'\n"
              "error: unknown unit '\\xff\\xc3'\n");
    EXPECT_EQ(RunProgram("1 $(printf 'm\\033]0;owned\\007') ft").err,
              "pelbrook-convert: unknown unit 'm\\x1b]0;owned\\x07'\n");
}

#if defined(__SANITIZE_ADDRESS__)
#define PELBROOK_SKIP_MEMORY_LIMITS GTEST_SKIP() << "AddressSanitizer reserves more than any limit here"
#else
#define PELBROOK_SKIP_MEMORY_LIMITS static_cast<void>(0)
#endif

// A line of any length costs no more memory than the longest line that can be converted.
TEST(CommandLine, AHugeLineIsRefusedWithinALittleMemory)
{
    PELBROOK_SKIP_MEMORY_LIMITS;
    const std::string input = "1\tm\tft\n" + std::string(10u << 20, '7') + "\tm\tft\n2\tm\tcm\n";
    const ProgramRun run = RunScript("(ulimit -v 40000; exec \"$PROGRAM\" - <\"$IN\" 2>\"$ERR\")", input);
    EXPECT_EQ(run.out, "3.28083989501312336\nerror: line longer than 65534 characters\n200\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "");
}

// Where a line lies in the input, in one read or across two, does not change whether it
// is too long.
TEST(CommandLine, TheLineLimitHoldsWhereverTheLineLies)
{
    const std::string longest = std::string(65534 - 4, '1') + "\tm\tm";  // a number past the range
    for (const std::size_t offset : {std::size_t{0}, std::size_t{100}, std::size_t{40000}}) {
        SCOPED_TRACE(offset);
        const std::string before(offset, '\n');
        const ProgramRun fits = RunProgram("-", before + longest + "\n");
        EXPECT_TRUE(fits.out.ends_with("error: Floating point overflow\n"));
        const ProgramRun over = RunProgram("-", before + "1" + longest + "\n");
        EXPECT_TRUE(over.out.ends_with("error: line longer than 65534 characters\n"));
    }
}

// Under any memory limit the program either does its work, or says it ran out of memory;
// below the few megabytes the loader needs it cannot start at all, and just above them the
// C++ runtime lacks the reserve it raises exceptions from, so it stops the program itself.
// A batch allocates its buffers whatever the input; a listing needs too little to fail.
TEST(CommandLine, RunningOutOfMemoryIsReported)
{
    PELBROOK_SKIP_MEMORY_LIMITS;
    const std::string input = "1\tmi\tkm\n";
    const std::string full = RunProgram("-", input).out;
    int reported = 0;
    for (int kilobytes = 4000; kilobytes <= 16000; kilobytes += 40) {
        SCOPED_TRACE(kilobytes);
        const ProgramRun run =
            RunScript("(ulimit -v " + std::to_string(kilobytes) + "; exec \"$PROGRAM\" - <\"$IN\" 2>\"$ERR\")", input);
        // The dynamic loader ran out before the program started (shared libraries, TLS).
        if (run.status == 127)
            continue;
        if (run.err == "terminate called without an active exception\n")
            continue;
        if (run.status == 1) {
            EXPECT_EQ(run.err, "pelbrook-convert: out of memory\n");
            ++reported;
        } else {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, full);
        }
    }
    EXPECT_GT(reported, 0) << "no limit made an allocation fail";
}

}  // namespace
