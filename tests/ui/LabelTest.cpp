// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitColor.h"
#include "ui/QelkitLabel.h"

#include "tests/ui/OffscreenApp.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace pelbrook {
namespace {

using Type = TQelLabelAttachType;
using AlignH = TQelLabelAttachAlignH;
using AlignV = TQelLabelAttachAlignV;

TEST(LabelPlacement, EachSideAndAlignment)
{
    const QRect control(100, 50, 80, 21);  // left 100, top 50, 80 wide, 21 high
    const QSize label(30, 10);
    // Each case names itself for the failure message and gives an attachment as side, horizontal
    // alignment, vertical alignment, horizontal margin and vertical margin, then the top-left
    // corner expected for the 30 by 10 label.
    const struct {
        const char* name;
        TQelLabelAttachment attachment;
        QPoint expected;
    } cases[] = {
        {"left, top-aligned", {Type::elaLeft, AlignH::elhLeft, AlignV::elvTop, 2, 2}, {68, 52}},
        {"left, centred: (21-10)/2 = 5", {Type::elaLeft, AlignH::elhLeft, AlignV::elvCenter, 2, 0}, {68, 55}},
        {"left, bottom-aligned", {Type::elaLeft, AlignH::elhLeft, AlignV::elvBottom, 2, 1}, {68, 62}},
        {"right", {Type::elaRight, AlignH::elhLeft, AlignV::elvTop, 4, 0}, {184, 50}},
        {"above, left-aligned", {Type::elaTop, AlignH::elhLeft, AlignV::elvTop, 2, 2}, {102, 38}},
        {"above, centred", {Type::elaTop, AlignH::elhCenter, AlignV::elvTop, 0, 2}, {125, 38}},
        {"above, right-aligned", {Type::elaTop, AlignH::elhRight, AlignV::elvTop, -3, 2}, {147, 38}},
        {"below", {Type::elaBottom, AlignH::elhLeft, AlignV::elvTop, 0, 5}, {100, 76}},
    };
    // Traced: the left side puts x at 100 - 30 - 2 = 68, and bottom alignment there gives y = 50 +
    // 21 - 10 + 1 = 62; the right side gives x = 100 + 80 + 4 = 184; above gives y = 50 - 10 - 2 =
    // 38, with right alignment at x = 100 + 80 - 30 - 3 = 147; below gives y = 50 + 21 + 5 = 76.
    for (const auto& c : cases)
        EXPECT_EQ(attachedLabelPosition(control, label, c.attachment), c.expected) << c.name;
}

TEST(LabelPlacement, CentringRoundsTowardZero)
{
    // A label 5 pixels wider than its control: (20 - 25) / 2 is -2, not -3.
    const TQelLabelAttachment above{Type::elaTop, AlignH::elhCenter, AlignV::elvTop, 0, 0};
    // The expected corner is x = 10 + (-2) = 8 and y = 40 - 8 - 0 = 32; rounding away from zero
    // would give x = 7 instead.
    EXPECT_EQ(attachedLabelPosition(QRect(10, 40, 20, 20), QSize(25, 8), above), QPoint(8, 32));
}

// A shown window holding a field with a label attached to it, and a second field.
class AttachedLabel : public OffscreenTest {
protected:
    // The label is attached before the window is shown, and the constructor waits for the window
    // to be exposed so each test starts with visible, placed widgets; a failed wait is reported
    // but does not stop the test.
    AttachedLabel()
    {
        window.resize(400, 300);
        field->setGeometry(150, 100, 120, 24);
        other->setGeometry(150, 200, 120, 24);
        label->SetAttachToControl(field);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Where the placement rules put the label next to the field as it is now.
    QPoint expectedPosition() const
    {
        // Rebuilt from the label's current settings on each call, so tests that change the field's
        // place or size compare against the placement rules rather than hand-worked numbers.
        TQelLabelAttachment attachment{label->AttachType(), label->AttachAlignH(), label->AttachAlignV(),
                                       label->AttachMarginH(), label->AttachMarginV()};
        return attachedLabelPosition(field->geometry(), label->size(), attachment);
    }

    // The raw pointers below do not own their widgets; the window frees them as its children when
    // it is destroyed.
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    // The & marks F as the accelerator; the caption shown and read aloud is From.
    TQelkitLabel* label = new TQelkitLabel(QStringLiteral("&From"), &window);
};

TEST_F(AttachedLabel, SitsLeftOfTheFieldWhenAttached)
{
    // As the test expects, the default attachment puts the label two pixels left of the field and
    // two pixels below its top, 100 + 2 = 102.
    EXPECT_EQ(label->pos(), QPoint(150 - label->width() - 2, 102));
    EXPECT_EQ(label->Right(), 148);
}

TEST_F(AttachedLabel, CentredAboveStaysCentredWhenTheFieldIsResized)
{
    // Switching to the top side with centring; the field is then widened from 120 to 260 without
    // the label being told.
    label->SetAttachType(Type::elaTop);
    label->SetAttachAlignH(AlignH::elhCenter);
    field->resize(260, 24);
    // The label's x is recomputed from the new width, 150 + (260 - width) / 2, and its bottom sits
    // the vertical margin above the field's top.
    EXPECT_EQ(label->x(), 150 + (260 - label->width()) / 2);
    EXPECT_EQ(label->Bottom(), 100 - 2);
}

TEST_F(AttachedLabel, FollowsTheFieldAtOnceWhenItMoves)
{
    // Both a plain move and a change of both place and size must reposition the label immediately,
    // with no pass of the event loop in between.
    field->move(30, 240);
    EXPECT_EQ(label->pos(), expectedPosition());
    field->setGeometry(200, 20, 50, 40);
    EXPECT_EQ(label->pos(), expectedPosition());
}

TEST_F(AttachedLabel, AlignmentResetsItsMargin)
{
    // Each alignment setter resets only the margin of its own axis: the horizontal one turns 9
    // into 0 and leaves the vertical 7.
    label->SetAttachMarginH(9);
    label->SetAttachMarginV(7);
    label->SetAttachAlignH(AlignH::elhRight);
    EXPECT_EQ(label->AttachMarginH(), 0);
    EXPECT_EQ(label->AttachMarginV(), 7);
    label->SetAttachAlignV(AlignV::elvBottom);
    EXPECT_EQ(label->AttachMarginV(), 0);
    // With both margins now zero, right and bottom alignment on the left side put x at 150 - width
    // and y at 100 + 24 - height, so the label's bottom is level with the field's.
    EXPECT_EQ(label->pos(), QPoint(150 - label->width(), 100 + 24 - label->height()));
}

TEST_F(AttachedLabel, MarginWritesMoveTheLabel)
{
    // Still on the left side, a larger horizontal margin pushes the label further left of the
    // field.
    label->SetAttachMarginH(10);
    EXPECT_EQ(label->x(), 150 - label->width() - 10);
    label->SetAttachType(Type::elaBottom);
    label->SetAttachMarginV(6);
    // Below the field and left-aligned, the horizontal margin becomes an indent, x = 150 + 10 =
    // 160, and y = 100 + 24 + 6 = 130.
    EXPECT_EQ(label->pos(), QPoint(160, 130));
}

TEST_F(AttachedLabel, MovingOrResizingTheLabelItselfSnapsItBack)
{
    const QPoint placed = label->pos();
    // A direct move or a change of one edge is overridden, and the label returns to the place its
    // attachment gives.
    label->move(5, 5);
    EXPECT_EQ(label->pos(), placed);
    label->SetRight(400);
    EXPECT_EQ(label->pos(), placed);
    // A new caption changes the label's width, so its left edge moves while its right edge stays
    // at 150 - 2.
    label->SetCaption(QStringLiteral("A much longer caption"));
    EXPECT_EQ(label->Right(), 148) << "a wider label still ends two pixels left of the field";
}

TEST_F(AttachedLabel, DetachesWhenTheFieldIsFreed)
{
    // Deleting the field must clear the label's link to it; Reposition then has nothing to follow
    // and leaves the label where it was.
    delete field;
    field = nullptr;
    EXPECT_EQ(label->AttachToControl(), nullptr);
    const QPoint placed = label->pos();
    label->Reposition();
    EXPECT_EQ(label->pos(), placed);
}

TEST_F(AttachedLabel, FreedLabelStopsWatching)
{
    delete label;
    label = nullptr;
    field->move(10, 10);  // must not reach the freed label
    EXPECT_EQ(field->pos(), QPoint(10, 10));
}

TEST_F(AttachedLabel, ReattachingFollowsOnlyTheNewField)
{
    // Reattaching to the second field places the label by it at y = 200 + 2 = 202; moving the
    // first field afterwards must leave the label still.
    label->SetAttachToControl(other);
    const QPoint placed = label->pos();
    EXPECT_EQ(placed, QPoint(150 - label->width() - 2, 202));
    field->move(0, 0);
    EXPECT_EQ(label->pos(), placed);
}

TEST_F(AttachedLabel, AcceleratorFocusesTheAttachedField)
{
    // Keyboard focus needs an active window, so the test stops if activation does not happen.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    // Alt+F matches the accelerator marked in the caption and moves focus from the other field to
    // the attached one.
    QTest::keyClick(other, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(AttachedLabel, CaptionNamesTheFieldForAssistiveTools)
{
    // The field's accessible name comes from the attached label's caption, with the accelerator
    // mark taken out.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("From"));
}

TEST(LabelSize, EmptyCaptionMeasuresOneBlank)
{
    // These labels are made outside any fixture, so the offscreen application is set up first.
    offscreenApp();
    const TQelkitLabel blank(QStringLiteral(" "));
    const TQelkitLabel empty;
    const TQelkitLabel lonelyMark(QStringLiteral("&"));
    EXPECT_GT(blank.width(), 0);
    // An empty caption and a caption holding only the accelerator mark both measure like a single
    // blank, so neither label collapses to zero width.
    EXPECT_EQ(empty.size(), blank.size());
    EXPECT_EQ(lonelyMark.size(), blank.size());
    EXPECT_GT(TQelkitLabel(QStringLiteral("Decimals")).width(), blank.width());
}

// A label keeps its caption's measurement; each change of what was measured measures anew,
// so the label always has the size of one made afresh with what it shows now.
TEST(LabelSize, FollowsEveryChangeOfWhatItMeasures)
{
    offscreenApp();
    // Builds a label from the caption, font and style alone, so a measurement the old label failed
    // to renew would show up as a size difference.
    const auto fresh = [](const TQelkitLabel& like) {
        TQelkitLabel made(like.Caption());
        made.setFont(like.font());
        made.SetLabelStyle(like.LabelStyle());
        return made.size();
    };
    TQelkitLabel label(QStringLiteral("From"));
    const QSize before = label.size();
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a longer caption", [&] { label.SetCaption(QStringLiteral("From units")); }},
        {"a larger font",
         [&] {
             QFont font = label.font();
             // Doubling the point size must change both the label's width and its height away from
             // what they were.
             font.setPointSize(font.pointSize() * 2);
             label.setFont(font);
         }},
        {"a bold font",
         [&] {
             QFont font = label.font();
             font.setBold(true);
             label.setFont(font);
         }},
        {"sunken text", [&] { label.SetLabelStyle(TQelLabelStyle::elsSunken); }},
        {"the first caption again", [&] { label.SetCaption(QStringLiteral("From")); }},
    };
    for (const auto& change : changes) {
        const QSize was = label.size();
        // Each change must alter the size, and the new size must equal that of a freshly built
        // label showing the same.
        change.make();
        EXPECT_NE(label.size(), was) << change.change;
        EXPECT_EQ(label.size(), fresh(label)) << change.change;
    }
    // Restoring the first caption undoes only the text; the doubled, bold font and the sunken
    // style keep the size apart from the start.
    EXPECT_NE(label.size(), before) << "the font and the style stay changed";
}

// Hot tracking, driven by enter and leave events.
class HotLabel : public OffscreenTest {
protected:
    HotLabel()
    {
        // A colour no hot state uses, so seeing it again proves it was restored.
        label.setFontColor(Qt::darkGreen);
        // The enter handler also checks that the label passes itself as the sender.
        label.OnMouseEnter = [this](QObject* sender) {
            EXPECT_EQ(sender, &label);
            ++enters;
        };
        label.OnMouseExit = [this](QObject*) { ++exits; };
    }

    void enter()
    {
        // Local, scene and global positions are all (1, 1), inside the label; the event is sent
        // straight to it, so no real pointer is needed.
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&label, &event);
    }
    void leave()
    {
        // A plain Leave event is enough to end the hot state.
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&label, &event);
    }

