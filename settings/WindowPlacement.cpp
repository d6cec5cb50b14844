// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace pelbrook {

namespace {

// The first field is compared as text, so "0200" parses as the number 200 but is still refused.
constexpr std::string_view Marker = "200";

// from_chars for int takes a leading '-' but no '+' or spaces, so "-5" passes while "+5" and " 5"
// give nothing.
std::optional<std::int32_t> decimalField(std::string_view field)
{
    std::int32_t value = 0;
    const char* end = field.data() + field.size();
    auto [stop, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<WindowPlacement> ParsePlacement(std::string_view text)
{
    std::array<std::int32_t, 7> fields{};
    std::size_t count = 0;
    // Splits on commas. An eighth field returns nothing at once through count == fields.size(),
    // and a trailing comma leaves an empty last field, which decimalField refuses.
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view field = text.substr(0, comma);
        std::optional<std::int32_t> value = decimalField(field);
        if (count == fields.size() || !value || (count == 0 && field != Marker))
            return std::nullopt;
        fields[count++] = *value;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    // Fewer than seven fields, such as "200,0,1,0,0,10", give nothing.
    if (count != fields.size())
        return std::nullopt;
    // fields[0], the marker, is not kept; FormatPlacement writes Marker back in front.
    WindowPlacement placement{fields[1], fields[2], {fields[3], fields[4], fields[5], fields[6]}};
    // A rectangle with left 100 and right 100 has width 0 and is refused; width and height are
    // computed in 64 bits, so even extreme edges cannot overflow here.
    if (placement.normal.width() <= 0 || placement.normal.height() <= 0)
        return std::nullopt;
    return placement;
}

std::string FormatPlacement(const WindowPlacement& placement)
{
    const PlacementRect& r = placement.normal;
    std::string text(Marker);
    for (std::int32_t field : {placement.flags, placement.showState, r.left, r.top, r.right, r.bottom})
        text += ',' + std::to_string(field);
    return text;
}

namespace {

// One axis of MoveOntoDesktop: the span [low, low + size) fitted into [first, last).
std::pair<int, int> fitSpan(std::int64_t low, std::int64_t size, std::int64_t first, std::int64_t last)
{
    // Worked example: low 1900, size 400, first 0, last 1920. The size stays 400; 2300 exceeds
    // 1920, so low becomes 1520, giving [1520, 1920). A span wider than the desktop first shrinks
    // to its width and then starts at first. The 64-bit arguments keep low + size from
    // overflowing.
    size = std::min(size, last - first);
    if (low + size > last)
        low = last - size;
    if (low < first)
        low = first;
    return {static_cast<int>(low), static_cast<int>(low + size)};
}

}  // namespace

PlacementRect MoveOntoDesktop(PlacementRect rect, const PlacementRect& desktop)
{
    const auto [left, right] = fitSpan(rect.left, rect.width(), desktop.left, desktop.right);
    const auto [top, bottom] = fitSpan(rect.top, rect.height(), desktop.top, desktop.bottom);
    return {left, top, right, bottom};
}

PlacementRect CentredOn(const PlacementRect& monitor, int width, int height)
{
    // For a monitor from 0 to 1920 and a width of 800, (1920 - 800) / 2 = 560, so left is 560 and
    // right is 1360. A window wider than the monitor gets a negative half that is truncated toward
    // zero, and starts left of the monitor.
    const auto left = static_cast<int>(monitor.left + (monitor.width() - width) / 2);
    const auto top = static_cast<int>(monitor.top + (monitor.height() - height) / 2);
    return {left, top, left + width, top + height};
}

}  // namespace pelbrook
