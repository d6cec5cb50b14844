// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/Cli.h"

#include "base/MathError.h"
#include "base/Version.h"
#include "calculator/QelkitExpression.h"
#include "cli/CliOptions.h"
#include "cli/Converter.h"
#include "cli/UnitIndex.h"
#include "cli/UnitViews.h"
#include "conversion/OwnUnits.h"
#include "settings/ConfigLocation.h"
#include "settings/OwnUnitsFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace pelbrook {

namespace {

constexpr std::size_t kChunk = 1 << 16;

// A batch line holds a value the evaluator takes and two unit texts; room for the longest
// value and as much again. A longer line can only be refused, so no more of it is kept.
constexpr std::size_t kMaxLineLength = 2 * MaxExpressionLength;

StreamError streamError(const char* what, int error)
{
    return StreamError(std::string(what) + ": " + std::strerror(error));
}

void write(std::FILE* file, std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size())
        throw streamError("write error", errno);
}

void flush(std::FILE* file)
{
    if (std::fflush(file) != 0)
        throw streamError("write error", errno);
}

// Formats one line of a listing; the lines are short, so the buffer always holds them.
template <class... Args>
void writeFormatted(std::FILE* file, const char* format, Args... args)
{
    std::array<char, 256> line{};
    const int length = std::max(std::snprintf(line.data(), line.size(), format, args...), 0);
    write(file, std::string_view(line.data(), std::min<std::size_t>(length, line.size() - 1)));
}

// Runs one step of the run and turns what it raises into a status and a message.
template <class Step>
ExitStatus guarded(Step&& step, std::string& message)
{
    try {
        step();
        return ExitStatus::Converted;
    } catch (const UsageError& e) {
        message = e.what();
        return ExitStatus::Usage;
    } catch (const ValueError& e) {
        message = e.what();
        return ExitStatus::Refused;
    } catch (const EMathError& e) {
        message = e.what();
        return ExitStatus::Refused;
    } catch (const StreamError& e) {
        message = e.what();
        return ExitStatus::Refused;
    } catch (const std::bad_alloc&) {
        message = "out of memory";  // short enough to need no allocation
        return ExitStatus::Refused;
    }
}

ExitStatus worse(ExitStatus a, ExitStatus b)
{
    return std::max(a, b);
}

