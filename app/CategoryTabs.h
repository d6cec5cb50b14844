// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "conversion/QelkitConversion.h"

#include <array>
#include <string_view>

namespace pelbrook {

// One tab of the main window: its caption and the category it converts.
struct CategoryTab {
    std::string_view caption;
    TQelUnitCategory category;
};

inline constexpr std::array<CategoryTab, 21> CategoryTabs{{
    {"Accel.", TQelUnitCategory::eucAcceleration},
    {"Angles", TQelUnitCategory::eucAngles},
    {"Area", TQelUnitCategory::eucArea},
    {"Distance", TQelUnitCategory::eucDistance},
    {"Energy", TQelUnitCategory::eucEnergy},
    {"Flow", TQelUnitCategory::eucFlow},
    {"Flow (Mass)", TQelUnitCategory::eucFlowMass},
    {"Force", TQelUnitCategory::eucForce},
    {"Fuel Cons.", TQelUnitCategory::eucFuelConsumption},
    {"Illumination", TQelUnitCategory::eucIllumination},
    {"Lum. Intensity", TQelUnitCategory::eucLuminousIntensity},
    {"Mass", TQelUnitCategory::eucMass},
    {"Power", TQelUnitCategory::eucPower},
    {"Pressure", TQelUnitCategory::eucPressure},
    {"Quantity", TQelUnitCategory::eucQuantity},
    {"Radioactivity", TQelUnitCategory::eucRadioactivity},
    {"Temperature", TQelUnitCategory::eucTemperature},
    {"Time", TQelUnitCategory::eucTime},
    {"Torque", TQelUnitCategory::eucTorque},
    {"Velocity", TQelUnitCategory::eucVelocity},
    {"Volume", TQelUnitCategory::eucVolume},
}};

// The category of a tab; temperature for any index outside the table.
constexpr TQelUnitCategory TabToCategory(int tab)
{
    if (tab < 0 || tab >= static_cast<int>(CategoryTabs.size()))
        return TQelUnitCategory::eucTemperature;
    return CategoryTabs[static_cast<std::size_t>(tab)].category;
}

}  // namespace pelbrook
