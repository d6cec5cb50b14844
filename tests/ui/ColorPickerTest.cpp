// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/ValueForms.h"
#include "tests/ui/CalcTestSupport.h"
#include "ui/QelkitColorPicker.h"

#include <QColorDialog>

#include <gtest/gtest.h>

#include <functional>

namespace pelbrook {
namespace {

void showActive(QWidget& picker)
{
    picker.show();
    picker.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&picker));
    picker.setFocus();
}

class ColorPickerTest : public OffscreenTest {
protected:
    ColorPickerTest() { showActive(picker); }

    TQelColorPicker picker;
};

// Types the start of an entry's name, as a user finds it in the closed list.
void typeName(TQelColorPicker& picker, const char* name)
{
    QTest::keyClicks(&picker, QLatin1String(name));
}

struct ChoiceCase {
    const char* name;
    std::function<void(TQelColorPicker&)> choose;
    TQelColor expected;
    const char* shown;
};

// What the picker gives survives the settings file, in both of the forms that keep colours,
// and a new picker shows the same entry for it.
void expectSurvivesTheFile(TQelColor colour, const QString& shown)
{
    for (const ValueForm form : {ValueForm::ColourText, ValueForm::Integer}) {
        const std::optional<std::int32_t> back = ReadValue(form, WriteValue(form, colour.toInteger()));
        ASSERT_TRUE(back.has_value());
        TQelColorPicker again;
        again.SetSelectColor(TQelColor::fromInteger(*back));
        EXPECT_EQ(again.SelectColor(), colour);
        EXPECT_EQ(again.currentText(), shown);
    }
}

TEST(ColorPicker, EveryKindOfChoiceSurvivesTheSettingsFile)
{
    offscreenApp();
    const ChoiceCase cases[] = {
        {"a named colour", [](TQelColorPicker& p) { typeName(p, "MoneyG"); }, clMoneyGreen, "MoneyGreen"},
        {"a web colour", [](TQelColorPicker& p) { typeName(p, "aliceb"); }, TQelColor(0x00FFF8F0u), "aliceblue"},
        {"a system colour", [](TQelColorPicker& p) { typeName(p, "Button"); }, clBtnFace, "Button face (system)"},
        {"a custom colour",
         [](TQelColorPicker& p) {
             whenModalShows([](QWidget& window) {
                 auto* dialog = qobject_cast<QColorDialog*>(&window);
                 ASSERT_NE(dialog, nullptr);
                 dialog->setCurrentColor(QColor(0x56, 0x34, 0x12));
                 QTest::keyClick(dialog, Qt::Key_Return);
             });
             QTest::keyClick(&p, Qt::Key_End);
         },
         TQelColor(0x00123456u), "#563412"},
    };
    for (const ChoiceCase& c : cases) {
        TQelColorPicker picker;
        showActive(picker);
        c.choose(picker);
        EXPECT_EQ(picker.SelectColor(), c.expected) << c.name;
        EXPECT_EQ(picker.currentText(), c.shown) << c.name;
        expectSurvivesTheFile(picker.SelectColor(), picker.currentText());
    }
}

TEST_F(ColorPickerTest, CancellingTheColourDialogKeepsTheSelection)
{
    picker.SetSelectColor(clTeal);
    EXPECT_TRUE(picker.accessibleDescription().isEmpty()) << "a named colour says its name";
    whenModalShows([](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    QTest::keyClick(&picker, Qt::Key_End);
    EXPECT_EQ(picker.SelectColor(), clTeal);
    EXPECT_EQ(picker.currentText(), "Teal");
}

TEST_F(ColorPickerTest, AValueWithoutAnEntryGetsOneEntryOfItsOwn)
{
    const int entries = picker.count();
    picker.SetSelectColor(clDefault);
    EXPECT_EQ(picker.currentText(), "clDefault");
    picker.SetSelectColor(TQelColor(0x00010203u));
    EXPECT_EQ(picker.currentText(), "#030201") << "red in the lowest byte";
    EXPECT_EQ(picker.accessibleDescription(), "red 3, green 2, blue 1") << "what a screen reader adds";
    picker.SetSelectColor(TQelColor(0x0080FFFFu));
    EXPECT_EQ(picker.currentText(), "#FFFF80") << "the built-in focus colour";
    EXPECT_EQ(picker.count(), entries + 1) << "the entry is reused";
    picker.SetSelectColor(clAqua);
    EXPECT_EQ(picker.currentText(), "Aqua") << "the program's name comes before the web name";
}

TEST_F(ColorPickerTest, OffersNoColourItCannotKeep)
{
    EXPECT_EQ(picker.findText(QStringLiteral("transparent")), -1) << "a colour value has no alpha";
    EXPECT_EQ(picker.findText(QStringLiteral("None")), -1);
    EXPECT_GE(picker.findText(QStringLiteral("aliceblue")), 0);
}

TEST_F(ColorPickerTest, SystemSwatchesFollowThePalette)
{
    const int face = picker.findText(QStringLiteral("Button face (system)"));
    ASSERT_GE(face, 0);
    QPalette dark = picker.palette();
    dark.setColor(QPalette::Button, QColor(0x20, 0x20, 0x20));
    picker.setPalette(dark);
    const QImage swatch = picker.itemIcon(face).pixmap(picker.iconSize()).toImage();
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(0x20, 0x20, 0x20));
}

}  // namespace
}  // namespace pelbrook
