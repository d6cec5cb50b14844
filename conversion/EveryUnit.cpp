// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/EveryUnit.h"

#include "base/MathError.h"
#include "conversion/QelkitConvertors.h"

#include <algorithm>

namespace pelbrook {

namespace {

// A unit write recomputes with the value held then and may be refused; the unit is stored
// all the same, and the one recomputation that counts follows.
template <class Write>
void stored(Write write)
{
    try {
        write();
    } catch (const EMathError&) {
    }
}

unsigned char foldedCase(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

}  // namespace

std::vector<UnitValue> EveryUnitValue(const CategoryInfo& category, int from, Extended value)
{
    const std::unique_ptr<TQelBaseConvertor> convertor = CreateConvertor(category.category);
    stored([&] { convertor->SetValueIn(value); });
    stored([&] { convertor->SetUnitInCode(from); });
    std::vector<UnitValue> values;
    for (const UnitRow& row : category.units) {
        UnitValue& unit = values.emplace_back(UnitValue{row.code, std::nullopt, {}});
        stored([&] { convertor->SetUnitOutCode(row.code); });
        try {
            convertor->Recalculate();
            unit.value = convertor->ValueOut();
        } catch (const EMathError& e) {
            unit.refusal = e.what();
        }
    }
    return values;
}

Extended ConvertedValue(const CategoryInfo& category, int from, int to, Extended value)
{
    const std::unique_ptr<TQelBaseConvertor> convertor = CreateConvertor(category.category);
    stored([&] { convertor->SetValueIn(value); });
    stored([&] { convertor->SetUnitInCode(from); });
    stored([&] { convertor->SetUnitOutCode(to); });
    convertor->Recalculate();
    return convertor->ValueOut();
}

bool NameSortsBefore(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return foldedCase(x) < foldedCase(y); });
}

}  // namespace pelbrook
