// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Any text goes into the expression evaluator: it must answer a finite value, 0 when it
// refuses the text, and never crash, hang or raise.
#include "calculator/QelkitExpression.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pelbrook;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ExpressionOutcome outcome = evaluateExpressionOutcome(text, TQelAngleMode::eamRadians);
    if (!std::isfinite(outcome.value))
        __builtin_trap();
    if (outcome.refusal != ExpressionRefusal::None && outcome.value != 0)
        __builtin_trap();
    return 0;
}
