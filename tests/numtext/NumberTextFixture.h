// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "numtext/QelkitConvert.h"

#include <gtest/gtest.h>

namespace pelbrook {

// Comma thousands, point decimals and both switches off, whatever the process had; the
// scopes put the previous state back after each test.
class NumberText : public ::testing::Test {
private:
    SeparatorScope m_separators{',', '.'};
    TextSwitchScope m_switches{false, false};
};

}  // namespace pelbrook
