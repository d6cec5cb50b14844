// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Expression evaluation as the "From" field runs it on every keystroke, alone and followed
// by the conversion and the "To" text, plus the longest text an entry field holds.
#include "calculator/QelkitExpression.h"
#include "conversion/QelkitConvertors.h"
#include "numtext/QelkitConvert.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

namespace pelbrook {
namespace {

// A 200-character expression with functions, brackets, powers and percent.
std::string longExpression()
{
    std::string text = "4+1/12";
    const std::string_view terms[] = {"*sqrt(16)",      "-2^3^2",   "+sin(0.5)*cos 2",
                                      "+(1.5e3-250)/7", "+200+10%", "-ln(2)+lg2(8)"};
    for (std::size_t i = 0; text.size() < 200; ++i)
        text += terms[i % std::size(terms)];
    text.resize(200);
    return text;
}

// The longest text an entry field holds, built from a repeated piece.
std::string longestExpression(std::string_view piece)
{
    std::string text;
    while (text.size() + piece.size() <= MaxExpressionLength)
        text += piece;
    return text + "1";
}

void evaluate(benchmark::State& state, const std::string& text)
{
    const SeparatorScope separators(',', '.');
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateExpression(text, TQelAngleMode::eamRadians));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_EvaluateShort(benchmark::State& state)
{
    evaluate(state, "4+1/12");
}
void BM_EvaluateLong(benchmark::State& state)
{
    evaluate(state, longExpression());
}
void BM_EvaluateLongestSum(benchmark::State& state)
{
    evaluate(state, longestExpression("1+"));
}
void BM_EvaluateLongestMixed(benchmark::State& state)
{
    evaluate(state, longestExpression("2*sin(30)+1-sqrt(4)/3^2+"));
}

void BM_TranslateLong(benchmark::State& state)
{
    const SeparatorScope separators(',', '.');
    const std::string text = longExpression();
    for (auto _ : state)
        benchmark::DoNotOptimize(translateExpression(text));
}

// One keystroke in the "From" field without widgets: evaluate the text, convert it from
// feet to metres by the convertor's one operation and lay it out for the "To" field.
void BM_Keystroke(benchmark::State& state)
{
    const SeparatorScope separators(',', '.');
    constexpr std::array<std::string_view, 3> texts = {"4+1/12", "4+1/1", "4+1/"};
    TQelDistConvertor convertor;
    std::size_t i = 0;
    for (auto _ : state) {
        const Extended value = EvaluateExpression(texts[++i % texts.size()], TQelAngleMode::eamRadians);
        const Extended metres = convertor.Convert(static_cast<int>(TQelDistType::edtFeet),
                                                  static_cast<int>(TQelDistType::edtMetres), value);
        benchmark::DoNotOptimize(FloatToGroupedText(metres, 4, false));
    }
}

// The evaluation of a From text calling two functions, among them gamma, the slowest:
// what correctly rounded functions add to a keystroke.
void BM_KeystrokeWithFunction(benchmark::State& state)
{
    const SeparatorScope separators(',', '.');
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateExpression("2*sin(30)+gamma(4.5)", TQelAngleMode::eamRadians));
}

BENCHMARK(BM_EvaluateShort);
BENCHMARK(BM_EvaluateLong);
BENCHMARK(BM_TranslateLong);
BENCHMARK(BM_Keystroke);
BENCHMARK(BM_KeystrokeWithFunction);
BENCHMARK(BM_EvaluateLongestSum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateLongestMixed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelbrook
