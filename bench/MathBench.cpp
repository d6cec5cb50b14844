// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The cost of one call of each math routine behind the calculator's function keys, each
// correctly rounded by MPFR; the *Glibc rows time the platform's long double functions
// the routines used before, beside them, on the same arguments.
#include "calculator/QelkitMath.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace pelbrook {
namespace {

// Eight arguments per routine, cycled, so no call can be folded into a constant.
using Arguments = std::array<Extended, 8>;

constexpr Arguments Positive = {0.3L, 1.7L, 2.5L, 7.25L, 12.5L, 33.3L, 101.5L, 1234.5L};
constexpr Arguments Unit = {-0.9L, -0.5L, -0.1L, 0.05L, 0.3L, 0.6L, 0.9L, 0.999L};
constexpr Arguments Angles = {1.5L, 29.9L, 44.5L, 91.25L, 200.75L, 359.5L, -720.25L, 3600030.5L};
constexpr Arguments Exponents = {-7.5L, -2.25L, 0.5L, 1.5L, 3.3L, 10.5L, 30.25L, 100.5L};

template <class Routine>
void run(benchmark::State& state, const Arguments& arguments, Routine routine)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(routine(arguments[++i % arguments.size()]));
}

void BM_Gamma(benchmark::State& state)
{
    run(state, Positive, XGamma);
}
void BM_GammaNegative(benchmark::State& state)
{
    run(state, Unit, XGamma);
}
void BM_LnGamma(benchmark::State& state)
{
    run(state, Positive, XLnGamma);
}
void BM_Power(benchmark::State& state)
{
    run(state, Exponents, [](Extended y) { return XtoY(1.5L, y); });
}
void BM_WholePower(benchmark::State& state)
{
    run(state, Positive, [](Extended x) { return XtoI(x, -7); });
}
void BM_TenToThe(benchmark::State& state)
{
    run(state, Exponents, [](Extended y) { return XtoY(10, y); });
}
void BM_Root(benchmark::State& state)
{
    run(state, Positive, [](Extended x) { return XRoot(x, 3); });
}
void BM_Log10(benchmark::State& state)
{
    run(state, Positive, XLog10);
}
void BM_Log2(benchmark::State& state)
{
    run(state, Positive, XLog2);
}
void BM_SinRadians(benchmark::State& state)
{
    run(state, Angles, XSin);
}
void BM_SinDegrees(benchmark::State& state)
{
    run(state, Angles, [](Extended x) { return XSinIn(x, Degrees); });
}
void BM_CosDegrees(benchmark::State& state)
{
    run(state, Angles, [](Extended x) { return XCosIn(x, Degrees); });
}
void BM_TanDegrees(benchmark::State& state)
{
    run(state, Angles, [](Extended x) { return XTanIn(x, Degrees); });
}
void BM_ArcSin(benchmark::State& state)
{
    run(state, Unit, XArcSin);
}
void BM_ArcCos(benchmark::State& state)
{
    run(state, Unit, XArcCos);
}
void BM_Sinh(benchmark::State& state)
{
    run(state, Unit, XSinh);
}
void BM_Tanh(benchmark::State& state)
{
    run(state, Unit, XTanh);
}
void BM_ArSinh(benchmark::State& state)
{
    run(state, Unit, XArSinh);
}
void BM_ArCosh(benchmark::State& state)
{
    run(state, Positive, [](Extended x) { return XArCosh(1 + x); });
}
void BM_ArTanh(benchmark::State& state)
{
    run(state, Unit, XArTanh);
}

void BM_GammaGlibc(benchmark::State& state)
{
    run(state, Positive, [](Extended x) { return std::tgamma(x); });
}
void BM_LnGammaGlibc(benchmark::State& state)
{
    run(state, Positive, [](Extended x) { return std::lgamma(x); });
}
void BM_PowerGlibc(benchmark::State& state)
{
    run(state, Exponents, [](Extended y) { return std::pow(1.5L, y); });
}
void BM_Log10Glibc(benchmark::State& state)
{
    run(state, Positive, [](Extended x) { return std::log10(x); });
}
void BM_SinRadiansGlibc(benchmark::State& state)
{
    run(state, Angles, [](Extended x) { return std::sin(x); });
}
void BM_TanhGlibc(benchmark::State& state)
{
    run(state, Unit, [](Extended x) { return std::tanh(x); });
}
void BM_ArTanhGlibc(benchmark::State& state)
{
    run(state, Unit, [](Extended x) { return std::atanh(x); });
}

BENCHMARK(BM_Gamma);
BENCHMARK(BM_GammaGlibc);
BENCHMARK(BM_LnGammaGlibc);
BENCHMARK(BM_PowerGlibc);
BENCHMARK(BM_Log10Glibc);
BENCHMARK(BM_SinRadiansGlibc);
BENCHMARK(BM_TanhGlibc);
BENCHMARK(BM_ArTanhGlibc);
BENCHMARK(BM_GammaNegative);
BENCHMARK(BM_LnGamma);
BENCHMARK(BM_Power);
BENCHMARK(BM_WholePower);
BENCHMARK(BM_TenToThe);
BENCHMARK(BM_Root);
BENCHMARK(BM_Log10);
BENCHMARK(BM_Log2);
BENCHMARK(BM_SinRadians);
BENCHMARK(BM_SinDegrees);
BENCHMARK(BM_CosDegrees);
BENCHMARK(BM_TanDegrees);
BENCHMARK(BM_ArcSin);
BENCHMARK(BM_ArcCos);
BENCHMARK(BM_Sinh);
BENCHMARK(BM_Tanh);
BENCHMARK(BM_ArSinh);
BENCHMARK(BM_ArCosh);
BENCHMARK(BM_ArTanh);

}  // namespace
}  // namespace pelbrook
