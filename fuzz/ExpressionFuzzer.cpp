// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Any text goes into the expression evaluator: it must answer a finite value, 0 when it
// refuses the text, and never crash, hang or raise. The first byte chooses the angle mode
// and the separators (the seeds start with '1': radians, ',' and '.'); the rest is the text.
#include "calculator/QelkitExpression.h"
#include "numtext/QelkitConvert.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pelbrook;
    if (size == 0)
        return 0;
    // thousands, decimal
    constexpr std::array<std::pair<char, char>, 4> kSeparators{{{',', '.'}, {'.', ','}, {' ', ','}, {'\'', '.'}}};
    const auto [thousands, decimal] = kSeparators[data[0] / 3 % kSeparators.size()];
    const SeparatorScope separators(thousands, decimal);
    const auto angleMode = static_cast<TQelAngleMode>(data[0] % 3);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const ExpressionOutcome outcome = evaluateExpressionOutcome(text, angleMode);
    if (!std::isfinite(outcome.value))
        __builtin_trap();
    if (outcome.refusal != ExpressionRefusal::None && outcome.value != 0)
        __builtin_trap();
    return 0;
}
