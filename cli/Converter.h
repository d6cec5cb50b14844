// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "calculator/QelkitCalcEngine.h"
#include "cli/ResultText.h"
#include "cli/UnitIndex.h"
#include "conversion/QelkitConvertors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pelbrook {

// A convertor kept with its two units set, converting one value after another.
class UnitPair {
public:
    UnitPair(const UnitRef& from, const UnitRef& to);
    Extended convert(Extended value);

private:
    std::unique_ptr<TQelBaseConvertor> m_convertor;
};

// The value of a VALUE argument: a number as the number-text parser reads it, else an
// expression such as 4+1/12. Raises ValueError with what went wrong: no text, an unknown
// word or the calculator's own error message.
Extended readValue(std::string_view text, TQelAngleMode angleMode);

// Resolves units, converts and formats; remembers every unit text and unit pair it has
// seen, so a batch of lines resolves each only once.
class Converter {
public:
    Converter(const UnitIndex& index, const CategoryInfo* only, const OutputFormat& format,
              TQelAngleMode angleMode = TQelAngleMode::eamRadians);

    // Raises UsageError for units that cannot be used, ValueError for an unreadable value
    // and EMathError for a refused conversion.
    Extended convert(Extended value, std::string_view from, std::string_view to);
    std::string convertText(std::string_view value, std::string_view from, std::string_view to);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    const UnitRef& unit(std::string_view text);
    UnitPair& pair(const UnitRef& from, const UnitRef& to);

    const UnitIndex& m_index;
    const CategoryInfo* m_only;
    OutputFormat m_format;
    TQelAngleMode m_angleMode;
    std::unordered_map<std::string, UnitRef, TextHash, std::equal_to<>> m_units;
    std::unordered_map<std::uint32_t, std::unique_ptr<UnitPair>> m_pairs;
};

}  // namespace pelbrook
