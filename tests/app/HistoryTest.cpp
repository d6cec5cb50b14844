// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The history of conversions: what enters it, Ctrl+H, Enter restores, Ctrl+C copies, driven by keys.
#include "tests/app/MainFormFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace pelbrook {
namespace {

// Tab indexes on the main form's strip, used through pick and clickTab.
constexpr int DistanceTab = 3;
constexpr int MassTab = 11;

QWidget* focused()
{
    return QApplication::focusWidget();
}

// Sends one press and release to whichever widget has the focus, so the tests follow the path a
// keyboard user takes; the int parameter is cast to Qt::Key.
void key(int key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
}

class HistoryTest : public MainFormTest {
protected:
    // Chooses a tab, then the From unit and then the To unit by mouse, as a user would before
    // typing a value.
    void pick(int tab, const QString& fromUnit, const QString& toUnit)
    {
        clickTab(tab);
        clickUnit(fromList(), fromUnit);
        clickUnit(toList(), toUnit);
    }

    // Only the text of each entry is kept. The expectations below show the newest entry at index
    // 0.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> lines;
        for (const HistoryEntry& entry : m_data->History().entries)
            lines.push_back(entry.line);
        return lines;
    }

    // The history file is expected under the Pelbrook folder inside the fixture's m_folder.
    std::string historyPath() const { return (m_folder.path() / "Pelbrook" / "tester-history.txt").string(); }

    // Opens the history with Ctrl+H and runs `user` on it inside its own loop.
    void withHistory(const std::function<void(QDialog&, QListWidget&)>& user)
    {
        // Ctrl+H opens a modal dialog, so keyClick below does not return until that dialog closes.
        // The zero-delay timer fires inside the dialog's loop, which is where the user code can
        // act on it, and ran shows that it did.
        bool ran = false;
        QTimer::singleShot(0, m_form.get(), [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog && QTest::qWaitFor([&] { return focused() && focused()->window() == dialog; }));
            ran = true;
            user(*dialog, *dialog->findChild<QListWidget*>(QStringLiteral("HistoryList")));
            // Closing a dialog the user code left open ends the modal loop, so keyClick returns
            // and a failing test cannot hang.
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::keyClick(m_form.get(), Qt::Key_H, Qt::ControlModifier);
        EXPECT_TRUE(ran);
        // Activation goes back to the main form so that the next key() presses reach its controls.
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }
};

TEST_F(HistoryTest, SwapLeavingFromAndUnitsAfterTypingEnterItNotKeystrokes)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    typeFrom("3");
    // Ctrl+R both swaps the units and enters the conversion shown before the swap; From keeps its
    // text as typed, so the line reads "3 Feet".
    EXPECT_TRUE(lines().empty()) << "typing alone enters nothing";
    key(Qt::Key_R, Qt::ControlModifier);  // swap
    EXPECT_EQ(lines(), (std::vector<std::string>{"3 Feet = 0.9144 Metres"}));
    typeFrom("10");
    key(Qt::Key_F6);  // leaves From
    typeFrom("20");
    clickUnit(toList(), "Inches");  // units changed after typing: the conversion seen before
    // The lines are the Copy button's, with From as it shows once left.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"20.0000 Metres = 65.6168 Feet", "10.0000 Metres = 32.8084 Feet",
                                        "3 Feet = 0.9144 Metres"}));
    clickUnit(toList(), "Yards");  // nothing typed since
    // Each swap adds one line, giving five entries: the three above plus one per swap. The second
    // swap's Yards to Metres line is newest, so it sits at index 0, and 20 × 0.9144 gives 18.2880.
    key(Qt::Key_R, Qt::ControlModifier);
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(lines().size(), 5u);
    EXPECT_EQ(lines()[0], "20.0000 Yards = 18.2880 Metres");
    EXPECT_EQ(lines()[1], "20.0000 Metres = 21.8723 Yards");
}

TEST_F(HistoryTest, CtrlHThenCtrlCCopiesAndEnterRestores)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    typeFrom("3");
    key(Qt::Key_R, Qt::ControlModifier);
    pick(MassTab, "Kilograms", "Pounds");
    typeFrom("2");
    key(Qt::Key_F6);
    // Clearing the clipboard first ensures that the text found after Ctrl+C came from the history
    // list.
    QGuiApplication::clipboard()->clear();

    withHistory([](QDialog& dialog, QListWidget& list) {
        ASSERT_EQ(list.count(), 2);
        EXPECT_TRUE(list.item(0)->text().endsWith(QStringLiteral("2.0000 Kilograms = 4.4092 Pounds")));
        EXPECT_EQ(focused(), &list);
        // The focus starts on row 0, the newest entry (the mass conversion); Down moves it to the
        // distance entry.
        key(Qt::Key_Down);
        key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "3 Feet = 0.9144 Metres");
        // Enter restores the selected entry's tab, units and From text, and closes the dialog.
        key(Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(tabs().TabIndex(), DistanceTab);
    EXPECT_EQ(fromList().SelectedName(), "Feet");
    EXPECT_EQ(toList().SelectedName(), "Metres");
    EXPECT_EQ(from().Text(), "3");
    EXPECT_EQ(to().AsString(), "0.9144");
}

TEST_F(HistoryTest, KeptAcrossStartsInItsOwnFileAndCleared)
{
    // The second line has no tab-separated fields, so loading skips it and keeps the first line.
    writeWhole(historyPath(), "2026-12-13 10:25\t1\t8\t0\t3\t3 Feet = 0.9144 Metres\ndamaged, no fields\n");
    start();
    EXPECT_EQ(lines(), (std::vector<std::string>{"3 Feet = 0.9144 Metres"})) << "the damaged line is passed over";
    pick(DistanceTab, "Miles", "Kilometres");
    typeFrom("1");
    key(Qt::Key_R, Qt::ControlModifier);
    m_form->close();
    const std::string saved = readWhole(historyPath());
    // The new entry is written first and the old line follows with all its fields as read, so the
    // file is newest first.
    EXPECT_NE(saved.find("\t1\t12\t7\t1\t1 Miles = 1.6093 Kilometres\n2026-12-13 10:25\t1\t8\t0\t3\t3 Feet"),
              std::string::npos)
        << saved;

    // Both the form and the data are reset before start(), so the history is loaded from the file
    // again.
    m_form.reset();
    m_data.reset();
    start();
    EXPECT_EQ(lines().size(), 2u);
    withHistory([](QDialog&, QListWidget& list) {
        key(Qt::Key_L, Qt::AltModifier);  // Clear History
        EXPECT_TRUE(QTest::qWaitFor([&] { return list.count() == 0; }));
    });
    m_form->close();
    // After Clear History, the closed form leaves the file empty.
    EXPECT_EQ(readWhole(historyPath()), "");
}

TEST_F(HistoryTest, KeepingNoneRecordsNothing)
{
    start();
    withHistory([](QDialog&, QListWidget&) {
        key(Qt::Key_K, Qt::AltModifier);  // Keep a history: off
        // Alt+K turns the setting off; the wait polls the shared data module until keepHistory
        // reads false.
        EXPECT_TRUE(QTest::qWaitFor([] { return !ConvDataModule().Shell().keepHistory; }));
    });
    typeFrom("5");
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(lines().empty());
    m_form->close();
    // With keeping turned off, closing stores Keep History=0 in the settings and never creates the
    // history file.
    EXPECT_NE(readWhole(settingsPath()).find("Keep History=0\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(historyPath()));
}

}  // namespace
}  // namespace pelbrook
