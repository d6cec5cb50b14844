// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ReadableColours.h"
#include "tests/app/MainFormFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

QWidget* focused()
{
    return QApplication::focusWidget();
}

TEST_F(MainFormTest, KeyboardAloneReachesEveryPartAndCommand)
{
    start();
    QWidget* window = m_form.get();
    // Alt+F puts the focus in the From editor.
    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(focused(), &fromEditor());
    QTest::keyClicks(focused(), QStringLiteral("2"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    // Tab from From skips To and lands inside the decimals control.
    EXPECT_TRUE(decimals().isAncestorOf(focused())) << "To is no tab stop";
    QTest::keyClick(focused(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), &fromEditor());

    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs().TabIndex(), 1) << "Ctrl+Tab";
    QTest::keyClick(focused(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(tabs().TabIndex(), 2) << "Ctrl+PgDn";
    QTest::keyClick(focused(), Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs().TabIndex(), 0) << "Ctrl+PgUp, Ctrl+Shift+Tab";
    // From the first tab, Ctrl+Shift+Tab wraps round to the last one, index 20.
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs().TabIndex(), 20) << "wraps round";

    // F6 moves the focus from pane to pane: From, then the tab strip, the From list and the To
    // list.
    QTest::keyClick(focused(), Qt::Key_F6);
    EXPECT_EQ(focused(), &tabs());
    QTest::keyClick(focused(), Qt::Key_Left);
    EXPECT_EQ(tabs().TabIndex(), 19) << "arrow keys on the strip";
    QTest::keyClick(focused(), Qt::Key_F6);
    EXPECT_EQ(focused(), &fromList());
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_EQ(fromList().currentRow(), 1);
    QTest::keyClick(focused(), Qt::Key_F6);
    EXPECT_EQ(focused(), &toList());
    // End selects the To list's last unit. Leaving From earlier redisplayed the typed 2 with four
    // decimals as "2.0000".
    QTest::keyClick(focused(), Qt::Key_End);
    EXPECT_EQ(fromEditor().text(), "2.0000") << "shown again with the decimals on leaving";
    // The expected Copy line is built from what the form now shows, so it holds whatever units the
    // arrow keys picked.
    const QString expected = QStringLiteral("2.0000 ") + fromList().SelectedName() + QStringLiteral(" = ")
        + to().AsString() + QLatin1Char(' ') + toList().SelectedName();
    EXPECT_NE(to().AsString(), "2.0000") << "the arrow keys picked other units and converted";

    QGuiApplication::clipboard()->clear();
    // Alt+C copies. The wait lets the clipboard change arrive through the event loop.
    QTest::keyClick(focused(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == expected; }))
        << QGuiApplication::clipboard()->text().toStdString();
    QTest::keyClick(focused(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(decimals().isAncestorOf(focused()));
    QTest::keyClick(focused(), Qt::Key_Up);
    // Up raises the decimals from the 4 seen in "2.0000" to 5.
    EXPECT_EQ(decimals().Value(), 5u);
    QTest::keyClick(focused(), Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_form->isVisible(); })) << "Alt+X closes the window";
}

TEST_F(MainFormTest, AltAOpensTheInfoMenu)
{
    start();
    // The menu runs its own loop; look at it and pick an item from inside that loop.
    QStringList captions;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        for (QAction* action : menu->actions())
            captions << action->text();
        // The menu must open with its first item active and carry the accessible name About.
        EXPECT_EQ(menu->activeAction(), menu->actions().constFirst()) << "it opens on its first item";
        EXPECT_EQ(menu->accessibleName(), "About");
        QTest::keyClick(menu, Qt::Key_R);
    });
    poll.start(10);
    QTest::keyClick(m_form.get(), Qt::Key_A, Qt::AltModifier);
    // R picks Readme. The test program has no Readme beside it, so the not-found box is recorded
    // in m_boxes.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_boxes.empty(); })) << "the Readme item runs by its accelerator";
    // The empty captions between bars are separators, whose text is empty.
    EXPECT_EQ(captions.join('|'), "Last &Error|&Readme|&What's New||Pelbrook at the &Command Line||&About");
}

TEST_F(MainFormTest, TypingInAListIsRefused)
{
    start();
    clickTab(3);
    fromList().setFocus();
    const int row = fromList().currentRow();
    // Typing letters would normally jump a list to a matching item, so an unchanged row shows that
    // the typing was refused.
    QTest::keyClicks(&fromList(), QStringLiteral("mi"));
    EXPECT_EQ(fromList().currentRow(), row);
}

