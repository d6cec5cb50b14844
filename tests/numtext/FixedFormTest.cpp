// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "numtext/FixedForm.h"

#include "numtext/QelkitConvert.h"

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// One case for ToFixedForm: the thousands and decimal separators to use, the text as typed, the
// text expected back, and the reading reported.
struct TypedRow {
    const char* name;
    char thousands;
    char decimal;
    const char* typed;
    const char* fixed;
    FloatTextReading reading;
};

TEST(FixedForm, TypedNumbersAreRewrittenWithTheFixedSeparators)
{
    using enum FloatTextReading;
    // When the reading is anything other than Read, the expected text is empty. U+2212 is the
    // typographic minus sign, which is expected to become an ASCII '-'.
    const TypedRow rows[] = {
        {"plain digits stay", ',', '.', "67", "67", Read},
        {"groups go", ',', '.', "1,234.5", "1234.5", Read},
        {"a comma as decimal separator", '.', ',', "1.234,5", "1234.5", Read},
        {"a blank between groups", ' ', ',', "1 000,25", "1000.25", Read},
        {"the exponent stays", ',', '.', "1e3", "1e3", Read},
        {"a minus stays, for the reader to refuse", ',', '.', "-9", "-9", Read},
        {"the typographic minus", ',', '.', "\u22129", "-9", Read},
        {"more after the number is kept", '.', ',', "9,5 in", "9.5 in", Read},
        {"no number at all is given back", ',', '.', "nine", "nine", Read},
        {"empty stays empty", ',', '.', "", "", Read},
        {"a misplaced group separator", ',', '.', "1,5", "", MisplacedThousands},
        {"a second decimal separator", '.', ',', "1,2,3", "", MisplacedDecimal},
        {"an incomplete exponent", ',', '.', "5e", "", IncompleteExponent},
    };
    for (const TypedRow& row : rows) {
        // The scope lasts one loop pass, so each row sees only its own separators.
        const SeparatorScope separators(row.thousands, row.decimal);
        const FixedFormText fixed = ToFixedForm(row.typed);
        EXPECT_EQ(fixed.text, row.fixed) << row.name;
        EXPECT_EQ(fixed.reading, row.reading) << row.name;
    }
}

TEST(FixedForm, KeptNumbersAreShownWithTheSeparatorsInUse)
{
    // The thousands separator is derived as whichever of '.' and ',' is not the decimal one, so
    // the two never coincide. The third row expects a comma in the fixed text to be dropped rather
    // than shown.
    const struct {
        char decimal;
        const char* fixed;
        const char* shown;
    } rows[] = {
        {'.', "1000.5", "1000.5"}, {',', "1000.5", "1000,5"}, {',', "1,000.5", "1000,5"},
        {',', "2.5e-3", "2,5e-3"}, {',', "67", "67"},
    };
    for (const auto& row : rows) {
        const SeparatorScope separators(row.decimal == ',' ? '.' : ',', row.decimal);
        EXPECT_EQ(FromFixedForm(row.fixed), row.shown) << row.fixed;
    }
}

}  // namespace
}  // namespace pelbrook
