// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/OffscreenApp.h"
#include "ui/QelkitRadioGroup.h"

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// A radio button takes clicks on its mark and its caption only.
QPoint indicator(const QWidget& button)
{
    // The click point is 6 pixels in from the left edge and halfway down. A click at the button's
    // centre could fall on empty space past a short caption, and that space takes no clicks.
    return {6, button.height() / 2};
}

class RadioGroupTest : public OffscreenTest {
protected:
    RadioGroupTest()
    {
        group.SetItems({QStringLiteral("&One"), QStringLiteral("&Two")});
        // Each change report records the index held at that moment, so the tests can check how
        // many reports came and in what order, not only the final state.
        group.OnStateChange = [this](QObject*) { changes.push_back(group.ItemIndex()); };
        group.resize(200, 80);
        group.show();
        // The window must be exposed before the mouse clicks in the tests can reach the buttons.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&group));
    }

    TQelRadioGroup group;
    std::vector<int> changes;
};

TEST_F(RadioGroupTest, TheProgramsIndexIsClampedAndAlwaysReported)
{
    const struct {
        int assigned;
        int held;
    } cases[] = {{1, 1}, {1, 1}, {7, 1}, {-5, -1}, {0, 0}};
    for (const auto& c : cases) {
        group.SetItemIndex(c.assigned);
        EXPECT_EQ(group.ItemIndex(), c.held) << c.assigned;
        EXPECT_EQ(changes.back(), c.held) << "reported, changed or not";
        for (int item = 0; item < group.ItemCount(); ++item)
            EXPECT_EQ(group.Item(item).isChecked(), item == c.held) << c.assigned;
    }
    // One report per assignment, five in all, including the one that changed nothing.
    EXPECT_EQ(changes.size(), std::size(cases));
}

TEST_F(RadioGroupTest, TheUsersChoiceIsReportedOnce)
{
    group.SetItemIndex(0);
    // This drops the report from the program's own SetItemIndex, so only the click's reports are
    // counted.
    changes.clear();
    QTest::mouseClick(&group.Item(1), Qt::LeftButton, {}, indicator(group.Item(1)));
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});
    QTest::mouseClick(&group.Item(1), Qt::LeftButton, {}, indicator(group.Item(1)));
    EXPECT_EQ(changes, std::vector<int>{1}) << "clicking the chosen item changes nothing";
}

TEST_F(RadioGroupTest, RelabellingKeepsTheChoice)
{
    group.SetItemIndex(1);
    // New captions must leave the checked item and the held index as they were.
    group.SetItems({QStringLiteral("Uno"), QStringLiteral("Dos")});
    EXPECT_EQ(group.Item(1).text(), "Dos");
    EXPECT_TRUE(group.Item(1).isChecked());
    EXPECT_EQ(group.ItemIndex(), 1);
}

}  // namespace
}  // namespace pelbrook
