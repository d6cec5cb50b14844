// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "bench/OffscreenApplication.h"
#include "numtext/QelkitConvert.h"
#include "ui/QelkitNumEdit.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace pelbrook;

// The result field's update after each keystroke: a new value written to a shown, read-only,
// grouped full-accuracy field. The values differ, so every write rebuilds the text.
void BM_ResultFieldUpdate(benchmark::State& state)
{
    offscreenApplication();
    const SeparatorScope separators(',', '.');
    TQelFloatEdit field;
    field.SetReadOnly(true);
    field.SetAlignment(TQelAlignment::taRightJustify);
    field.SetStoreValue(false);
    field.SetThousandSeparators(TQelSeparatorStyle::essExit);
    field.SetFullAccuracy(true);
    field.SetDecimalPlaces(8);
    field.show();

    const std::array<Extended, 4> results{1234567.891L, -0.000000001L, 2.54E-5L, 98765432109.87654321L};
    std::size_t next = 0;
    for (auto _ : state) {
        field.SetAsFloat(results[next]);
        next = (next + 1) % results.size();
    }
    benchmark::DoNotOptimize(field.text());
}
BENCHMARK(BM_ResultFieldUpdate);

}  // namespace
