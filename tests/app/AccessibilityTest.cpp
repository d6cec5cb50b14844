// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/AllUnitsTable.h"
#include "app/UnitFinder.h"
#include "tests/app/MainFormFixture.h"
#include "tests/ui/AccessibleEventLog.h"
#include "tests/ui/CalcTestSupport.h"
#include "ui/QelkitCalcDisplay.h"
#include "ui/QelkitCalcForm.h"

#include <QApplication>
#include <QToolButton>

#include <set>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// The widget that has the keyboard focus now; focus events are compared against it.
QWidget* focused()
{
    return QApplication::focusWidget();
}

// The widget an accessible object belongs to: its own, or its nearest ancestor's.
QObject* owningWidget(QAccessibleInterface* accessible)
{
    // Interfaces for tabs and list items have no QObject of their own, so this climbs their
    // parents to the widget that owns them. It returns nullptr when no ancestor has one.
    while (accessible && !accessible->object())
        accessible = accessible->parent();
    return accessible ? accessible->object() : nullptr;
}

// A main window whose accessible events are heard from its start.
class AccessibleWindowTest : public MainFormTest {
protected:
    // The accessible interface Qt provides for the category strip widget.
    QAccessibleInterface* strip() { return QAccessible::queryAccessibleInterface(&tabs()); }

    // Every focus event since the last look speaks of the widget with the keyboard focus.
    void expectFocusOnlyWhereItIs(const char* after)
    {
        // Each focus event logged since the last clear must belong to the focused widget. Clearing
        // afterwards makes every call judge only the step just taken.
        for (const AccessibleEventLog::Entry& event : m_events.of(QAccessible::Focus))
            EXPECT_EQ(owningWidget(event.target), focused())
                << after << ": a focus event for " << event.target->text(QAccessible::Name).toStdString();
        m_events.clear();
    }

    // The log is a member built with the fixture, before any test calls start(), so the window's
    // first events are logged too.
    AccessibleEventLog m_events;
};

TEST_F(AccessibleWindowTest, TheCategoryStripIsAListOfNamedPageTabs)
{
    start();
    QAccessibleInterface* list = strip();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    EXPECT_EQ(list->text(QAccessible::Name), "Measurement");
    // The strip has 21 tabs. Only the first four and the last are checked by caption.
    ASSERT_EQ(list->childCount(), 21);
    const char* const captions[] = {"Accel.", "Angles", "Area", "Distance"};
    for (int index = 0; index < 4; ++index) {
        QAccessibleInterface* tab = list->child(index);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), captions[index]);
        EXPECT_EQ(tab->parent(), list);
        EXPECT_EQ(list->indexOfChild(tab), index);
        // Hit-testing the centre of a tab must return that same tab's interface.
        EXPECT_EQ(list->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
        EXPECT_EQ(bool(tab->state().selected), index == 0) << captions[index];
    }
    EXPECT_EQ(list->child(20)->text(QAccessible::Name), "Volume");
    EXPECT_EQ(list->child(3), list->child(3)) << "one object per tab, as a screen reader holds on to it";

    tabs().setFocus(Qt::TabFocusReason);
    // The log is cleared after focusing the strip, so the focus and state events checked below
    // come only from the two arrow presses, which move from tab 0 to tab 2.
    m_events.clear();
    QTest::keyClick(&tabs(), Qt::Key_Right);
    QTest::keyClick(&tabs(), Qt::Key_Right);
    EXPECT_EQ(tabs().TabIndex(), 2);
    QAccessibleInterface* area = list->child(2);
    EXPECT_TRUE(area->state().selected);
    EXPECT_TRUE(area->state().focused);
    EXPECT_FALSE(list->child(1)->state().selected);
    EXPECT_EQ(list->focusChild(), area);
    const auto focusEvents = m_events.of(QAccessible::Focus);
    ASSERT_FALSE(focusEvents.empty());
    EXPECT_EQ(focusEvents.back().target, area) << "the tab the arrow moved to is told";
    const auto changes = m_events.of(QAccessible::StateChanged);
    ASSERT_FALSE(changes.empty());
    EXPECT_TRUE(changes.back().changed.selected);
    EXPECT_EQ(changes.back().target, area);

    // The first unit of the Area list is recorded, so the press on tab 5 can be shown to have
    // changed the units listed.
    const QString areaUnit = fromList().item(0)->text();
    QAccessibleActionInterface* press = list->child(5)->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tabs().TabIndex(), 5) << "a screen reader's press picks the tab";
    EXPECT_NE(fromList().item(0)->text(), areaUnit) << "and its units are shown";
}

TEST_F(AccessibleWindowTest, OnlyTheFocusedWidgetReportsFocus)
{
    start();
    m_events.clear();
    // Each action is followed by expectFocusOnlyWhereItIs, so a stray focus event is blamed on the
    // step that caused it.
    typeFrom("3");
    expectFocusOnlyWhereItIs("typing in From");
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
    expectFocusOnlyWhereItIs("Ctrl+Tab");
    QTest::keyClick(focused(), Qt::Key_R, Qt::ControlModifier);
    expectFocusOnlyWhereItIs("Swap");
    clickTab(3);
    expectFocusOnlyWhereItIs("a click on a tab");
    // F6 from the From field reaches the From list. Down then moves its current item, which must
    // raise a focus event naming item 1.
    QTest::keyClick(focused(), Qt::Key_F6);
    ASSERT_EQ(focused(), &fromList());
    QTest::keyClick(focused(), Qt::Key_Down);
    const auto moved = m_events.of(QAccessible::Focus);
    ASSERT_FALSE(moved.empty()) << "the focused list tells of its new item";
    EXPECT_EQ(moved.back().target->text(QAccessible::Name), fromList().item(1)->text());
    expectFocusOnlyWhereItIs("Down in the From list");
    QTest::keyClick(focused(), Qt::Key_R, Qt::ControlModifier);
    expectFocusOnlyWhereItIs("Swap from the From list");

    // Each keystroke refills the list of units found, whose old items are then gone: the
    // events are looked at after each.
    QTest::keyClick(focused(), Qt::Key_F, Qt::ControlModifier);
    for (const char key : {'m', 'e', 't'}) {
        QTest::keyClick(focused(), key);
        expectFocusOnlyWhereItIs("typing in Find");
    }
    QTest::keyClick(focused(), Qt::Key_Down);
    expectFocusOnlyWhereItIs("Down in Find");
    // The results list of the Find field. The Down key chose item 1 there, while the keys stay in
    // the Find editor.
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&control<TUnitFinder>("FindField").Results());
    ASSERT_GT(found->childCount(), 1);
    EXPECT_TRUE(found->child(1)->state().selected) << "the unit chosen";
    EXPECT_FALSE(found->child(1)->state().focused) << "while the keys stay in Find";
    QTest::keyClick(focused(), Qt::Key_Return);
    expectFocusOnlyWhereItIs("Enter in Find");
}

// A unit list is a list of named items, the unit picked selected; its current item is
// focused only while the list itself has the keyboard focus.
TEST_F(AccessibleWindowTest, AUnitListsItemIsFocusedOnlyWithTheList)
{
    start();
    from().setFocus(Qt::TabFocusReason);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&fromList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "From units");
    ASSERT_EQ(list->childCount(), fromList().count());
    // Checks the first, second and last rows. Only row 0, the unit picked, is selected, and none
    // is focused while From holds the keyboard.
    for (const int row : {0, 1, fromList().count() - 1}) {
        QAccessibleInterface* item = list->child(row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), fromList().item(row)->text());
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), row);
        EXPECT_EQ(bool(item->state().selected), row == 0) << row;
        EXPECT_FALSE(item->state().focused) << row << ": the keyboard focus is in From";
    }
    EXPECT_EQ(list->child(1), list->child(1)) << "one object per item, as a screen reader holds on to it";
    EXPECT_EQ(list->childAt(list->child(1)->rect().center().x(), list->child(1)->rect().center().y()), list->child(1));
    EXPECT_EQ(list->focusChild(), nullptr);

    // From the From editor, the F6 order is the strip and then the From list, so two presses put
    // the focus on the list.
    QTest::keyClick(focused(), Qt::Key_F6);
    QTest::keyClick(focused(), Qt::Key_F6);
    ASSERT_EQ(focused(), &fromList());
    EXPECT_TRUE(list->child(0)->state().focused);
    EXPECT_EQ(list->focusChild(), list->child(0));
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_TRUE(list->child(1)->state().focused);
    EXPECT_TRUE(list->child(1)->state().selected);
    EXPECT_FALSE(list->child(0)->state().focused);
    QTest::keyClick(focused(), Qt::Key_F6);
    ASSERT_EQ(focused(), &toList());
    EXPECT_FALSE(list->child(1)->state().focused) << "once the focus has moved on to the To list";
    EXPECT_EQ(list->focusChild(), nullptr);

    // Item 2's text is read before the toggle action, so the chain line can be checked to start
    // from that unit.
    const QString picked = fromList().item(2)->text();
    QAccessibleActionInterface* choose = list->child(2)->actionInterface();
    ASSERT_NE(choose, nullptr);
    ASSERT_TRUE(choose->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    choose->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(fromList().currentRow(), 2) << "a screen reader's action picks the unit";
    EXPECT_TRUE(list->child(2)->state().selected);
    EXPECT_TRUE(control<QLabel>("ChainLine").text().startsWith(picked + QStringLiteral(" → ")))
        << "and converts from it";

    // The unique id of item 0 is kept across the tab change. accessibleInterface returning nullptr
    // for it shows that the old item's interface was removed, not reused.
    const QAccessible::Id first = QAccessible::uniqueId(list->child(0));
    clickTab(DistanceTab);
    ASSERT_EQ(list->childCount(), fromList().count());
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), fromList().item(0)->text());
    EXPECT_NE(QAccessible::uniqueId(list->child(0)), first) << "another measurement's unit is another object";
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr) << "and the old one is gone";
}

TEST_F(AccessibleWindowTest, TheFromFieldIsToldOnceByItsEditor)
{
    start();
    from().setFocus(Qt::TabFocusReason);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&from());
    QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(&fromEditor());
    // The field is an unnamed grouping, so "From" is spoken once, by the editor inside it, which
    // holds the focus.
    EXPECT_EQ(field->role(), QAccessible::Grouping);
    EXPECT_TRUE(field->text(QAccessible::Name).isEmpty()) << "no second \"From\"";
    EXPECT_FALSE(field->state().focused);
    EXPECT_EQ(editor->text(QAccessible::Name), "From");
    EXPECT_TRUE(editor->state().focused);
    EXPECT_EQ(field->indexOfChild(editor), 0) << "the group holds the editor";
    EXPECT_EQ(field->parent()->role(), QAccessible::Grouping) << "the fields' panel is a panel, not a frame";
}

// F4 hides the To list, as the assertion checks. Five F6 presses then cycle the strip, the From
// list, the every-unit table, the From editor and the strip again, skipping the To list. Shift+F6
// from the strip goes back to the editor.
TEST_F(AccessibleWindowTest, F6PassesOverTheHiddenToList)
{
    start();
    from().setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_F4);
    ASSERT_FALSE(toList().isVisible());
    auto* table = m_form->findChild<TAllUnitsTable*>();
    ASSERT_NE(table, nullptr);
    std::vector<QWidget*> visited;
    for (int press = 0; press < 5; ++press) {
        QTest::keyClick(focused(), Qt::Key_F6);
        visited.push_back(focused());
    }
    const std::vector<QWidget*> expected{&tabs(), &fromList(), table, &fromEditor(), &tabs()};
    EXPECT_EQ(visited, expected);
    QTest::keyClick(focused(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(focused(), &fromEditor());
}

class AccessibleCalculatorTest : public CalcWindowTest {
protected:
    // Members are built in declaration order, so events exists before form, and showing the form
    // in the constructor body is logged from the start.
    AccessibleCalculatorTest() { showActive(form); }

    QToolButton* button(const char* name) { return form.findChild<QToolButton*>(QLatin1String(name)); }

    AccessibleEventLog events;
    TQelCalcForm form;
};

TEST_F(AccessibleCalculatorTest, EveryResultIsToldAsAChangeOfTheDisplaysText)
{
    TQelCalcDisplay* display = form.findChildren<TQelCalcDisplay*>().value(0);
    ASSERT_NE(display, nullptr);
    typeInto(form, "12+3=");
    QStringList told;
    // Keeps only TextUpdated events from the display, in the order they came.
    for (const AccessibleEventLog::Entry& event : events.entries())
        if (event.object == display && event.type == QAccessible::TextUpdated)
            told << event.value;
    // Five keys give five text updates, in the order they were raised.
    EXPECT_EQ(told, (QStringList{"1", "12", "12.0000", "3", "15.0000"}));
}

TEST_F(AccessibleCalculatorTest, TheSwitchesTellOfTheirState)
{
    typeInto(form, "v2ld");
    std::set<QObject*> toggled;
    // The set keeps each object whose checked state changed, however often it changed, so the test
    // expects exactly the Inv and Rad buttons.
    for (const AccessibleEventLog::Entry& event : events.of(QAccessible::StateChanged))
        if (event.changed.checked)
            toggled.insert(event.object);
    EXPECT_EQ(toggled, (std::set<QObject*>{button("InvBtn"), button("RadBtn")}));
}

}  // namespace
}  // namespace pelbrook
