// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "base/MathError.h"

#include <cmath>

namespace pelbrook {

// Extended operations that raise instead of passing on an infinity or a NaN.
// An infinity or NaN that was already an operand passes through, as the FPU lets it;
// underflow stays silent.

// Raises the error a result stands for when finite operands gave an infinity or a NaN.
inline Extended checkResult(Extended result, Extended a, Extended b)
{
    if (std::isfinite(result) || !std::isfinite(a) || !std::isfinite(b))
        return result;
    if (std::isnan(result))
        throw EInvalidOp();
    throw EOverflow();
}

inline Extended checkedAdd(Extended a, Extended b)
{
    return checkResult(a + b, a, b);
}
inline Extended checkedSub(Extended a, Extended b)
{
    return checkResult(a - b, a, b);
}
inline Extended checkedMul(Extended a, Extended b)
{
    return checkResult(a * b, a, b);
}

inline Extended checkedDiv(Extended a, Extended b)
{
    if (b == 0 && !std::isnan(a)) {
        if (a == 0)
            throw EInvalidOp();
        if (std::isfinite(a))
            throw EZeroDivide();
    }
    return checkResult(a / b, a, b);
}

}  // namespace pelbrook
