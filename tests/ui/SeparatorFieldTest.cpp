// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/UiTestSupport.h"

#include "ui/QelkitNumEdit.h"
#include "ui/QelkitNumberText.h"

#include <QLocale>

namespace pelbrook {
namespace {

// The separators of one regional setting, as the program runs with them.
struct SeparatorCase {
    const char* name;
    char thousands;
    char decimal;
    bool lakh;
};

// A number written with T for the thousands and D for the decimal separator of the case.
QString spelled(const char* pattern, const SeparatorCase& separators)
{
    QString text = QString::fromLatin1(pattern);
    text.replace(QLatin1Char('T'), QLatin1Char(separators.thousands));
    text.replace(QLatin1Char('D'), QLatin1Char(separators.decimal));
    return text;
}

class SeparatorFieldTest : public FieldWindowTest, public ::testing::WithParamInterface<SeparatorCase> {
protected:
    SeparatorFieldTest() : m_regional(GetParam().thousands, GetParam().decimal)
    {
        real = add<TQelFloatEdit>();
        whole = add<TQelPosEdit>();
        for (TQelBaseNumericEdit* field :
             {static_cast<TQelBaseNumericEdit*>(real), static_cast<TQelBaseNumericEdit*>(whole)}) {
            field->SetThousandSeparators(TQelSeparatorStyle::essExit);
            field->SetLakhFormatting(GetParam().lakh);
        }
        real->SetDecimalPlaces(2);
    }

    // Grouped in threes, or lakh groups where the case asks for them.
    const char* grouped(const char* threes, const char* lakh) const { return GetParam().lakh ? lakh : threes; }

    SeparatorScope m_regional;
    TQelFloatEdit* real;
    TQelPosEdit* whole;
};

TEST_P(SeparatorFieldTest, ValuesSurviveWriteDisplayEditAndReadBack)
{
    real->SetAsFloat(1234567.5L);
    EXPECT_EQ(real->text(), spelled(grouped("1T234T567D50", "12T34T567D50"), GetParam()));
    EXPECT_EQ(real->AsFloat(), 1234567.5L);
    whole->SetAsInt64(1234567);
    EXPECT_EQ(whole->text(), spelled(grouped("1T234T567", "12T34T567"), GetParam()));
    EXPECT_EQ(whole->AsInt64(), 1234567);

    showAndFocus(real);
    real->selectAll();
    QTest::keyClicks(real, spelled("7T654T321D25", GetParam()));
    QTest::keyClick(real, Qt::Key_Tab);
    EXPECT_EQ(real->AsFloat(), 7654321.25L);
    EXPECT_EQ(real->text(), spelled(grouped("7T654T321D25", "76T54T321D25"), GetParam()));

    whole->selectAll();
    QTest::keyClicks(whole, spelled("1T234", GetParam()));
    EXPECT_EQ(whole->AsInt64(), 1234);
}

INSTANTIATE_TEST_SUITE_P(Regions, SeparatorFieldTest,
                         ::testing::Values(SeparatorCase{"en_US", ',', '.', false},
                                           SeparatorCase{"de_DE", '.', ',', false},
                                           SeparatorCase{"fr_FR_AsBlank", ' ', ',', false},
                                           SeparatorCase{"fr_FR_NoBreakSpace", '\xA0', ',', false},
                                           SeparatorCase{"de_CH", '\'', '.', false},
                                           SeparatorCase{"en_IN", ',', '.', true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LocaleCase {
    const char* locale;
    char thousands;
    char decimal;
};

// Separators that are not one ASCII character become a blank: the narrow and the plain
// no-break space, and the typographic apostrophe Qt's data gives for Switzerland.
TEST(LocaleSeparators, OneAsciiCharacterOrABlank)
{
    const SeparatorScope restored;
    const LocaleCase cases[] = {{"en_US", ',', '.'}, {"de_DE", '.', ','}, {"fr_FR", ' ', ','},
                                {"sv_SE", ' ', ','}, {"de_CH", ' ', '.'}, {"en_IN", ',', '.'}};
    for (const LocaleCase& row : cases) {
        UseLocaleSeparators(QLocale(QString::fromLatin1(row.locale)));
        EXPECT_EQ(ThousandSeparator(), row.thousands) << row.locale;
        EXPECT_EQ(DecimalSeparator(), row.decimal) << row.locale;
    }
}

}  // namespace
}  // namespace pelbrook
