// Pelbrook unit conversion utility. Licensed under the MIT licence.
// A search over all 613 units, as the Find field runs it on every keystroke.
#include "conversion/UnitSearch.h"

#include <benchmark/benchmark.h>

namespace pelbrook {
namespace {

void BM_UnitSearchBuild(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(UnitSearch());
}
BENCHMARK(BM_UnitSearchBuild)->Unit(benchmark::kMicrosecond);

// A common piece that matches many units, a rare one and one that matches none.
void BM_UnitSearchFind(benchmark::State& state, const char* text)
{
    const UnitSearch search;
    for (auto _ : state)
        benchmark::DoNotOptimize(search.Find(text));
}
BENCHMARK_CAPTURE(BM_UnitSearchFind, metres, "metres")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitSearchFind, psi, "psi")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitSearchFind, e, "e")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitSearchFind, none, "zzqx")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelbrook
