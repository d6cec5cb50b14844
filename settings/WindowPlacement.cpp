// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/WindowPlacement.h"

#include <array>
#include <charconv>

namespace pelbrook {

namespace {

constexpr std::string_view Marker = "200";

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
    if (count != fields.size())
        return std::nullopt;
    WindowPlacement placement{fields[1], fields[2], {fields[3], fields[4], fields[5], fields[6]}};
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

PlacementRect MoveOntoDesktop(PlacementRect rect, const PlacementRect& desktop)
{
    auto shift = [&rect](int dx, int dy) {
        rect = {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
    };
    if (rect.right > desktop.right)
        shift(desktop.right - rect.right, 0);
    if (rect.bottom > desktop.bottom)
        shift(0, desktop.bottom - rect.bottom);
    if (rect.left < desktop.left)
        shift(desktop.left - rect.left, 0);
    if (rect.top < desktop.top)
        shift(0, desktop.top - rect.top);
    return rect;
}

PlacementRect CentredOn(const PlacementRect& monitor, int width, int height)
{
    const int left = monitor.left + (monitor.width() - width) / 2;
    const int top = monitor.top + (monitor.height() - height) / 2;
    return {left, top, left + width, top + height};
}

}  // namespace pelbrook
