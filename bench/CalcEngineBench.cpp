// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/QelkitCalcEngine.h"

#include "numtext/QelkitConvert.h"

#include <benchmark/benchmark.h>

namespace pelbrook {
namespace {

// Opening n brackets and closing them again, each around "+ 1": the stacks and the tape
// grow to n entries, so the time per bracket should stay flat as n grows.
void NestedBrackets(benchmark::State& state)
{
    const SeparatorScope separators(',', '.');
    const auto depth = state.range(0);
    for (auto _ : state) {
        TQelCalcEngine engine;
        for (auto i = depth; i > 0; --i)
            engine.LeftBracket();
        engine.Digit(1);
        for (auto i = depth; i > 0; --i) {
            engine.Add();
            engine.Digit(1);
            engine.RightBracket();
        }
        engine.Equals();
        benchmark::DoNotOptimize(engine.Value());
    }
    state.SetItemsProcessed(state.iterations() * depth);
}

BENCHMARK(NestedBrackets)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

// One short calculation as the expression evaluator replays it: 4+1/12= on a new engine.
void ShortCalculation(benchmark::State& state)
{
    const SeparatorScope separators(',', '.');
    for (auto _ : state) {
        TQelCalcEngine engine;
        engine.Digit(4);
        engine.Add();
        engine.Digit(1);
        engine.Divide();
        engine.Digit(1);
        engine.Digit(2);
        engine.Equals();
        benchmark::DoNotOptimize(engine.Value());
    }
}

BENCHMARK(ShortCalculation);

}  // namespace
}  // namespace pelbrook
