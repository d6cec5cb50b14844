// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The From field reads numbers as the user means them under the user's separators, or says
// why it cannot.
#include "tests/app/MainFormFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pelbrook {
namespace {

const QString kIdleHint =
    QStringLiteral("Hold your Mouse over the various fields to receive Hints about what is happening.");

// German separators: the comma is the decimal separator, the point groups thousands, so 1.5
// cannot be one and a half and is not read as fifteen either.
TEST_F(MainFormTest, GermanSeparatorsTakeTheCommaAndRefuseAStrayPoint)
{
    const SeparatorScope german('.', ',');
    start();
    clickTab(3);  // Distance
    clickUnit(fromList(), "Feet");
    clickUnit(toList(), "Inches");
    typeFrom(QStringLiteral("1,5"));
    EXPECT_EQ(to().AsString(), "18,0000");
    EXPECT_EQ(hintLine().Caption(), kIdleHint);

    typeFrom(QStringLiteral("1.5"));
    EXPECT_EQ(to().AsString(), "");
    EXPECT_EQ(hintLine().Caption(),
              "The From value cannot be converted: misplaced thousands separator in '1.5' "
              "(the decimal separator is ',')");

    typeFrom(QStringLiteral("1.234,5"));
    EXPECT_EQ(to().AsString(), "14.814,0000") << "the point where it groups";
    EXPECT_TRUE(shownBoxes().empty());
}

// A paste longer than the field holds is refused whole with a message: the field keeps its
// text, and To the result of that text.
TEST_F(MainFormTest, OverlongPasteIsRefusedAndTheFieldKeepsItsText)
{
    start();
    clickTab(3);
    clickUnit(fromList(), "Feet");
    clickUnit(toList(), "Inches");
    typeFrom(QStringLiteral("3"));
    EXPECT_EQ(to().AsString(), "36.0000");
    QString sum = QStringLiteral("1");
    while (sum.size() < 1000001)
        sum += QStringLiteral("+1");
    QGuiApplication::clipboard()->setText(sum);
    from().SelectAll();
    QTest::keyClick(&fromEditor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(fromEditor().text(), "3");
    EXPECT_EQ(to().AsString(), "36.0000");
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "The text is not taken: it has 1000001 characters, and the field has room for 32767.");
}

// Two numbers pasted on two lines are not one number.
TEST_F(MainFormTest, ALineBreakBetweenDigitsIsRefused)
{
    start();
    QGuiApplication::clipboard()->setText(QStringLiteral("12\n34"));
    from().setFocus(Qt::TabFocusReason);
    from().SelectAll();
    QTest::keyClick(&fromEditor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(to().AsString(), "");
    EXPECT_TRUE(hintLine().Caption().startsWith("The From value cannot be converted: blank between digits in '12"))
        << hintLine().Caption().toStdString();
}

// What the feet-and-inches line writes, copied and pasted into From, reads back when From
// is Feet or Inches.
TEST_F(MainFormTest, FeetAndInchesAsTheLineWritesThem)
{
    start();
    clickTab(3);
    clickUnit(fromList(), "Feet");
    clickUnit(toList(), "Inches");
    for (const auto& [text, inches] : {std::pair{"3′ 11 ¼″", "47.2500"},
                                       {"−2′ 6 ⅜″", "-30.3750"},
                                       {"0 ⁵⁄₁₆″", "0.3125"},
                                       {"11 5⁄16″", "11.3125"},
                                       {"3'11\"", "47.0000"}}) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        from().setFocus(Qt::TabFocusReason);
        from().SelectAll();
        QTest::keyClick(&fromEditor(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(to().AsString(), inches) << text;
    }
    EXPECT_EQ(hintLine().Caption(), kIdleHint);
}

}  // namespace
}  // namespace pelbrook
