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
void BM_Math(benchmark::State& state, const Arguments& arguments, Routine routine)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(routine(arguments[++i % arguments.size()]));
}

// clang-format off
BENCHMARK_CAPTURE(BM_Math, Gamma, Positive, XGamma);
BENCHMARK_CAPTURE(BM_Math, GammaGlibc, Positive, [](Extended x) { return std::tgamma(x); });
BENCHMARK_CAPTURE(BM_Math, LnGammaGlibc, Positive, [](Extended x) { return std::lgamma(x); });
BENCHMARK_CAPTURE(BM_Math, PowerGlibc, Exponents, [](Extended y) { return std::pow(1.5L, y); });
BENCHMARK_CAPTURE(BM_Math, Log10Glibc, Positive, [](Extended x) { return std::log10(x); });
BENCHMARK_CAPTURE(BM_Math, SinRadiansGlibc, Angles, [](Extended x) { return std::sin(x); });
BENCHMARK_CAPTURE(BM_Math, TanhGlibc, Unit, [](Extended x) { return std::tanh(x); });
BENCHMARK_CAPTURE(BM_Math, ArTanhGlibc, Unit, [](Extended x) { return std::atanh(x); });
BENCHMARK_CAPTURE(BM_Math, GammaNegative, Unit, XGamma);
BENCHMARK_CAPTURE(BM_Math, LnGamma, Positive, XLnGamma);
BENCHMARK_CAPTURE(BM_Math, Power, Exponents, [](Extended y) { return XtoY(1.5L, y); });
BENCHMARK_CAPTURE(BM_Math, WholePower, Positive, [](Extended x) { return XtoI(x, -7); });
BENCHMARK_CAPTURE(BM_Math, TenToThe, Exponents, [](Extended y) { return XtoY(10, y); });
BENCHMARK_CAPTURE(BM_Math, Root, Positive, [](Extended x) { return XRoot(x, 3); });
BENCHMARK_CAPTURE(BM_Math, Log10, Positive, XLog10);
BENCHMARK_CAPTURE(BM_Math, Log2, Positive, XLog2);
BENCHMARK_CAPTURE(BM_Math, SinRadians, Angles, XSin);
BENCHMARK_CAPTURE(BM_Math, SinDegrees, Angles, [](Extended x) { return XSinIn(x, Degrees); });
BENCHMARK_CAPTURE(BM_Math, CosDegrees, Angles, [](Extended x) { return XCosIn(x, Degrees); });
BENCHMARK_CAPTURE(BM_Math, TanDegrees, Angles, [](Extended x) { return XTanIn(x, Degrees); });
BENCHMARK_CAPTURE(BM_Math, ArcSin, Unit, XArcSin);
BENCHMARK_CAPTURE(BM_Math, ArcCos, Unit, XArcCos);
BENCHMARK_CAPTURE(BM_Math, Sinh, Unit, XSinh);
BENCHMARK_CAPTURE(BM_Math, Tanh, Unit, XTanh);
BENCHMARK_CAPTURE(BM_Math, ArSinh, Unit, XArSinh);
BENCHMARK_CAPTURE(BM_Math, ArCosh, Positive, [](Extended x) { return XArCosh(1 + x); });
BENCHMARK_CAPTURE(BM_Math, ArTanh, Unit, XArTanh);
// clang-format on

}  // namespace
}  // namespace pelbrook