TEST_F(MainFormTest, EveryControlHasAnAccessibleName)
{
    start();
    for (QWidget* widget : m_form->findChildren<QWidget*>()) {
        // Widgets that take no focus, hidden widgets and widgets that pass their focus to a proxy
        // are skipped.
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible() || widget->focusProxy())
            continue;
        QString name = widget->accessibleName();
        // A widget without a name of its own may take the name of an ancestor whose focus proxy it
        // is; the walk stops at the form.
        for (QWidget* up = widget->parentWidget(); name.isEmpty() && up && up != m_form.get(); up = up->parentWidget())
            name = up->focusProxy() == widget ? up->accessibleName() : QString();
        EXPECT_FALSE(name.isEmpty()) << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

// The button a narrow toolbar shows for the commands that do not fit is Qt's, made unnamed.
TEST_F(MainFormTest, TheToolbarsOverflowButtonIsNamedAndExplained)
{
    start();
    // qt_toolbar_ext_button is the object name Qt gives the toolbar's extension button.
    auto* more = m_form->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(more, nullptr);
    // The name and description are read through the accessibility interface, which is how
    // assistive tools see them.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(more);
    EXPECT_EQ(accessible->text(QAccessible::Name), "More commands");
    EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(more->toolTip(), accessible->text(QAccessible::Description));
}

// The every-unit table is made when first shown; Tab reaches it where it always stood, after
// the tab strip, and every other stop keeps its place.
TEST_F(MainFormTest, TabReachesTheEveryUnitTableAfterTheTabStrip)
{
    start();
    // Starts from From with a tab-focus reason and presses Tab until the focus returns to From,
    // collecting each stop. The cap of 50 stops a cycle that never returns.
    const auto tabStops = [this] {
        fromEditor().setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> stops;
        do {
            QTest::keyClick(focused(), Qt::Key_Tab);
            stops.push_back(focused());
        } while (focused() != &fromEditor() && stops.size() < 50);
        return stops;
    };
    std::vector<QWidget*> without = tabStops();
    // F4 shows the every-unit table.
    QTest::keyClick(focused(), Qt::Key_F4);
    ASSERT_TRUE(table().isVisible());
    const std::vector<QWidget*> with = tabStops();
    const auto atTable = std::find(with.begin(), with.end(), &table());
    ASSERT_NE(atTable, with.end());
    ASSERT_NE(atTable, with.begin());
    EXPECT_EQ(*std::prev(atTable), &tabs());
    // Putting the table into the first order right after the tab strip must give the second order,
    // so no other stop has moved.
    without.insert(std::find(without.begin(), without.end(), &tabs()) + 1, &table());
    EXPECT_EQ(with, without);
}

// Linearises each sRGB channel, weights the channels into a luminance, and returns (lighter +
// 0.05) / (darker + 0.05). The result runs from 1 for equal colours to 21 for black on white,
// which is (1 + 0.05) / (0 + 0.05).
double contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark palette made by hand, naming only the main colours.
QPalette handMadeDark()
{
    // Only four roles are set here; every other role holds whatever a default QPalette holds.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    return dark;
}

TEST_F(MainFormTest, FieldsStayReadableUnderADarkPalette)
{
    // The application palette is saved and put back at the end, after the form has been reset, so
    // later tests start with the usual colours.
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(handMadeDark());
    start();
    typeFrom(QStringLiteral("5"));  // From has the focus colour now
    for (TQelFloatEdit* field : {&to(), &fromEditor()}) {
        const QPalette shown = field->palette();
        // Each field's text colour must reach a contrast of at least 4.5 to 1 against its own
        // background.
        EXPECT_GE(contrast(shown.color(QPalette::Text), shown.color(QPalette::Base)), 4.5)
            << field->objectName().toStdString();
    }
    m_form.reset();
    QApplication::setPalette(saved);
}

// The Find field's grey hint can be read on the dark field, though the palette names no
// colour for it.
TEST_F(MainFormTest, TheFindFieldsHintStaysReadableUnderADarkPalette)
{
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(handMadeDark());
    start();
    const auto* find = m_form->findChild<QLineEdit*>(QStringLiteral("FindField"));
    ASSERT_NE(find, nullptr);
    ASSERT_FALSE(find->placeholderText().isEmpty());
    const QPalette shown = find->palette();
    const QColor hint = shown.color(QPalette::PlaceholderText);
    const QColor base = shown.color(QPalette::Base);
    // The placeholder colour may be partly transparent, so it is blended over the field's base by
    // its alpha before the contrast is measured. With alpha 0.5, a channel of 1.0 over a base of
    // 0.1 gives 0.55.
    const double seen = hint.alphaF();
    const QColor onField = QColor::fromRgbF(hint.redF() * seen + base.redF() * (1 - seen),
                                            hint.greenF() * seen + base.greenF() * (1 - seen),
                                            hint.blueF() * seen + base.blueF() * (1 - seen));
    // The blended hint needs a contrast of at least 3 to 1 with the field.
    EXPECT_GE(contrast(onField, base), 3.0);
    m_form.reset();
    QApplication::setPalette(saved);
}

}  // namespace
}  // namespace pelbrook
