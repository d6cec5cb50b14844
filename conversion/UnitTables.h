// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

// What the unit tables under units/ need: the row types and the unit enumerations.
#include "conversion/QelkitConversion.h"
#include "conversion/QelkitUnits.h"
