// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace pelbrook {

// Exit statuses of the command-line converter.
enum class ExitStatus : std::uint8_t { Converted = 0, Refused = 1, Usage = 2 };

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

// A failed read of the input or write of the output ends the run at once: exit status 1.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pelbrook
