// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelbrook {

// A rectangle by its edges, right and bottom exclusive, in screen coordinates.
struct PlacementRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Wider than the edges: edges far apart overflow an int.
    std::int64_t width() const { return std::int64_t{right} - left; }
    std::int64_t height() const { return std::int64_t{bottom} - top; }
    friend bool operator==(const PlacementRect&, const PlacementRect&) = default;
};

enum class ShowState : std::int32_t { Normal = 1, Minimised = 2, Maximised = 3 };

// The main window's stored placement: flags, show state and its normal (restored) rectangle.
struct WindowPlacement {
    std::int32_t flags = 0;
    std::int32_t showState = static_cast<std::int32_t>(ShowState::Normal);
    PlacementRect normal;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// "200,flags,show,left,top,right,bottom"; nothing unless there are exactly seven decimal
// fields, the first is 200 and the rectangle is not empty.
std::optional<WindowPlacement> ParsePlacement(std::string_view text);
std::string FormatPlacement(const WindowPlacement& placement);

// The rectangle made no larger than the desktop and moved so that it lies on it: the right
// and bottom edges first, then the left and top ones.
PlacementRect MoveOntoDesktop(PlacementRect rect, const PlacementRect& desktop);

// A window of the given size centred on a monitor (integer division toward zero).
PlacementRect CentredOn(const PlacementRect& monitor, int width, int height);

}  // namespace pelbrook
