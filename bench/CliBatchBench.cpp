// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Batch throughput of pelbrook-convert's line converter: 1,000,000 lines
// VALUE<TAB>FROM<TAB>TO read from memory, results written to /dev/null.
#include "cli/Cli.h"
#include "cli/Converter.h"
#include "numtext/QelkitConvert.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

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
    std::string input = BatchInput();
    const UnitIndex index(false);
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::FILE* in = fmemopen(input.data(), input.size(), "r");
        Converter converter(index, nullptr, OutputFormat{});
        const ExitStatus status = convertLines(converter, in, sink);
        std::fclose(in);
        if (status != ExitStatus::Converted)
            state.SkipWithError("a line was not converted");
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(BatchLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace pelbrook
