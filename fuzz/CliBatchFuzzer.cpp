// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The command line's batch path: the first input line holds options, blank-separated; the
// rest is the batch. Every input line gives exactly one output line, and no output line
// carries a control character or a byte that is not UTF-8, whatever the input held.
#include "cli/Cli.h"
#include "cli/CliOptions.h"
#include "cli/Converter.h"
#include "cli/EchoedText.h"
#include "cli/UnitIndex.h"
#include "numtext/QelkitConvert.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace pelbrook;

std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start)
            words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::size_t linesIn(std::string_view text)
{
    const auto ends = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return ends + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// The output of a batch, or nothing when the options are not those of a batch.
struct BatchRun {
    std::string out;
    ExitStatus status;
};

bool runBatch(const CliOptions& options, std::string_view batch, BatchRun& run)
{
    static const UnitIndex index(false);
    const CategoryInfo* only = nullptr;
    try {
        only = options.category.empty() ? nullptr : &index.category(options.category);
    } catch (const UsageError&) {
        return false;
    }
    const auto angleMode = options.degrees ? TQelAngleMode::eamDegrees : TQelAngleMode::eamRadians;
    Converter converter(index, only, options.format, angleMode);
    std::string input(batch);
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    run.status = convertLines(converter, in, out);
    std::fclose(in);
    std::fclose(out);
    run.out.assign(buffer, size);
    std::free(buffer);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t firstEnd = text.find('\n');
    if (firstEnd == std::string_view::npos || firstEnd + 1 == text.size())
        return 0;
    const std::string_view batch = text.substr(firstEnd + 1);
    std::vector<std::string_view> args = wordsOf(text.substr(0, firstEnd));
    args.push_back("-");
    const SeparatorScope separators(',', '.');
    CliOptions options;
    try {
        options = parseCommandLine(args, false);
    } catch (const UsageError&) {
        return 0;
    }
    BatchRun run;
    if (options.mode != CliOptions::Mode::Batch || !runBatch(options, batch, run))
        return 0;
    if (run.status > ExitStatus::Usage || linesIn(run.out) != linesIn(batch) || !run.out.ends_with('\n'))
        __builtin_trap();
    for (std::size_t start = 0; start < run.out.size();) {
        const std::size_t end = run.out.find('\n', start);
        const std::string_view line = std::string_view(run.out).substr(start, end - start);
        if (escapedText(line) != line)
            __builtin_trap();
        start = end + 1;
    }
    return 0;
}
