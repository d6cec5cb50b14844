// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/UnitViews.h"

#include "cli/CliErrors.h"
#include "cli/Converter.h"
#include "conversion/EveryUnit.h"
#include "conversion/FeetInches.h"
#include "conversion/UnitChain.h"

#include <algorithm>

namespace pelbrook {

namespace {

// Turns a failed match into a UsageError that carries the match's message; a null only searches
// every category.
UnitRef unitOf(const UnitIndex& index, std::string_view text, const CategoryInfo* only)
{
    UnitMatch found = index.match(text, only);
    if (!found.unit)
        throw UsageError(found.problem);
    return *found.unit;
}

}  // namespace

std::string chainLine(const UnitIndex& index, const CategoryInfo* only, std::string_view from, std::string_view to)
{
    const UnitRef in = unitOf(index, from, only);
    // The To unit is looked up only in the From unit's category, so the pair can always be
    // chained, and a To name that several categories share is settled by the From unit.
    const UnitRef out = unitOf(index, to, in.category);
    return ChainText(*in.category, in.code, out.code);
}

LineResult everyUnitLines(const UnitIndex& index, const CategoryInfo* only, std::string_view value,
                          std::string_view from, const OutputFormat& format, TQelAngleMode angleMode)
{
    const UnitRef unit = unitOf(index, from, only);
    // The text is read as the From unit takes its values, with the angle mode applied, before it
    // is converted into every unit.
    const Extended x = valueOf(readValueIn(unit, value, angleMode));
    std::vector<UnitValue> values = EveryUnitValue(*unit.category, unit.code, x);
    const auto nameOf = [&](const UnitValue& v) { return UnitName({unit.category, v.code}); };
    // A stable sort keeps code order among names that are equal once case is ignored.
    std::stable_sort(values.begin(), values.end(),
                     [&](const UnitValue& a, const UnitValue& b) { return NameSortsBefore(nameOf(a), nameOf(b)); });
    LineResult lines;
    for (const UnitValue& v : values) {
        lines.text.append(nameOf(v)).append("\t");
        // A refused unit still gets its line; one refusal marks the whole table Refused but does
        // not stop the rest of the lines.
        if (v.value) {
            lines.text.append(formatResult(*v.value, format));
        } else {
            lines.text.append("error: ").append(v.refusal);
            lines.status = ExitStatus::Refused;
        }
        lines.text += '\n';
    }
    return lines;
}

std::string feetInchesLine(const UnitIndex& index, const CategoryInfo* only, Converter& converter,
                           std::string_view value, std::string_view from, int denominator)
{
    const Extended typed = converter.valueIn(value, from);
    // The converted value is thrown away. The call is made for its check, before the unit is
    // looked up through the index.
    converter.convert(typed, from, "edtInches");  // refuses a unit that is no length
    const UnitRef unit = unitOf(index, from, only);
    const auto length = LengthInFeetInches(*unit.category, unit.code, typed, denominator);
    // LengthInFeetInches gives no length when, for example, the magnitude is not finite or is
    // above its limit of feet.
    if (!length)
        throw ValueError("too long to show in feet and inches");
    return FeetInchesText(*length);
}

}  // namespace pelbrook
