// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Batch throughput of pelbrook-convert's line converter: 1,000,000 lines
// VALUE<TAB>FROM<TAB>TO read from memory, results written to /dev/null; then 1 MiB of one
// kind of line, good or bad, since a bad line must cost no more than a good one.
#include "cli/Cli.h"
#include "cli/Converter.h"
#include "numtext/QelkitConvert.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

namespace pelbrook {
namespace {

constexpr int kLines = 1000000;

std::string BatchInput()
{
    static constexpr std::array<const char*, 6> kUnitPairs{
        "mi\tkm", "Feet\tMetres", "Gallons (US)\tL", "degF\tK", "lb\tkg", "kWh\tMJ",
    };
    std::string input;
    for (int i = 0; i < kLines; ++i)
        input.append(std::to_string(i % 1000)).append(".25\t").append(kUnitPairs[i % kUnitPairs.size()]) += '\n';
    return input;
}

void BatchLines(benchmark::State& state)
{
    SeparatorScope separators(',', '.');
    // Built once before the timed loop, so building the input is not counted.
    std::string input = BatchInput();
    const UnitIndex index(false);
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        // A new stream and converter each pass, so every pass reads from the first line with a
        // newly constructed converter.
        std::FILE* in = fmemopen(input.data(), input.size(), "r");
        Converter converter(index, nullptr, OutputFormat{});
        const ExitStatus status = convertLines(converter, in, sink);
        std::fclose(in);
        // Every generated line is meant to convert; any other status marks the run as an error.
        if (status != ExitStatus::Converted)
            state.SkipWithError("a line was not converted");
    }
    std::fclose(sink);
    // Items are lines: iterations times kLines.
    state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(BatchLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

constexpr std::size_t kMebibyte = 1 << 20;

void BatchMebibyte(benchmark::State& state, std::string_view line)
{
    SeparatorScope separators(',', '.');
    std::string input;
    // Repeats the line until at least 1 MiB, so the size can overshoot: the 11-byte good line
    // needs 95,326 copies, 1,048,586 bytes, while "\n" gives exactly 1,048,576.
    while (input.size() < kMebibyte)
        input += line;
    const UnitIndex index(false);
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::FILE* in = fmemopen(input.data(), input.size(), "r");
        Converter converter(index, nullptr, OutputFormat{});
        // The status is not checked here because most cases feed only bad lines.
        benchmark::DoNotOptimize(convertLines(converter, in, sink));
        std::fclose(in);
    }
    std::fclose(sink);
    // Uses the actual input size, overshoot included, not kMebibyte.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

BENCHMARK_CAPTURE(BatchMebibyte, good_lines, "1.25\tmi\tkm\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchMebibyte, empty_lines, "\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchMebibyte, tabs_only, "\t\t\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchMebibyte, unknown_units, "1\tparsnips\tm\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchMebibyte, units_of_two_categories, "1\tm\tkg\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchMebibyte, unreadable_values, "abc\tm\tft\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchMebibyte, texts_without_a_number, "()\tm\tft\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchMebibyte, refused_conversions, "-300\tdegC\tK\n")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelbrook
