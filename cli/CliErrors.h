// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <stdexcept>

namespace pelbrook {

// A command line or input line that names no unit, several units or no valid option:
// exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that cannot be read: exit status 1, like a refused conversion.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pelbrook
