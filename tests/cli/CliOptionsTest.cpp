// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/CliOptions.h"

#include "cli/CliErrors.h"
#include "settings/SettingsTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace pelbrook {
namespace {

using Mode = CliOptions::Mode;

// Builds the argument list the parser takes from a brace list. `terminal` says whether standard
// input counts as a terminal, and it defaults to true so that a run without operands is not taken
// as a batch.
CliOptions Parse(std::initializer_list<std::string_view> args, bool terminal = true)
{
    const std::vector<std::string_view> list(args);
    return parseCommandLine(list, terminal);
}

TEST(CliOptions, ValueAndUnitsWithOutputOptions)
{
    // Options come before the three operands in any order. -c takes the category from the next
    // argument, while --group and --us take no value.
    const CliOptions o = Parse({"--decimals", "4", "--group", "-c", "Distance", "--us", "3", "ft", "m"});
    EXPECT_EQ(o.mode, Mode::Convert);
    EXPECT_EQ(o.operands, (std::vector<std::string>{"3", "ft", "m"}));
    EXPECT_EQ(o.format.decimals, 4);
    EXPECT_TRUE(o.format.group);
    EXPECT_EQ(o.category, "Distance");
    EXPECT_TRUE(o.usNames);
}

// A leading minus followed by a digit or a point is read as a value. After "--", even text such as
// "-x" is an operand.
TEST(CliOptions, NegativeValuesAreOperandsNotOptions)
{
    EXPECT_EQ(Parse({"-40", "degC", "degF"}).operands.front(), "-40");
    EXPECT_EQ(Parse({"-.5", "m", "ft"}).operands.front(), "-.5");
    EXPECT_EQ(Parse({"--", "-x", "m", "ft"}).operands.front(), "-x");
}

TEST(CliOptions, InlineValuesAndOptionalListCategory)
{
    // A value may follow its option after '=' as well as in the next argument. 0 lies inside the
    // --decimals range.
    EXPECT_EQ(Parse({"--decimals=0", "1", "m", "ft"}).format.decimals, 0);
    // 19 is the top of the --sig range, while 19 for --decimals is refused in UsageErrors.
    EXPECT_EQ(Parse({"--sig", "19", "1", "m", "ft"}).format.figures, 19);
    EXPECT_EQ(Parse({"--category=Fuel Cons.", "1", "KPL", "MPG (US)"}).category, "Fuel Cons.");
    // --list may take one category as its next argument. As the --us/--exact case shows, options
    // after --list are not taken as that category.
    EXPECT_EQ(Parse({"--list"}).mode, Mode::List);
    EXPECT_EQ(Parse({"--list"}).listCategory, "");
    EXPECT_EQ(Parse({"--list", "Mass"}).listCategory, "Mass");
    EXPECT_EQ(Parse({"--us", "--list", "--exact"}).listCategory, "");
    // A path given after '=' keeps its spaces. Without --units the field stays nullopt, not an
    // empty string.
    EXPECT_EQ(Parse({"--units", "mine.cfg", "1", "m", "ft"}).units, "mine.cfg");
    EXPECT_EQ(Parse({"--units=my units.cfg", "--list"}).units, "my units.cfg");
    EXPECT_EQ(Parse({"1", "m", "ft"}).units, std::nullopt);
}

TEST(CliOptions, BatchFromDashOrFromAPipe)
{
    // A lone "-" reads a batch from standard input. No operands with a non-terminal input also
    // gives a batch, but on a terminal it is a usage error.
    EXPECT_EQ(Parse({"-"}).mode, Mode::Batch);
    EXPECT_EQ(Parse({"--exact"}, false).mode, Mode::Batch);
    EXPECT_THROW(Parse({"--exact"}, true), UsageError);
    // --help wins even with a stray operand that would otherwise be refused.
    EXPECT_EQ(Parse({"--help", "junk"}).mode, Mode::Help);
    EXPECT_EQ(Parse({"--version"}).mode, Mode::Version);
}

TEST(CliOptions, UsageErrors)
{
    // Covers out-of-range, non-integer or missing option values, an unknown option, --exact or
    // --sig combined with another format option, an operand after a list category, and an empty or
    // missing units path.
    const std::initializer_list<std::string_view> bad[] = {
        {"1", "m"},              // too few operands
        {"1", "m", "ft", "in"},  // too many
        {"--decimals", "19", "1", "m", "ft"},
        {"--decimals", "-1", "1", "m", "ft"},
        {"--decimals", "2x", "1", "m", "ft"},
        {"--decimals"},  // value missing
        {"--frobnicate", "1", "m", "ft"},
        {"--exact", "--decimals", "2", "1", "m", "ft"},
        {"--sig", "0", "1", "m", "ft"},
        {"--sig", "20", "1", "m", "ft"},
        {"--sig", "4", "--decimals", "2", "1", "m", "ft"},
        {"--sig", "4", "--exact", "1", "m", "ft"},
        {"--list", "Mass", "extra"},
        {"--units", "", "1", "m", "ft"},
        {"--units=", "1", "m", "ft"},
        {"1", "m", "ft", "--units"},
    };
    // The streamed first argument names the failing case in the test's failure message.
    for (const auto& args : bad)
        EXPECT_THROW(Parse(args), UsageError) << *args.begin();
}

// Returns the UsageError text, or "no error" when parsing succeeds, so messages compare as
// strings. Other exceptions pass through.
std::string UsageMessage(std::initializer_list<std::string_view> args)
{
    try {
        Parse(args);
    } catch (const UsageError& e) {
        return e.what();
    }
    return "no error";
}

// Arguments are echoed with their control characters escaped.
TEST(CliOptions, EchoedArgumentsAreEscaped)
{
    // Each control byte, and a byte above 0x7f as at 106, is echoed as \x and two hex digits.
    EXPECT_EQ(UsageMessage({"--\x1b[2J"}), "unknown option --\\x1b[2J (see --help)");
    EXPECT_EQ(UsageMessage({"--decimals", "\x07", "1", "m", "ft"}),
              "--decimals needs a whole number from 0 to 18, not '\\x07'");
    // Text with a fraction is refused, and the message states the option's whole-number range.
    EXPECT_EQ(UsageMessage({"--sig=1.5", "1", "m", "ft"}), "--sig needs a whole number from 1 to 19, not '1.5'");
    EXPECT_EQ(UsageMessage({"--list", "Mass", "\x9b"}), "unexpected operand '\\x9b'");
}

// The values the options take are those the settings table declares for the same
// settings, which the window and the settings file check too.
TEST(CliOptions, SettingValuesAreCheckedAgainstTheSettingsTable)
{
    // The options must accept exactly the values these settings rows allow.
    const LegalValues& decimals = SettingRowOf("Decimal Places").legal;
    const LegalValues& fractions = SettingRowOf("Inch Fraction").legal;
    // The range -2 to 70 covers both ends of each range and the gaps between allowed denominators,
    // each checked against Allows.
    for (int value = -2; value <= 70; ++value) {
        const std::string text = std::to_string(value);
        EXPECT_EQ(UsageMessage({"--decimals", text, "1", "m", "ft"}) == "no error", decimals.Allows(value)) << value;
        EXPECT_EQ(UsageMessage({"--denominator", text, "1", "m", "ft"}) == "no error", fractions.Allows(value))
            << value;
    }
    // For --denominator, only 16, 32 or 64 pass, so 20 is refused with that list in the message.
    EXPECT_EQ(UsageMessage({"--denominator", "20", "1", "m", "ft"}), "--denominator needs 16, 32 or 64, not '20'");
}

}  // namespace
}  // namespace pelbrook