    TQelkitLabel label{QStringLiteral("Hover")};
    int enters = 0;
    int exits = 0;
};

TEST_F(HotLabel, TakesTheHotColourAndUnderlineThenGivesThemBack)
{
    label.SetHotTrack(true);
    label.SetHotColor(clRed);
    // The hot colour clRed must show as Qt's red, with the font underlined while hot.
    enter();
    EXPECT_EQ(label.fontColor(), QColor(Qt::red));
    EXPECT_TRUE(label.font().underline());
    leave();
    EXPECT_EQ(label.fontColor(), QColor(Qt::darkGreen));
    EXPECT_FALSE(label.font().underline());
    // Each event runs its handler exactly once.
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(HotLabel, WithoutHotUnderlineTheUnderlineGoes)
{
    // The font starts underlined, so with hot underline off, hovering must take the underline away
    // rather than add one.
    QFont underlined = label.font();
    underlined.setUnderline(true);
    label.setFont(underlined);
    label.SetHotTrack(true);
    label.SetHotUnderline(false);
    enter();
    EXPECT_FALSE(label.font().underline());
    // No hot colour was set here, so the colour shown while hot is clHighlight resolved against
    // the label's palette.
    EXPECT_EQ(label.fontColor(), toQColor(clHighlight, label.palette()));
    leave();
    // Leaving gives back the underline the font had before.
    EXPECT_TRUE(label.font().underline());
}

TEST_F(HotLabel, EventsFireWithoutHotTracking)
{
    // Without hot tracking the colour stays, but the enter and exit handlers still run.
    enter();
    EXPECT_EQ(label.fontColor(), QColor(Qt::darkGreen));
    leave();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(HotLabel, SwitchingHotTrackOffWhileHotStillRestores)
{
    label.SetHotTrack(true);
    enter();
    // Hot tracking is turned off between enter and leave; the leave must still give back the saved
    // colour.
    label.SetHotTrack(false);
    leave();
    EXPECT_EQ(label.fontColor(), QColor(Qt::darkGreen));
}

// Paints a large caption in plain colours and finds where each colour landed.
class LabelDrawing : public OffscreenTest {
protected:
    LabelDrawing()
    {
        // Each palette role gets its own pure colour, so every painted pixel can be traced to the
        // pass that drew it.
        QPalette colours = label.palette();
        colours.setColor(QPalette::Window, Qt::white);
        colours.setColor(QPalette::Dark, Qt::red);                          // button shadow
        colours.setColor(QPalette::Light, Qt::green);                       // button highlight
        colours.setColor(QPalette::WindowText, Qt::blue);                   // font colour
        colours.setColor(QPalette::Disabled, QPalette::Text, Qt::magenta);  // grey text
        label.setPalette(colours);
        // Opaque, so the white Window colour fills the background that inkBox and boxOf compare
        // against.
        label.SetTransparent(false);
        QFont big = label.font();
        big.setPixelSize(40);
        big.setBold(true);
        // Without antialiasing, edge pixels are exact palette colours rather than blends that
        // exact matching would miss.
        big.setStyleStrategy(QFont::NoAntialias);
        label.setFont(big);
    }

    // The bounding box of the pixels in exactly that colour; empty when there are none.
    QRect boxOf(const QColor& colour)
    {
        // Grabbed anew on each call, so the box reflects the label's current style and state.
        const QImage image = label.grab().toImage();
        // An empty rectangle united with a pixel yields that pixel, so the box grows from nothing
        // and stays empty when no pixel matches.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    box = box.united(QRect(x, y, 1, 1));
        return box;
    }

    TQelkitLabel label{QStringLiteral("W")};
};

TEST_F(LabelDrawing, NormalTextHasNoEchoes)
{
    // Plain text paints only in the font colour, with neither shadow nor highlight copies.
    EXPECT_FALSE(boxOf(Qt::blue).isEmpty());
    EXPECT_TRUE(boxOf(Qt::red).isEmpty());
    EXPECT_TRUE(boxOf(Qt::green).isEmpty());
}

TEST_F(LabelDrawing, RaisedTextHasItsShadowBelowRight)
{
    label.SetLabelStyle(TQelLabelStyle::elsRaised);
    const QRect shadow = boxOf(Qt::red);
    const QRect light = boxOf(Qt::green);
    ASSERT_FALSE(shadow.isEmpty());
    ASSERT_FALSE(light.isEmpty());
    // Raised text puts its shadow further right and further down than its highlight.
    EXPECT_GT(shadow.right(), light.right());
    EXPECT_GT(shadow.bottom(), light.bottom());
}

TEST_F(LabelDrawing, SunkenTextHasItsShadowAboveLeft)
{
    label.SetLabelStyle(TQelLabelStyle::elsSunken);
    // Sunken text reverses that: the shadow starts left of the highlight.
    EXPECT_LT(boxOf(Qt::red).left(), boxOf(Qt::green).left());
}

TEST_F(LabelDrawing, DisabledTextIsGrey)
{
    label.setEnabled(false);
    // A disabled label paints in the disabled Text colour and not at all in the font colour.
    EXPECT_TRUE(boxOf(Qt::blue).isEmpty());
    EXPECT_FALSE(boxOf(Qt::magenta).isEmpty());
}

// Where a caption's ink lands: the box of the pixels that are not the white background.
QRect inkBox(const QImage& image)
{
    // Same growing box as boxOf, but counting every pixel that is not white.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// The caption drawn with nothing to cut it: on a wide canvas, well away from its edges, its
// accelerator underlined or not as the label's style shows it.
QRect freeInk(const QFont& font, const QString& caption, const QWidget& label)
{
    // Asks the label's own style whether accelerators are underlined, so the reference drawing
    // matches what the label shows.
    const bool underlined = label.style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, &label) != 0;
    QImage canvas(600, 300, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // A zero-size rectangle with TextDontClip draws around (200, 150) with nothing cut, and the
    // 600 by 300 canvas leaves room on every side for overhanging ink.
    painter.drawText(QRect(200, 150, 0, 0),
                     (underlined ? Qt::TextShowMnemonic : Qt::TextHideMnemonic) | Qt::TextDontClip, caption);
    painter.end();
    // Only the size of this box is compared, since its position on the canvas differs from the
    // caption's position in the label.
    return inkBox(canvas);
}

// One font case: its test name, the font family, the pixel size, whether italic, and the caption,
// which may hold an accelerator mark.
struct InkCase {
    const char* name;
    const char* family;
    int pixelSize;
    bool italic;
    const char* caption;
};

class LabelInk : public OffscreenTest, public ::testing::WithParamInterface<InkCase> {};

// Kerned pairs ("To"), glyphs that start left of their origin (DejaVu's T) and italic tails
// reach past the advance width; the label is sized so that all of that ink shows. The
// doubled sizes stand for a screen at scale 2, where a glyph's ink lands on half pixels. An
// underlined accelerator is drawn apart from its neighbours, so a kerned pair holding it is
// drawn wider than it would be without the underline (a 12-point "&To" at large fonts).
TEST_P(LabelInk, SizeCoversTheWholeInkOfTheCaption)
{
    // A family that is not installed falls back to another font; both drawings then use that same
    // font, so the comparison still holds.
    QFont font(QString::fromLatin1(GetParam().family));
    font.setPixelSize(GetParam().pixelSize);
    font.setItalic(GetParam().italic);
    const QString caption = QString::fromLatin1(GetParam().caption);

    TQelkitLabel label(caption);
    QPalette colours = label.palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(colours);
    label.SetTransparent(false);
    label.setFont(font);
    // The label must take its size hint as its size once the font is set.
    EXPECT_EQ(label.size(), label.sizeHint());

    // The tight bounding rectangle measures inked pixels rather than advances, so this lower bound
    // catches glyphs that overhang.
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(PlainCaption(caption));
    EXPECT_GE(label.sizeHint().width(), std::ceil(ink.width()));
    // Equal sizes mean no row or column of ink is lost at the label's edges.
    EXPECT_EQ(inkBox(label.grab().toImage()).size(), freeInk(font, caption, label).size())
        << "no column or row of the caption's ink is cut off";
}

// The name generator turns each case's name into its test name, which gtest requires to be
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fonts, LabelInk,
                         ::testing::Values(InkCase{"ArialKernedTo", "Arial", 12, false, "To"},
                                           InkCase{"ArialKernedToAtScale2", "Arial", 24, false, "To"},
                                           InkCase{"DejaVuTStartsLeftOfOrigin", "DejaVu Sans", 11, false, "To"},
                                           InkCase{"DejaVuAtScale2", "DejaVu Sans", 22, false, "Tf"},
                                           InkCase{"ItalicTails", "DejaVu Serif", 13, true, "fj"},
                                           InkCase{"ItalicTailsAtScale2", "DejaVu Serif", 26, true, "Decimals"},
                                           InkCase{"AcceleratorInAKernedPair", "DejaVu Sans", 16, false, "&To"},
                                           InkCase{"AcceleratorInAKernedPairAtLargeFonts", "DejaVu Sans", 32, false,
                                                   "&To"},
                                           InkCase{"AcceleratorAfterAKernedLetter", "DejaVu Sans", 32, false, "T&o"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelbrook
