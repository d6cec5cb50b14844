// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/Cli.h"

#include "base/MathError.h"
#include "base/Version.h"
#include "cli/CliErrors.h"
#include "cli/CliOptions.h"
#include "cli/Converter.h"
#include "cli/UnitIndex.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pelbrook {

namespace {

constexpr std::size_t kChunk = 1 << 16;

void write(std::FILE* file, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), file);
}

// Runs one conversion step and turns what it raises into a status and a message.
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
    }
}

ExitStatus worse(ExitStatus a, ExitStatus b)
{
    return std::max(a, b);
}

void convertLine(Converter& converter, std::string_view line, std::string& out, ExitStatus& status)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    std::string message;
    const ExitStatus lineStatus = guarded([&] {
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos
            || line.find('\t', second + 1) != std::string_view::npos)
            throw UsageError("expected VALUE<TAB>FROM<TAB>TO");
        out += converter.convertText(line.substr(0, first), line.substr(first + 1, second - first - 1),
                                     line.substr(second + 1));
    }, message);
    if (lineStatus != ExitStatus::Converted)
        out.append("error: ").append(message);
    out += '\n';
    status = worse(status, lineStatus);
}

void listCategories(std::FILE* out)
{
    std::size_t total = 0;
    for (const TabCaption& tab : TabCaptions()) {
        const CategoryInfo& info = *FindCategory(tab.category);
        std::fprintf(out, "%-16s %3zu  %s\n", tab.caption, info.units.size(), CategoryName(info).c_str());
        total += info.units.size();
    }
    std::fprintf(out, "%-16s %3zu\n", "Total", total);
}

void listUnits(const CategoryInfo& info, std::FILE* out)
{
    for (const UnitRow& row : info.units)
        std::fprintf(out, "%3d  %-32s %s\n", row.code, row.enumerator,
                     UnitName({&info, row.code}).c_str());
}

ExitStatus run(const CliOptions& options, std::FILE* in, std::FILE* out)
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
    useLocaleSeparators();
    const TQelAngleMode angleMode = options.degrees ? TQelAngleMode::eamDegrees : TQelAngleMode::eamRadians;
    if (options.mode == Mode::Eval) {
        write(out, formatResult(readValue(options.expression, angleMode), options.format) + "\n");
        return ExitStatus::Converted;
    }
    const UnitIndex index(options.usNames);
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
    write(out, converter.convertText(operands[0], operands[1], operands[2]) + "\n");
    return ExitStatus::Converted;
}

}  // namespace

ExitStatus convertLines(Converter& converter, std::FILE* in, std::FILE* out)
{
    ExitStatus status = ExitStatus::Converted;
    std::vector<char> buffer(kChunk);
    std::string pending;  // the unfinished last line of a chunk
    std::string results;
    results.reserve(kChunk * 2);
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
        std::string_view chunk(buffer.data(), count);
        for (std::size_t end; (end = chunk.find('\n')) != std::string_view::npos;) {
            if (pending.empty()) {
                convertLine(converter, chunk.substr(0, end), results, status);
            } else {
                pending.append(chunk.substr(0, end));
                convertLine(converter, pending, results, status);
                pending.clear();
            }
            chunk.remove_prefix(end + 1);
        }
        pending.append(chunk);
        if (results.size() >= kChunk) {
            write(out, results);
            results.clear();
        }
    }
    if (!pending.empty())
        convertLine(converter, pending, results, status);
    write(out, results);
    return status;
}

int runCli(std::span<const std::string_view> args, std::FILE* in, std::FILE* out, std::FILE* err,
           bool inputIsTerminal)
{
    std::string message;
    ExitStatus status = ExitStatus::Converted;
    const ExitStatus failure = guarded([&] {
        status = run(parseCommandLine(args, inputIsTerminal), in, out);
    }, message);
    if (failure != ExitStatus::Converted) {
        std::fprintf(err, "pelbrook-convert: %s\n", message.c_str());
        status = failure;
    }
    std::fflush(out);
    return static_cast<int>(status);
}

}  // namespace pelbrook