// VALUE, FROM and TO of a line with exactly two tabs.
std::optional<std::array<std::string_view, 3>> fieldsOf(std::string_view line)
{
    const std::size_t first = line.find('\t');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = line.find('\t', first + 1);
    if (second == std::string_view::npos || line.find('\t', second + 1) != std::string_view::npos)
        return std::nullopt;
    return std::array{line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
}

// Splits the input into lines, converts each into one output line and writes the results
// a chunk at a time. Of a line split between reads no more than a line may hold is kept.
class Batch {
public:
    Batch(Converter& converter, std::FILE* out) : m_converter(converter), m_out(out) { m_results.reserve(kChunk * 2); }

    void take(std::string_view chunk)
    {
        for (std::size_t end; (end = chunk.find('\n')) != std::string_view::npos;) {
            if (m_pending.empty() && !m_overlong) {
                convertLine(chunk.substr(0, end));
            } else {
                keep(chunk.substr(0, end));
                convertLine(m_pending);
            }
            chunk.remove_prefix(end + 1);
        }
        keep(chunk);
        if (m_results.size() >= kChunk)
            writeResults();
    }

    void finish()
    {
        if (!m_pending.empty() || m_overlong)
            convertLine(m_pending);
        writeResults();
    }

    void writeResults()
    {
        write(m_out, m_results);
        m_results.clear();
    }

    ExitStatus status() const { return m_status; }

private:
    void keep(std::string_view part)
    {
        m_overlong = m_overlong || m_pending.size() + part.size() > kMaxLineLength;
        if (m_overlong)
            m_pending.clear();
        else
            m_pending.append(part);
    }

    void convertLine(std::string_view line)
    {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const bool overlong = m_overlong || line.size() > kMaxLineLength;
        const LineResult result = overlong ? overlongLine() : convertFields(line);
        if (result.status != ExitStatus::Converted)
            m_results.append("error: ");
        m_results.append(result.text) += '\n';
        m_status = worse(m_status, result.status);
        m_pending.clear();
        m_overlong = false;
    }

    LineResult convertFields(std::string_view line)
    {
        const auto fields = fieldsOf(line);
        if (!fields)
            return {ExitStatus::Usage, "expected VALUE<TAB>FROM<TAB>TO"};
        const auto& [value, from, to] = *fields;
        return m_converter.convertLine(value, from, to);
    }

    static LineResult overlongLine()
    {
        return {ExitStatus::Usage, "line longer than " + std::to_string(kMaxLineLength) + " characters"};
    }

    Converter& m_converter;
    std::FILE* m_out;
    std::string m_results;
    std::string m_pending;    // the unfinished last line of a chunk
    bool m_overlong = false;  // the pending line is past the limit and no longer kept
    ExitStatus m_status = ExitStatus::Converted;
};

void listCategories(std::FILE* out)
{
    std::size_t total = 0;
    for (const TabCaption& tab : TabCaptions()) {
        const CategoryInfo& info = *FindCategory(tab.category);
        writeFormatted(out, "%-16s %3zu  %s\n", tab.caption, info.Units().size(), CategoryName(info).c_str());
        total += info.Units().size();
    }
    writeFormatted(out, "%-16s %3zu\n", "Total", total);
}

// A user's own unit is marked where a built-in one shows its enumerator.
void listUnits(const CategoryInfo& info, std::FILE* out)
{
    for (const UnitRow& row : info.Units())
        writeFormatted(out, "%3d  %-32s %s\n", row.code, IsOwnUnit(info.category, row.code) ? "(own)" : row.enumerator,
                       UnitName({&info, row.code}).c_str());
}

// The own units file of --units, else the user's own beside the settings file.
OwnUnitsFile ownUnitsFile(const CliOptions& options)
{
    if (options.units)
        return OwnUnitsFile(*options.units);
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    const ConfigLocation location = ConfigLocationOf(UserConfigBase(), program.parent_path().string(), LoginName());
    return OwnUnitsFile(OwnUnitsPath(location.folder, location.name));
}

// Installs the own units the file holds; what is wrong with it is told, and the run goes on.
void installOwnUnits(const CliOptions& options, std::FILE* err)
{
    OwnUnitsFile file = ownUnitsFile(options);
    LoadedOwnUnits loaded = file.Read();
    std::error_code missing;
    if (options.units && !std::filesystem::exists(file.Path(), missing))
        loaded.problems.push_back(file.Path() + ": no such file; no own units were read");
    // A message that cannot be written does not stop the conversion either.
    for (const std::string& problem : loaded.problems) {
        const std::string line = "pelbrook-convert: " + problem + "\n";
        std::fwrite(line.data(), 1, line.size(), err);
    }
    InstallOwnUnits(loaded.units);
}

ExitStatus run(const CliOptions& options, std::FILE* in, std::FILE* out, std::FILE* err)
{
    using Mode = CliOptions::Mode;
    if (options.mode == Mode::Help) {
        write(out, usageText());
        return ExitStatus::Converted;
    }
    if (options.mode == Mode::Version) {
        write(out, "pelbrook-convert (Pelbrook v" + std::string(kProgramVersion) + ")\n");
        return ExitStatus::Converted;
    }
    if (options.locale)
        useLocaleSeparators(options.format.lakh);
    else
        useScriptSeparators(options.format.lakh);
    const TQelAngleMode angleMode = options.degrees ? TQelAngleMode::eamDegrees : TQelAngleMode::eamRadians;
    if (options.mode == Mode::Eval) {
        write(out, formatResult(readValue(options.expression, angleMode), options.format) + "\n");
        return ExitStatus::Converted;
    }
    // The names first: a whole name set then fills the tables, which own units only extend.
    const UnitIndex index(options.usNames);
    installOwnUnits(options, err);
    if (options.mode == Mode::List) {
        if (options.listCategory.empty())
            listCategories(out);
        else
            listUnits(index.category(options.listCategory), out);
        return ExitStatus::Converted;
    }
    const CategoryInfo* only = options.category.empty() ? nullptr : &index.category(options.category);
    Converter converter(index, only, options.format, angleMode);
    if (options.mode == Mode::Batch)
        return convertLines(converter, in, out);
    const auto& operands = options.operands;
    if (options.mode == Mode::All) {
        const LineResult lines = everyUnitLines(index, only, operands[0], operands[1], options.format, angleMode);
        write(out, lines.text);
        return lines.status;
    }
    write(out, converter.convertText(operands[0], operands[1], operands[2]) + "\n");
    if (options.chain)
        write(out, chainLine(index, only, operands[1], operands[2]) + "\n");
    if (options.feetInches)
        write(out, feetInchesLine(index, only, converter, operands[0], operands[1], options.denominator) + "\n");
    return ExitStatus::Converted;
}

}  // namespace

ExitStatus convertLines(Converter& converter, std::FILE* in, std::FILE* out)
{
    Batch batch(converter, out);
    std::vector<char> buffer(kChunk);
    for (;;) {
        // fread stops short only at the end of the input or on an error.
        const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), in);
        const int error = std::ferror(in) ? errno : 0;
        batch.take(std::string_view(buffer.data(), count));
        if (error != 0) {
            batch.writeResults();  // what was read is converted; then the failure ends the run
            throw streamError("read error", error);
        }
        if (count < buffer.size())
            break;
    }
    batch.finish();
    return batch.status();
}

int runCli(std::span<char* const> args, std::FILE* in, std::FILE* out, std::FILE* err, bool inputIsTerminal)
{
    std::string message;
    ExitStatus status = ExitStatus::Converted;
    ExitStatus failure = guarded(
        [&] {
            const std::vector<std::string_view> arguments(args.begin(), args.end());
            status = run(parseCommandLine(arguments, inputIsTerminal), in, out, err);
        },
        message);
    if (failure == ExitStatus::Converted)
        failure = guarded([&] { flush(out); }, message);
    if (failure != ExitStatus::Converted) {
        // In pieces, so that no allocation is needed after running out of memory.
        std::fputs("pelbrook-convert: ", err);
        std::fwrite(message.data(), 1, message.size(), err);
        std::fputc('\n', err);
        status = failure;
    }
    return static_cast<int>(status);
}

}  // namespace pelbrook
