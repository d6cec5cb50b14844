// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "calculator/QelkitCalcEngine.h"
#include "cli/CliErrors.h"
#include "cli/ResultText.h"
#include "cli/UnitIndex.h"
#include "conversion/QelkitConvertors.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pelbrook {

// A convertor kept with its two units, converting one value after another; a refused
// value is reported, not raised.
class UnitPair {
public:
    UnitPair(const UnitRef& from, const UnitRef& to);
    TQelBaseConvertor::Outcome convert(Extended value);

private:
    std::unique_ptr<TQelBaseConvertor> m_convertor;
    int m_from;
    int m_to;
};

// A value, or why a text gives none.
struct ValueReading {
    Extended value = 0;
    std::string problem;  // empty when the value was read
};

// The value of a VALUE argument: a number as the number-text parser reads it, else an
// expression such as 4+1/12. Where the "From" field would silently read 0, this says why:
// no text, a number beyond the extended range ("Floating point overflow"), a text without
// any number, an unknown word or the calculator's own error message. Raises nothing.
ValueReading readValueText(std::string_view text, TQelAngleMode angleMode);

// The value of a VALUE argument of the unit: feet-and-inches text (3'11", 3′ 11 ¼″) when the
// unit is Feet or Inches, else as readValueText reads it.
ValueReading readValueIn(const UnitRef& unit, std::string_view text, TQelAngleMode angleMode);

// The value read; raises ValueError with the problem.
Extended valueOf(ValueReading reading);

// readValueText's value; raises ValueError with the problem.
Extended readValue(std::string_view text, TQelAngleMode angleMode);

// What one conversion came to: the result text, or the status and message of its refusal.
struct LineResult {
    ExitStatus status = ExitStatus::Converted;
    std::string text;
};

// Resolves units, converts and formats; remembers the unit texts and unit pairs it has
// seen, so a batch of lines resolves each only once.
class Converter {
public:
    Converter(const UnitIndex& index, const CategoryInfo* only, const OutputFormat& format,
              TQelAngleMode angleMode = TQelAngleMode::eamRadians);

    // The VALUE argument as a value of the unit `from` (see readValueIn); raises UsageError
    // for a unit that cannot be used and ValueError for a value that cannot be read.
    Extended valueIn(std::string_view value, std::string_view from);

    // Raises UsageError for units that cannot be used and EMathError for a refused conversion.
    Extended convert(Extended value, std::string_view from, std::string_view to);

    // The units first, the From unit before the To unit, then the value: a line is refused
    // for the first of them that cannot be used. Raises nothing for a bad line, so a batch
    // of them costs no more than good ones.
    LineResult convertLine(std::string_view value, std::string_view from, std::string_view to);

    // convertLine's result; raises UsageError or ValueError with the message of a refusal.
    std::string convertText(std::string_view value, std::string_view from, std::string_view to);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // The pair of units and the From unit, or nullptr and the usage problem.
    struct PairLookup {
        UnitPair* pair = nullptr;
        std::string problem;
        std::optional<UnitRef> from;
    };
    UnitMatch unit(std::string_view text);
    PairLookup lookUp(std::string_view from, std::string_view to);
    UnitPair& pair(const UnitRef& from, const UnitRef& to);

    const UnitIndex& m_index;
    const CategoryInfo* m_only;
    OutputFormat m_format;
    TQelAngleMode m_angleMode;
    std::unordered_map<std::string, UnitMatch, TextHash, std::equal_to<>> m_units;
    std::unordered_map<std::uint32_t, std::unique_ptr<UnitPair>> m_pairs;
};

}  // namespace pelbrook
