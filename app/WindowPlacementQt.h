// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <string>

class QWidget;

namespace pelbrook {

// Puts the window where the stored placement text says, made no larger than the desktop
// and moved onto it when it lies off it (a monitor removed since); centred on its screen when the text is unusable.
// Then shows it normal, minimised or maximised.
void ShowWithPlacement(QWidget& window, const std::string& placementText);

// The placement text of the window as it is now: its normal rectangle and show state.
std::string PlacementOf(const QWidget& window);

}  // namespace pelbrook
