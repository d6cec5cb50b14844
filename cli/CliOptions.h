// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "cli/ResultText.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelbrook {

// What one run of the command-line converter is to do.
struct CliOptions {
    enum class Mode : std::uint8_t { Convert, Batch, List, Eval, All, Help, Version };

    Mode mode = Mode::Convert;
    OutputFormat format;
    bool usNames = false;
    bool degrees = false;               // expressions in degrees rather than radians
    bool locale = false;                // numbers in the user's locale rather than with "." and ","
    bool chain = false;                 // the chain line after the result
    bool feetInches = false;            // the feet-and-inches line after the result
    int denominator = 16;               // of the inch fractions: 16, 32 or 64
    std::string category;               // empty: every category
    std::string listCategory;           // empty: the category overview
    std::string expression;             // of --eval
    std::optional<std::string> units;   // the own units file of --units; else the user's own
    std::vector<std::string> operands;  // VALUE FROM TO, or VALUE FROM of --all
};

// Reads the arguments after the program name. Without operands, a standard input that is
// not a terminal is read as a batch. Raises UsageError.
CliOptions parseCommandLine(std::span<const std::string_view> args, bool inputIsTerminal);

// The text of --help.
std::string_view usageText();

}  // namespace pelbrook
