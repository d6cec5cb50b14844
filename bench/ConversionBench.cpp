// Pelbrook unit conversion utility. Licensed under the MIT licence.
// One conversion through a convertor beside the same steps written inline: the price of
// the convertor's table-driven path over a hand-written chain.
#include "base/CheckedArithmetic.h"
#include "base/MathError.h"
#include "conversion/QelkitConvertors.h"

#include <benchmark/benchmark.h>

#include <array>

namespace pelbrook {
namespace {

using enum TQelUnitCategory;

// Values change from one conversion to the next: writing the value held already would
// not recompute.
constexpr std::array<Extended, 4> kValues{1.5L, 27.25L, 3.0L, 98.6L};

template <class Unit>
void ThroughConvertor(benchmark::State& state, TQelUnitCategory category, Unit from, Unit to)
{
    auto convertor = CreateConvertor(category);
    convertor->SetValueIn(kValues[0]);
    convertor->SetUnitInCode(static_cast<int>(from));
    convertor->SetUnitOutCode(static_cast<int>(to));
    std::size_t i = 0;
    for (auto _ : state) {
        convertor->SetValueIn(kValues[++i % kValues.size()]);
        // The result stays where the convertor keeps it, as the inline result below stays
        // where it is stored: copying it out again would time the copy, not the conversion.
        benchmark::ClobberMemory();
    }
}

template <Extended (*Chain)(Extended)>
void Inline(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        Extended value = kValues[++i % kValues.size()];
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(Chain(value));
    }
}

// The same steps the tables give, with the same checks.
Extended MileToKilometre(Extended v)
{
    return checkedMul(checkedMul(checkedMul(checkedMul(v, 1760), 36), 0.0254L), 0.001L);
}

Extended UsGallonToLitre(Extended v)
{
    return checkedMul(checkedMul(v, 8), 0.473176473L);
}

Extended FahrenheitToKelvin(Extended v)
{
    if (v < checkedSub(-459.67L, 0.01L))
        throw EMathError("Temperature cannot be below -459.67 F");
    const Extended celsius = checkedDiv(checkedMul(checkedSub(v, 32), 5), 9);
    if (celsius < checkedSub(-273.15L, 0.01L))
        throw EMathError("Temperature cannot be below -273.15 C");
    return checkedSub(celsius, -273.15L);
}

BENCHMARK_CAPTURE(ThroughConvertor, MileToKilometre, eucDistance, TQelDistType::edtMiles, TQelDistType::edtKilometres);
BENCHMARK_TEMPLATE(Inline, MileToKilometre);
BENCHMARK_CAPTURE(ThroughConvertor, UsGallonToLitre, eucVolume, TQelVolType::evtGallonsUS, TQelVolType::evtLitres);
BENCHMARK_TEMPLATE(Inline, UsGallonToLitre);
BENCHMARK_CAPTURE(ThroughConvertor, FahrenheitToKelvin, eucTemperature, TQelTempType::ettFahrenheit,
                  TQelTempType::ettKelvin);
BENCHMARK_TEMPLATE(Inline, FahrenheitToKelvin);

}  // namespace
}  // namespace pelbrook
