// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The integer readers take any text: the clamped reader stays in 32 bits and agrees with
// the 64-bit one, and a text the strict reader accepts reads the same in all three.
#include "numtext/QelkitConvert.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pelbrook;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int64_t wide = TextToInt64OrZero(text);
    const std::int64_t clamped = std::clamp<std::int64_t>(wide, std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max());
    if (TextToIntClamped(text) != clamped)
        __builtin_trap();
    const std::int32_t strictOne = TextToIntDef(text, 1);
    const std::int32_t strictTwo = TextToIntDef(text, 2);
    const bool accepted = strictOne == strictTwo;
    if (accepted && strictOne != wide)
        __builtin_trap();
    return 0;
}
