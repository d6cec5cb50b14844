// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/CliOptions.h"

#include "cli/CliErrors.h"
#include "cli/EchoedText.h"
#include "settings/SettingsTable.h"

#include <charconv>

namespace pelbrook {

namespace {

using Mode = CliOptions::Mode;

// The --help text, returned as it is by usageText; its option list is separate from the branches
// of parseCommandLine, so an option added or changed there needs its line here as well.
constexpr std::string_view kUsage =
    "Usage: pelbrook-convert [options] VALUE FROM TO\n"
    "       pelbrook-convert [options] -          (lines VALUE<TAB>FROM<TAB>TO from standard input)\n"
    "       pelbrook-convert [options] --eval EXPRESSION\n"
    "       pelbrook-convert [options] --all VALUE FROM\n"
    "       pelbrook-convert --list [CATEGORY]\n"
    "\n"
    "FROM and TO are unit names (either English spelling, any case), enumerators such as\n"
    "edtFeet, or common symbols such as m, ft, kg, lb, L, degC, kWh. VALUE may be an\n"
    "expression such as 4+1/12 or 2*sin(30)+1, evaluated in radians. From feet or inches,\n"
    "VALUE may be a length in feet and inches: 3'11\", 3 ft 11 1/4 in, 3′ 11 ¼″.\n"
    "The user's own units (see --units) are named by their names and symbols.\n"
    "\n"
    "Numbers are read and written the same way whatever the locale: \".\" is the decimal\n"
    "point and \",\" the thousands separator, allowed only between groups of three digits\n"
    "(1,234.5; with --lakh, 12,34,567). Text that could be misread (1,5, 2 3, 5e) is refused.\n"
    "\n"
    "Options:\n"
    "  -c, --category NAME  look for units in this category only (tab caption, name or euc...)\n"
    "      --decimals N     exactly N decimals (0 to 18); default up to 18, trailing zeros dropped\n"
    "      --sig N          N significant figures (1 to 19), in exponent form below 0.0001\n"
    "      --group          thousands separators\n"
    "      --lakh           thousands separators in the lakh pattern, read and written\n"
    "      --locale         read and write numbers with the decimal and thousands\n"
    "                       separators of the user's locale (LC_NUMERIC)\n"
    "      --exact          the shortest text that reads back to the same 80-bit value\n"
    "      --us             US English unit names (meter, liter)\n"
    "      --eval EXPRESSION print the value of an expression\n"
    "      --degrees        evaluate expressions in degrees\n"
    "      --list [CATEGORY] the categories with their unit counts, or the units of one\n"
    "      --chain          after the result, the steps it was computed by\n"
    "      --all            the value in every unit of FROM's category: name<TAB>value\n"
    "      --feet-inches    after the result, the length in feet, inches and fractions\n"
    "      --denominator N  the inch fractions of --feet-inches: 16 (default), 32 or 64\n"
    "      --units FILE     read the user's own units from FILE instead of the user's own\n"
    "                       units file (~/.config/Pelbrook/LOGIN-units.cfg), which is\n"
    "                       read when it is there; a problem with either is told on\n"
    "                       standard error and the run goes on\n"
    "      --help, --version\n"
    "\n"
    "Results too small for 18 decimals are written in the exponent form (1E-20), as those\n"
    "too large for 18 digits are (1E20).\n"
    "\n"
    "Exit status: 0 converted, 1 a value or conversion refused (with --all, any unit's) or\n"
    "a failed read or write, 2 a usage error.\n";

// Walks the arguments; an option's value is the text after '=' or the next argument.
class ArgumentReader {
public:
    // The span is not copied, so the argument views it holds must outlive the reader.
    explicit ArgumentReader(std::span<const std::string_view> args) : m_args(args) {}

    bool done() const { return m_next >= m_args.size(); }
    // Callers check done() first; there is no bounds check, and the position always moves on by
    // one.
    std::string_view next() { return m_args[m_next++]; }
    // Lets --list take a following category only when that argument would not itself be read as an
    // option.
    bool nextIsOperand() const { return !done() && !looksLikeOption(m_args[m_next]); }

    // With no inline value, the next argument is taken whatever it looks like, so "--category
    // --us" sets the category to "--us" rather than turning on --us.
    std::string_view valueOf(std::string_view option, std::string_view inlineValue, bool hasInline)
    {
        if (hasInline)
            return inlineValue;
        // An option that needs a value and comes last, such as a final "--decimals", ends parsing
        // with a usage error.
        if (done())
            throw UsageError("option " + std::string(option) + " needs a value");
        return next();
    }

