// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "numtext/QelkitConvert.h"

#include <benchmark/benchmark.h>

#include <array>

namespace pelbrook {
namespace {

// Typical results of the To field: grouped, fractional, tiny, large and negative.
constexpr std::array<Extended, 5> kValues{1234567.891L, 0.125L, 1.5E-12L, 9.87654321E15L, -42.000001L};

void FloatToGroupedTextBench(benchmark::State& state)
{
    const SeparatorScope separators(',', '.');
    const Extended value = kValues[state.range(0)];
    const int decimals = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(FloatToGroupedText(value, decimals, false));
    state.SetLabel(FloatToGroupedText(value, decimals, false));
}

BENCHMARK(FloatToGroupedTextBench)->ArgsProduct({benchmark::CreateDenseRange(0, kValues.size() - 1, 1), {8, 18}});

}  // namespace
}  // namespace pelbrook
