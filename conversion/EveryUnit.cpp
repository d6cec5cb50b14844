// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/EveryUnit.h"

#include "base/AsciiCase.h"
#include "base/MathError.h"
#include "conversion/QelkitConvertors.h"

#include <algorithm>

namespace pelbrook {

namespace {

// Bytes past ASCII sort after it, as unsigned.
unsigned char foldedCase(char c)
{
    // The cast makes bytes above 0x7F compare above every ASCII byte, even where char is signed.
    return static_cast<unsigned char>(LowerAscii(c));
}

}  // namespace

std::vector<UnitValue> EveryUnitValue(const CategoryInfo& category, int from, Extended value)
{
    // One convertor is made for the category and is used for every row.
    const std::unique_ptr<TQelBaseConvertor> convertor = CreateConvertor(category.category);
    std::vector<UnitValue> values;
    for (const UnitRow& row : category.Units()) {
        // The entry is added before converting, so a refused unit still keeps its code and
        // message. Exceptions other than EMathError are not caught here.
        UnitValue& unit = values.emplace_back(UnitValue{row.code, std::nullopt, {}});
        try {
            unit.value = convertor->Convert(from, row.code, value);
        } catch (const EMathError& e) {
            unit.refusal = e.what();
        }
    }
    return values;
}

Extended ConvertedValue(const CategoryInfo& category, int from, int to, Extended value)
{
    // A new convertor is made on each call, and its EMathError reaches the caller.
    return CreateConvertor(category.category)->Convert(from, to, value);
}

bool NameSortsBefore(std::string_view a, std::string_view b)
{
    // A name that is a prefix of another sorts first: "inch" before "Inches", since the four
    // shared letters are equal once folded.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return foldedCase(x) < foldedCase(y); });
}

}  // namespace pelbrook
