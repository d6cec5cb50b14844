// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The number-text parser takes any text: a failure reads 0, a success a finite value, and
// the "or zero" and "default" forms agree with it.
#include "numtext/QelkitConvert.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pelbrook;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Extended value = 1;
    const bool parsed = ParseFloatText(text, value);
    if (!std::isfinite(value) || (!parsed && value != 0))
        __builtin_trap();
    if (TextToFloatOrZero(text) != value)
        __builtin_trap();
    if (TextToFloatDef(text, 7) != (parsed ? value : 7))
        __builtin_trap();
    return 0;
}