    // "-" alone is standard input; "-5", "-.5" and "-(2+3)" are values.
    static bool looksLikeOption(std::string_view arg)
    {
        // An empty argument and a lone "-" are operands, the lone "-" being the request for
        // standard input.
        if (arg.size() < 2 || arg[0] != '-')
            return false;
        const char c = arg[1];
        // Only a digit, '.' or '(' after the dash makes a value, so "-x", "-e" and "--" all count
        // as options.
        return !(c >= '0' && c <= '9') && c != '.' && c != '(';
    }

private:
    std::span<const std::string_view> m_args;
    std::size_t m_next = 0;
};

// A whole number the setting of that key allows; `needs` starts the message for any other.
int parseSettingValue(std::string_view text, const char* key, const std::string& needs)
{
    // The allowed range comes from the settings table's row for the key, so the command line
    // accepts the same values as that setting does.
    const LegalValues& legal = SettingRowOf(key).legal;
    int value = -1;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A parse that stops early is refused by the end-pointer check: "7x" stops at 'x'. Leading
    // spaces or '+', and numbers out of int range, fail in from_chars itself.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !legal.Allows(value))
        throw UsageError(needs + legal.Text() + ", not " + quoted(text));
    return value;
}

int parseDecimals(std::string_view text)
{
    return parseSettingValue(text, "Decimal Places", "--decimals needs a whole number from ");
}

int parseSignificantFigures(std::string_view text)
{
    return parseSettingValue(text, "Significant Figures", "--sig needs a whole number from ");
}

int parseDenominator(std::string_view text)
{
    // The message gives only the allowed values after "needs", with no "whole number from" as the
    // other two have.
    return parseSettingValue(text, "Inch Fraction", "--denominator needs ");
}

std::string unitsFile(std::string_view text)
{
    // Catches "--units=" and an empty next argument.
    if (text.empty())
        throw UsageError("--units needs a file");
    return std::string(text);
}

// Called only when no option has chosen the mode.
Mode operandMode(const CliOptions& options, bool inputIsTerminal)
{
    const auto& operands = options.operands;
    if (operands.size() == 3)
        return Mode::Convert;
    // A lone "-" asks for a batch on any input, while no operands does so only for piped input; at
    // a terminal, like any count other than three, it is a usage error.
    if ((operands.size() == 1 && operands[0] == "-") || (operands.empty() && !inputIsTerminal))
        return Mode::Batch;
    throw UsageError("expected VALUE FROM TO (see --help)");
}

}  // namespace

// The view refers to a constant, so it stays valid for the whole run.
std::string_view usageText()
{
    return kUsage;
}

// Options only set flags while arguments are walked, and the mode is settled after the loop, so
// option order does not matter; a repeated option keeps its last value.
CliOptions parseCommandLine(std::span<const std::string_view> args, bool inputIsTerminal)
{
    CliOptions options;
    bool list = false;
    bool eval = false;
    bool all = false;
    bool help = false;
    bool version = false;
    // Set by "--"; every later argument is an operand, even one such as "-x".
    bool operandsOnly = false;
    ArgumentReader reader(args);
    while (!reader.done()) {
        const std::string_view arg = reader.next();
        if (operandsOnly || !ArgumentReader::looksLikeOption(arg)) {
            options.operands.emplace_back(arg);
            continue;
        }
        // Only long options take "=value": "--decimals=3" gives name "--decimals" and value "3",
        // while "-c=x" keeps the whole text as its name and is refused as unknown.
        const std::size_t equals = arg.find('=');
        const bool hasInline = arg.starts_with("--") && equals != std::string_view::npos;
        const std::string_view name = hasInline ? arg.substr(0, equals) : arg;
        const std::string_view inlineValue = hasInline ? arg.substr(equals + 1) : std::string_view();
        if (name == "--")
            operandsOnly = true;
        else if (name == "-c" || name == "--category")
            options.category = reader.valueOf(name, inlineValue, hasInline);
        else if (name == "--decimals")
            options.format.decimals = parseDecimals(reader.valueOf(name, inlineValue, hasInline));
        else if (name == "--sig")
            options.format.figures = parseSignificantFigures(reader.valueOf(name, inlineValue, hasInline));
        else if (name == "--group")
            options.format.group = true;
        else if (name == "--lakh")
            options.format.lakh = true;
        else if (name == "--exact")
            options.format.exact = true;
        else if (name == "--locale")
            options.locale = true;
        else if (name == "--us")
            options.usNames = true;
        else if (name == "--degrees")
            options.degrees = true;
        else if (name == "--chain")
            options.chain = true;
        else if (name == "--feet-inches")
            options.feetInches = true;
        else if (name == "--units")
            options.units = unitsFile(reader.valueOf(name, inlineValue, hasInline));
        else if (name == "--denominator")
            options.denominator = parseDenominator(reader.valueOf(name, inlineValue, hasInline));
        else if (name == "--all")
            all = true;
        else if (name == "--eval") {
            eval = true;
            options.expression = reader.valueOf(name, inlineValue, hasInline);
        } else if (name == "--list") {
            list = true;
            // "--list Length" and "--list=Length" name a category, while "--list --us" and a final
            // "--list" leave it empty, which asks for the category overview.
            if (hasInline || reader.nextIsOperand())
                options.listCategory = reader.valueOf(name, inlineValue, hasInline);
        } else if (name == "-h" || name == "--help")
            help = true;
        else if (name == "--version")
            version = true;
        else
            throw UsageError("unknown option " + escapedText(arg) + " (see --help)");
    }
    const OutputFormat& format = options.format;
    // Each setting counts as 0 or 1, so any two of them together are refused.
    if (int{format.exact} + int{format.decimals.has_value()} + int{format.figures.has_value()} > 1)
        throw UsageError("--exact, --decimals and --sig exclude each other");
    // The conditional evaluates operandMode only when no option chose the mode, so "--help" with
    // stray or missing operands raises no usage error. Help outranks version, version outranks
    // list, and so on down the chain.
    options.mode = help ? Mode::Help
        : version       ? Mode::Version
        : list          ? Mode::List
        : eval          ? Mode::Eval
        : all           ? Mode::All
                        : operandMode(options, inputIsTerminal);
    // List and eval take no operands, but --help or --version beside them still wins.
    if ((list || eval) && !options.operands.empty() && !help && !version)
        throw UsageError("unexpected operand " + quoted(options.operands.front()));
    // The operand count of --all is checked here because operandMode is skipped in that mode.
    if (options.mode == Mode::All && options.operands.size() != 2)
        throw UsageError("--all expects VALUE FROM (see --help)");
    // Batch, list, eval and all modes refuse these two options, since only a single conversion
    // prints the extra lines.
    if ((options.chain || options.feetInches) && options.mode != Mode::Convert && !help && !version)
        throw UsageError("--chain and --feet-inches go with VALUE FROM TO");
    return options;
}

}  // namespace pelbrook
