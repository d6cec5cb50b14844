// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/CategoryTabStrip.h"
#include "tests/ui/OffscreenApp.h"

#include <QTest>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// Each test starts from a shown strip of seven tabs, 2000 pixels wide so that all fit on one row;
// waiting for exposure makes the tab rectangles real before any is measured.
class TabStripTest : public OffscreenTest {
protected:
    TabStripTest()
    {
        m_strip.SetTabs({"One", "Two", "Three", "Four", "Five", "Six", "Seven"});
        // Counts OnChange runs so the tests can tell a user's choice from one made in code.
        m_strip.OnChange = [this] { ++m_changes; };
        m_strip.resize(2000, 40);
        m_strip.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_strip));
    }

    TCategoryTabStrip m_strip;
    int m_changes = 0;
};

TEST_F(TabStripTest, WrapsOntoRowsWithoutStretchingTabs)
{
    EXPECT_EQ(m_strip.RowCount(), 1);
    const int natural = m_strip.TabRect(0).width();
    // Room for exactly the first three tabs, so the seven wrap as three, three and one: three
    // rows.
    const int narrow = m_strip.TabRect(0).width() + m_strip.TabRect(1).width() + m_strip.TabRect(2).width();
    m_strip.resize(narrow, 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_strip.RowCount(), 3);
    EXPECT_EQ(m_strip.TabRect(0).width(), natural);
    EXPECT_EQ(m_strip.TabRect(3).left(), 0) << "the fourth tab starts the second row";
    EXPECT_GT(m_strip.TabRect(3).top(), m_strip.TabRect(0).top());
    // QRect::bottom is inclusive, hence the plus one: the height asked for at that width ends just
    // below the last tab.
    EXPECT_EQ(m_strip.heightForWidth(narrow), m_strip.TabRect(6).bottom() + 1);
}

// The tabs are measured again for new captions and for a new font, never kept from before.
TEST_F(TabStripTest, TabsFitNewCaptionsAndANewFont)
{
    const int one = m_strip.TabRect(0).width();
    m_strip.SetTabs({"One hundred", "Two", "Three", "Four", "Five", "Six", "Seven"});
    EXPECT_GT(m_strip.TabRect(0).width(), one);
    // right() is inclusive too, so the second tab starting at right()+1 means the tabs touch with
    // no gap or overlap.
    EXPECT_EQ(m_strip.TabRect(1).left(), m_strip.TabRect(0).right() + 1);
    const int two = m_strip.TabRect(1).width();
    QFont larger = m_strip.font();
    larger.setPointSize(larger.pointSize() * 2);
    m_strip.setFont(larger);
    EXPECT_GT(m_strip.TabRect(1).width(), two);
    EXPECT_EQ(m_strip.minimumSizeHint(), m_strip.TabRect(0).size());
}

TEST_F(TabStripTest, OnlyTheUsersChoiceRunsOnChange)
{
    m_strip.SetTabIndex(4);
    EXPECT_EQ(m_changes, 0);
    QTest::mouseClick(&m_strip, Qt::LeftButton, {}, m_strip.TabRect(2).center());
    EXPECT_EQ(m_strip.TabIndex(), 2);
    EXPECT_EQ(m_changes, 1);
    QTest::mouseClick(&m_strip, Qt::LeftButton, {}, m_strip.TabRect(2).center());
    EXPECT_EQ(m_changes, 1) << "the tab shown already";
    m_strip.SetTabIndex(40);
    EXPECT_EQ(m_strip.TabIndex(), -1) << "no tab for an index outside";
}

TEST_F(TabStripTest, KeysAndHotTracking)
{
    m_strip.setFocus();
    QTest::keyClick(&m_strip, Qt::Key_End);
    EXPECT_EQ(m_strip.TabIndex(), 6);
    QTest::keyClick(&m_strip, Qt::Key_Right);
    EXPECT_EQ(m_strip.TabIndex(), 6) << "no wrap with the arrows";
    QTest::keyClick(&m_strip, Qt::Key_Left);
    QTest::keyClick(&m_strip, Qt::Key_Home);
    EXPECT_EQ(m_strip.TabIndex(), 0);
    // End, Left and Home each changed the tab; Right at the last tab did not, so it is not
    // counted.
    EXPECT_EQ(m_changes, 3);
    // Stepping back from the first tab wraps to the last one, unlike the Right key at the last tab
    // above.
    m_strip.SelectNeighbour(false);
    EXPECT_EQ(m_strip.TabIndex(), 6);
    QTest::mouseMove(&m_strip, m_strip.TabRect(1).center());
    EXPECT_EQ(m_strip.HotIndex(), 1);
}

}  // namespace
}  // namespace pelbrook
