// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitColor.h"

#include "tests/ui/OffscreenApp.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

constexpr TQelColor Orange{0x0000A5FFu};

using QtColours = OffscreenTest;

TEST_F(QtColours, RgbValuesKeepTheirChannels)
{
    EXPECT_EQ(toQColor(TQelColor::fromRgb(0x12, 0x34, 0x56), QPalette()), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(toQColor(clRed, QPalette()), QColor(Qt::red));
}

TEST_F(QtColours, SystemColoursComeFromThePalette)
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::cyan);
    palette.setColor(QPalette::Highlight, Qt::magenta);
    palette.setColor(QPalette::Button, Qt::darkYellow);
    palette.setColor(QPalette::ToolTipBase, Qt::darkGreen);
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    EXPECT_EQ(toQColor(clWindow, palette), QColor(Qt::cyan));
    EXPECT_EQ(toQColor(clHighlight, palette), QColor(Qt::magenta));
    EXPECT_EQ(toQColor(clBtnFace, palette), QColor(Qt::darkYellow));
    EXPECT_EQ(toQColor(clInfoBk, palette), QColor(Qt::darkGreen));
    EXPECT_EQ(toQColor(clGrayText, palette), QColor(Qt::gray));
}

TEST_F(QtColours, SentinelsHaveNoColour)
{
    EXPECT_FALSE(toQColor(clNone, QPalette()).isValid());
    EXPECT_FALSE(toQColor(clDefault, QPalette()).isValid());
}

TEST_F(QtColours, FontStylesRoundTrip)
{
    QFont font;
    const TQelFontStyles styles{TQelFontStyle::Bold, TQelFontStyle::StrikeOut};
    applyFontStyles(font, styles);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_TRUE(font.strikeOut());
    EXPECT_EQ(fontStylesOf(font), styles);
}

// A plain line edit coloured by a colour set that shows focus.
class FieldLook : public QtColours {
protected:
    void SetUp() override { set.SetShowFocus(true); }

    QColor base() const { return field.palette().color(QPalette::Active, QPalette::Base); }
    QColor text() const { return field.palette().color(QPalette::Active, QPalette::Text); }

    TQelEditColorSet set;
    QLineEdit field;
};

TEST_F(FieldLook, ReadOnlyColourWinsOverFocus)
{
    applyFieldLook(field, set, {true, true, true, false, 0, false});
    EXPECT_EQ(base(), QColor(0xF0, 0xFF, 0xFF));
    applyFieldLook(field, set, {true, false, true, false, 0, false});
    EXPECT_EQ(base(), QColor(0xFF, 0xFF, 0x80));
}

TEST_F(FieldLook, NoneLeavesTheFieldsColour)
{
    set.SetRWColor(Orange);
    applyFieldLook(field, set, {});
    EXPECT_EQ(base(), toQColor(Orange, QPalette()));
    set.SetRWColor(clNone);
    applyFieldLook(field, set, {});
    EXPECT_EQ(base(), toQColor(Orange, QPalette())) << "the previous result stays";
}

TEST_F(FieldLook, NegativeNumberTurnsRedAndBold)
{
    set.SetNumDiff(true);
    set.SetNumNegFontStyle({TQelFontStyle::Bold});
    applyFieldLook(field, set, {true, false, false, false, -1, false});
    EXPECT_EQ(text(), QColor(Qt::red));
    EXPECT_TRUE(field.font().bold());
    applyFieldLook(field, set, {true, false, false, false, +1, false});
    EXPECT_EQ(text(), QColor(0, 0, 0x80));
    EXPECT_FALSE(field.font().bold());
}

TEST_F(FieldLook, DisabledFieldKeepsThePlatformsGreyText)
{
    const QColor grey = field.palette().color(QPalette::Disabled, QPalette::Text);
    set.SetRWFontColor(Orange);
    applyFieldLook(field, set, {});
    applyFieldLook(field, set, {false, false, false, false, 0, false});
    EXPECT_EQ(field.palette().color(QPalette::Disabled, QPalette::Text), grey);
    EXPECT_EQ(field.palette().color(QPalette::Disabled, QPalette::Base), field.palette().color(QPalette::Button));
}

// A line edit that paints the flat look of its colour set over the style's frame.
class FlatLineEdit : public QLineEdit {
public:
    TQelEditColorSet colorSet;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        paintFieldFlatFrame(*this, colorSet, {});
    }
};

TEST_F(QtColours, FlatFieldPaintsItsBorderOverTheStylesFrame)
{
    FlatLineEdit field;
    field.resize(80, 24);
    field.colorSet.SetBorderColor(clRed);
    const auto pixelAt = [&field](int x, int y) { return field.grab().toImage().pixelColor(x, y).name(); };
    EXPECT_NE(pixelAt(0, 12), QColor(Qt::red).name()) << "not flat: the style's frame";

    field.colorSet.SetFlat(true);
    applyFieldLook(field, field.colorSet, {});
    EXPECT_EQ(pixelAt(0, 12), QColor(Qt::red).name());
    EXPECT_EQ(pixelAt(1, 12), field.palette().color(QPalette::Base).name());
}

// Paints the flat look on a white 20x10 image and reads single pixels back.
QImage flatFrameImage(int borderSize, bool lineEdit)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintFlatFrame(painter, image.rect(), Qt::red, Qt::blue, borderSize, lineEdit);
    return image;
}

TEST(FlatFrame, PixelsOfEachLook)
{
    const QColor border(Qt::red);
    const QColor background(Qt::blue);
    const QColor untouched(Qt::white);
    const struct {
        const char* name;
        int borderSize;
        bool lineEdit;
        QPoint at;
        QColor expected;
    } cases[] = {
        {"thin: border outside", 1, false, {0, 0}, border},
        {"thin: background next", 1, false, {1, 5}, background},
        {"thin: text area untouched", 1, false, {2, 5}, untouched},
        {"thick: border twice", 2, false, {1, 1}, border},
        {"thick: background next", 2, false, {17, 7}, background},
        {"thick: text area untouched", 2, false, {3, 3}, untouched},
        {"underline: frame hidden", 1, true, {0, 0}, background},
        {"underline: side hidden", 1, true, {19, 5}, background},
        {"underline: bottom line", 1, true, {10, 9}, border},
        {"underline: line one pixel high", 1, true, {10, 8}, background},
        {"thick underline: two pixels high", 2, true, {0, 8}, border},
        {"thick underline: inner frame above the line", 2, true, {10, 6}, background},
        {"underline: text area untouched", 1, true, {5, 5}, untouched},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QColor(flatFrameImage(c.borderSize, c.lineEdit).pixel(c.at)).name().toStdString(),
                  c.expected.name().toStdString())
            << c.name;
}

}  // namespace
}  // namespace pelbrook
