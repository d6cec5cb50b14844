// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The user's own units in the window: defined, used, changed and deleted by keys alone.
#include "app/FavouritesMenu.h"
#include "app/OwnUnitsForm.h"
#include "app/UnitFinder.h"
#include "tests/app/MainFormFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace pelbrook {
namespace {

// Keyboard-only tests of the dialog where users define their own units, and of how those units
// then appear in the main window. The free helpers send each key to whichever widget holds the
// focus at that moment, so every key follows focus changes made by the keys before it.
// OwnUnitsDialog finds the dialog's controls by object name and drives them through their Alt
// accelerators. The fixture's withDialog starts a polling timer before opening the dialog, because
// the dialog runs its own modal loop. The callback therefore runs inside that loop, and the helper
// returns only after the dialog has closed and the main form is active again. The tests check the
// dialog's status line and list, then the main window's unit lists, finder, table, pins, history
// and the saved units file.
QWidget* focused()
{
    // QApplication::focusWidget gives null when no widget of the application has the keyboard
    // focus.
    return QApplication::focusWidget();
}

void key(int key, Qt::KeyboardModifiers modifiers = {})
{
    // Sends a press and a release to the widget focused at the time of the call, not at the time
    // the caller was written.
    QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
}

// The dialog as its user meets it: each control reached by its accelerator.
class OwnUnitsDialog {
public:
    // Keeps only a reference, so the dialog must outlive this wrapper; withDialog builds one for
    // each callback while the dialog is still open.
    explicit OwnUnitsDialog(QDialog& dialog) : m_dialog(dialog) {}

    template <class T>
    T& control(const char* name)
    {
        // findChild searches all descendants by objectName and returns the first match, or null
        // when there is none.
        T* found = m_dialog.findChild<T*>(QString::fromLatin1(name));
        // Throwing instead of handing back null makes a renamed or missing control fail the test
        // with its name.
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    QListWidget& list() { return control<QListWidget>("OwnUnitsList"); }
    std::string status() { return control<QLabel>("OwnUnitsStatus").text().toStdString(); }
    QStringList listed()
    {
        QStringList items;
        // list() is looked up again on every pass, so a lookup failure throws on the first pass,
        // even for an empty list.
        for (int row = 0; row < list().count(); ++row)
            items << list().item(row)->text();
        return items;
    }

    // Alt+letter, then the text typed in place of what the field held.
    void type(Qt::Key accelerator, const QString& text)
    {
        // Alt+letter moves the focus to the field. Ctrl+A and then Delete clear what the field
        // held, so the typed text replaces it rather than adding to it.
        key(accelerator, Qt::AltModifier);
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        // With empty text the field is simply left cleared; the "no name" and "no amount" refusals
        // rely on this.
        QTest::keyClicks(focused(), text);
    }
    // Alt+O, then Home and Down through the units until the one named is picked.
    void chooseUnit(const QString& name)
    {
        // Alt+O focuses the Of-unit combo box. Home then resets it to the first item, so the
        // number of Down presses does not depend on any earlier choice.
        key(Qt::Key_O, Qt::AltModifier);
        auto& units = control<QComboBox>("DefinedByField");
        key(Qt::Key_Home);
        // The count bound stops the walk when the name is absent. For example, with three items
        // and no match, three Downs are pressed and the EXPECT below fails.
        for (int n = 0; n < units.count() && units.currentText() != name; ++n)
            key(Qt::Key_Down);
        EXPECT_EQ(units.currentText(), name);
    }
    // Alt+letter of a button, which clicks it once its press is drawn.
    void press(Qt::Key accelerator, const char* button)
    {
        key(accelerator, Qt::AltModifier);
        QPushButton& pressed = control<QPushButton>(button);
        // QTest::qWaitFor processes events until the button is no longer drawn as pressed, which
        // is when the accelerator's click has been delivered.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pressed.isDown(); }));
    }
    // Fills only the name, amount and unit; the US name and symbol fields keep whatever they held.
    void define(const QString& name, const QString& amount, const QString& unit)
    {
        type(Qt::Key_N, name);
        type(Qt::Key_M, amount);
        chooseUnit(unit);
        press(Qt::Key_A, "AddBtn");
    }

private:
    QDialog& m_dialog;
};

class OwnUnitsTest : public MainFormTest {
protected:
    // The units file lives under the fixture's temporary folder, so each test starts from its own
    // copy.
    std::string unitsPath() const { return (m_folder.path() / "Pelbrook" / "tester-units.cfg").string(); }
    TUnitFinder& finder() { return control<TUnitFinder>("FindField"); }

    // Opens the dialog by `open` (Alt+M unless told) and runs `user` on it inside its loop.
    // The accelerator clicks the button once its press is drawn, so the dialog comes later.
    void withDialog(
        const std::function<void(OwnUnitsDialog&)>& user,
        const std::function<void()>& open = [] { key(Qt::Key_M, Qt::AltModifier); })
    {
        bool ran = false;
        QTimer watch;
        // The timer fires inside the dialog's modal loop, because QDialog::exec keeps processing
        // events. The first tick that finds a modal QDialog stops the timer, so the callback runs
        // once and cannot run again while it is still processing events.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            watch.stop();
            // An ASSERT inside this lambda only returns from the lambda. `ran` then stays false,
            // and the wait below fails instead.
            ASSERT_TRUE(QTest::qWaitFor([&] { return focused() && focused()->window() == dialog; }));
            ran = true;
            OwnUnitsDialog units(*dialog);
            user(units);
            // Escape is sent only if the callback left the dialog open. The check that follows
            // then confirms that Escape closes it.
            if (dialog->isVisible())
                key(Qt::Key_Escape);
            EXPECT_FALSE(dialog->isVisible()) << "Escape closes it";
        });
        watch.start(10);
        // The timer must be started before `open`, since the key that opens the dialog can block
        // in its modal loop until the dialog closes.
        open();
        // This waits for both conditions, so a callback that never ran or a dialog left open fails
        // here rather than hanging.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran && !QApplication::activeModalWidget(); }));
        // Focus is handed back to the main form so that later keys go to its widgets and not to
        // nothing.
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }

    void find(const QString& text)
    {
        // Ctrl+F first, then the text typed into whatever holds the focus after it.
        key(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(focused(), text);
    }

    // The names of the list's items as a screen reader gets them.
    static QStringList accessibleNames(TUnitListBox& list)
    {
        QStringList names;
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(&list);
        // A null accessible interface yields an empty list, so the contains checks that use it
        // fail.
        for (int child = 0; items && child < items->childCount(); ++child)
            names << items->child(child)->text(QAccessible::Name);
        return names;
    }

    QStringList listed(TUnitListBox& list)
    {
        QStringList items;
        for (int row = 0; row < list.count(); ++row)
            items << list.item(row)->text();
        return items;
    }
};

TEST_F(OwnUnitsTest, DefinedByKeysItConvertsAndShowsEverywhereThenChangesAndGoes)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    withDialog([](OwnUnitsDialog& dialog) {
        EXPECT_TRUE(dialog.listed().isEmpty());
        // One pace is defined as 30 inches; the later conversions are traced from that amount.
        dialog.define("Paces", "30", "Inches");
        EXPECT_EQ(dialog.status(), "Added Paces.");
        EXPECT_EQ(dialog.listed(), QStringList{"Paces = 30 Inches"});
    });
    EXPECT_TRUE(listed(fromList()).contains("Paces (own unit)"));
    EXPECT_TRUE(listed(toList()).contains("Paces (own unit)"));
    EXPECT_TRUE(accessibleNames(toList()).contains("Paces (own unit)")) << "a screen reader hears the mark";
    EXPECT_NE(readWhole(unitsPath()).find("Name=Paces\n"), std::string::npos) << "saved at once";

    find("pace");
    EXPECT_EQ(finder().Results().item(0)->text(), "Paces (own unit)  (Distance)");
    key(Qt::Key_Return);
    EXPECT_EQ(fromList().SelectedName(), "Paces");
    typeFrom("2");
    // 2 paces = 60 inches = 60 × 0.0254 m = 1.524 m, shown to four decimals.
    EXPECT_EQ(to().AsString(), "1.5240");
    EXPECT_EQ(line("ChainLine"), "Paces → Metres: × 30 × 0.0254");
    key(Qt::Key_F4);
    ASSERT_GE(tableRow("Paces (own unit)"), 0);
    // The table shows the entered 2 paces and the same length as 60 inches.
    EXPECT_EQ(table().item(tableRow("Paces (own unit)"), 1)->text(), "2.00000");
    EXPECT_EQ(table().item(tableRow("Inches"), 1)->text(), "60.0000");
    key(Qt::Key_F4);

    withDialog([](OwnUnitsDialog& dialog) {
        // Reopening picks the unit and fills the fields from it, so an amount can be changed
        // without reselecting the unit.
        EXPECT_EQ(dialog.list().currentRow(), 0) << "the unit is picked";
        EXPECT_EQ(dialog.control<QLineEdit>("AmountField").text(), "30");
        EXPECT_EQ(dialog.control<QComboBox>("DefinedByField").currentText(), "Inches");
        dialog.type(Qt::Key_M, "31");
        dialog.press(Qt::Key_C, "ChangeBtn");
        EXPECT_EQ(dialog.status(), "Changed Paces.");
    });
    EXPECT_EQ(fromList().SelectedName(), "Paces") << "the unit picked stays";
    // 2 × 31 × 0.0254 = 1.5748 m: the From list keeps Paces and the value is recomputed with the
    // new amount.
    EXPECT_EQ(to().AsString(), "1.5748") << "converts by its new amount";
    EXPECT_EQ(line("ChainLine"), "Paces → Metres: × 31 × 0.0254");

    // Pinned and in the history, the unit goes from both when it is deleted.
    key(Qt::Key_D, Qt::ControlModifier);
    // Before the swap Paces is in From; afterwards it is in To, and the pair made by Ctrl+D names
    // it.
    key(Qt::Key_R, Qt::ControlModifier);  // swap: the conversion enters the history
    ASSERT_EQ(m_data->History().entries.size(), 1U);
    withDialog([](OwnUnitsDialog& dialog) {
        dialog.press(Qt::Key_D, "DeleteBtn");
        EXPECT_EQ(dialog.status(), "Deleted Paces.");
        EXPECT_TRUE(dialog.listed().isEmpty());
    });
    EXPECT_FALSE(listed(fromList()).contains("Paces (own unit)"));
    // After the deletion both lists fall back to Metres, the unit Paces was defined in terms of.
    EXPECT_EQ(toList().SelectedName(), "Metres") << "the base unit takes the deleted unit's place";
    EXPECT_EQ(fromList().SelectedName(), "Metres");
    EXPECT_TRUE(m_data->Favourites().pairs.empty());
    EXPECT_TRUE(m_data->History().entries.empty());
    EXPECT_EQ(readWhole(unitsPath()).find("Paces"), std::string::npos);
}

TEST_F(OwnUnitsTest, ADeletedUnitsNeighboursKeepTheirPlacesInListsFavouritesAndHistory)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    withDialog([](OwnUnitsDialog& dialog) {
        dialog.define("Paces", "30", "Inches");
        dialog.define("Bricks", "9", "Inches");
        EXPECT_EQ(dialog.listed(), (QStringList{"Paces = 30 Inches", "Bricks = 9 Inches"}));
    });
    // Bricks is the second own unit. Deleting Paces, which is listed before it, must not shift
    // what refers to Bricks.
    clickUnit(fromList(), "Bricks (own unit)");
    typeFrom("4");
    // The pair is pinned as Bricks → Metres. The swap then puts Metres in From and Bricks in To.
    key(Qt::Key_D, Qt::ControlModifier);
    key(Qt::Key_R, Qt::ControlModifier);
    withDialog([](OwnUnitsDialog& dialog) {
        // Home moves to the first row, Paces, so Delete removes the earlier unit and leaves
        // Bricks.
        key(Qt::Key_Home);  // in the list, which has the focus: the first unit
        ASSERT_EQ(dialog.list().currentRow(), 0);
        dialog.press(Qt::Key_D, "DeleteBtn");
        EXPECT_EQ(dialog.listed(), QStringList{"Bricks = 9 Inches"});
    });
    EXPECT_EQ(toList().SelectedName(), "Bricks");
    // A brick is 9 × 0.0254 = 0.2286 m, so 4 m / 0.2286 ≈ 17.4978 bricks.
    EXPECT_EQ(to().AsString(), "17.4978") << "4 metres in bricks";
    ASSERT_EQ(m_data->Favourites().pairs.size(), 1U);
    EXPECT_EQ(FavouriteCaption(m_data->Favourites().pairs[0]).value_or(""), "Distance (Length): Bricks → Metres");
    ASSERT_EQ(m_data->History().entries.size(), 1U);
    // The history entry's from code still equals the code that To now gives for Bricks, so
    // deleting Paces did not renumber the later unit.
    EXPECT_EQ(m_data->History().entries[0].from, toList().SelectedCode()) << "the entry still names Bricks";
    key(Qt::Key_1, Qt::AltModifier);
    // After Alt+1, From shows Bricks again, so what Alt+1 reads still resolves to the surviving
    // unit.
    EXPECT_EQ(fromList().SelectedName(), "Bricks");
}

// Each refusal is told on the dialog's line while the dialog stays, with the fields as typed
// and the focus where it was: no box interrupts, and nothing is saved.
TEST_F(OwnUnitsTest, RefusalsAreToldInTheDialogAndChangeNothing)
{
    struct Refused {
        const char* what;
        const char* name;
        const char* amount;
        const char* unit;
        // The exact text the status line must show for this case.
        const char* told;
    };
    // The PACES case shows that names are compared without regard to case, both against built-in
    // names and against own units. Every case that gets past the name checks uses the new name
    // Bricks.
    const Refused cases[] = {
        {"a built-in unit's name", "smoots", "2", "Feet", "Distance (Length) already has a unit named \"smoots\"."},
        {"an own unit's name", "PACES", "2", "Feet", "Distance (Length) already has a unit named \"PACES\"."},
        {"no name", "", "2", "Feet", "A unit needs a name."},
        {"a zero amount", "Bricks", "0", "Inches", "The amount '0' must be above zero."},
        {"a negative amount", "Bricks", "-9", "Inches", "The amount '-9' must be above zero."},
        {"no amount", "Bricks", "", "Inches", "The amount is missing."},
        {"a word", "Bricks", "nine", "Inches", "The amount cannot be read: no number in 'nine'."},
        {"a misplaced separator", "Bricks", "1,5", "Inches",
         "The amount cannot be read: misplaced thousands separator in '1,5' (the decimal separator is '.')."},
        {"more after the number", "Bricks", "9 in", "Inches", "The amount cannot be read: no number in '9 in'."},
    };
    start();
    pick(DistanceTab, "Feet", "Metres");
    // The lambda captures by reference because the case table lives in this test's frame.
    withDialog([&](OwnUnitsDialog& dialog) {
        dialog.define("Paces", "30", "Inches");
        ASSERT_EQ(dialog.status(), "Added Paces.");
        // Each case goes through the full define path. After a refusal the fields are left as
        // typed, so the next case's type calls overwrite them.
        for (const Refused& c : cases) {
            dialog.define(c.name, c.amount, c.unit);
            EXPECT_EQ(dialog.status(), c.told) << c.what;
            EXPECT_EQ(dialog.listed(), QStringList{"Paces = 30 Inches"}) << c.what;
            EXPECT_EQ(dialog.control<QLineEdit>("AmountField").text(), c.amount) << c.what;
            // chooseUnit leaves the focus on the combo box, and a refused Add must not move it.
            EXPECT_EQ(focused(), &dialog.control<QComboBox>("DefinedByField")) << c.what;
            // The label's accessible name tracks its text, so a screen reader reads the same
            // message.
            EXPECT_EQ(dialog.control<QLabel>("OwnUnitsStatus").accessibleName().toStdString(), dialog.status());
        }
        // A ring: Paces defined through Strides, which are defined through Paces.
        dialog.define("Strides", "2", "Paces (own unit)");
        ASSERT_EQ(dialog.status(), "Added Strides.");
        // Alt+Y focuses the units list and Home picks its first row, Paces. Making Paces depend on
        // Strides would close the loop Paces → Strides → Paces.
        key(Qt::Key_Y, Qt::AltModifier);
        key(Qt::Key_Home);
        dialog.chooseUnit("Strides (own unit)");
        dialog.press(Qt::Key_C, "ChangeBtn");
        EXPECT_EQ(dialog.status(), "The unit \"Paces\" is defined through itself.");
        dialog.press(Qt::Key_D, "DeleteBtn");
        // Deleting Paces is refused because Strides refers to it, and both units stay listed.
        EXPECT_EQ(dialog.status(), "The unit \"Paces\" cannot be deleted: \"Strides\" is defined through it.");
        EXPECT_EQ(dialog.listed(), (QStringList{"Paces = 30 Inches", "Strides = 2 Paces"}));
    });
    EXPECT_TRUE(shownBoxes().empty());
    ASSERT_EQ(m_data->OwnUnits().Units().size(), 2U);
    // The defining unit is stored as a code, not as the name shown in the combo box.
    EXPECT_EQ(m_data->OwnUnits().Units()[0].definedBy, "edtInches");
    EXPECT_EQ(readWhole(unitsPath()).find("Bricks"), std::string::npos);
}

// Typed with the separators in use, an amount is kept in the fixed form and shown back in
// the separators in use.
TEST_F(OwnUnitsTest, AnAmountIsReadWithTheSeparatorsInUse)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    {
        // The scope sets '.' as the thousands separator and ',' as the decimal separator, and
        // restores the previous ones at the closing brace below.
        const SeparatorScope german('.', ',');
        withDialog([](OwnUnitsDialog& dialog) {
            dialog.define("Paces", "1.000,5", "Inches");
            EXPECT_EQ(dialog.status(), "Added Paces.");
            EXPECT_EQ(dialog.listed(), QStringList{"Paces = 1000,5 Inches"});
        });
    }
    // Outside the scope, the stored amount is in the fixed '.'-decimal form without a thousands
    // separator.
    EXPECT_EQ(m_data->OwnUnits().Units()[0].amount, "1000.5");
    // A built-in chain is unaffected: a foot is 12 inches of 0.0254 m.
    EXPECT_EQ(line("ChainLine"), "Feet → Metres: × 12 × 0.0254");
}

TEST_F(OwnUnitsTest, FindsNoMatchLineOpensTheDialogForTheTextSearched)
{
    start();
    pick(MassTab, "Kilograms", "Pounds");
    typeFrom("3");
    // No unit matches this text, so the finder offers one line that leads to defining it.
    find("Stone Weights");
    ASSERT_EQ(finder().Results().count(), 1);
    EXPECT_EQ(finder().Results().item(0)->text(),
              "No unit matches “Stone Weights”. Enter defines it as your own unit.");
    withDialog(
        [](OwnUnitsDialog& dialog) {
            EXPECT_EQ(dialog.control<QLineEdit>("NameField").text(), "Stone Weights");
            EXPECT_EQ(focused(), &dialog.control<QLineEdit>("NameField"));
            EXPECT_EQ(dialog.list().currentRow(), -1) << "a new unit: none picked";
            dialog.type(Qt::Key_M, "14");
            dialog.chooseUnit("Pounds");
            key(Qt::Key_Return);  // Add is the default button
            EXPECT_EQ(dialog.status(), "Added Stone Weights.");
        },
        [] { key(Qt::Key_Return); });
    // After the dialog, the finder's text has been cleared.
    EXPECT_TRUE(finder().text().isEmpty());
    find("stone w");
    EXPECT_EQ(finder().Results().item(0)->text(), "Stone Weights (own unit)  (Mass)");
    // Shift+Return puts the found unit into To instead of From.
    key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(toList().SelectedName(), "Stone Weights");
    // 3 kg ≈ 6.6139 lb, and 6.6139 / 14 ≈ 0.4724 stones.
    EXPECT_EQ(to().AsString(), "0.4724") << "3 kg in stones of 14 lb";
}

// Every control of the dialog is named for screen readers and reached by Tab, and its
// accelerators are its own.
TEST_F(OwnUnitsTest, TheDialogByKeyboardAlone)
{
    start();
    clickTab(DistanceTab);
    const QToolButton& button = control<QToolButton>("OwnUnitsBtn");
    EXPECT_EQ(button.accessibleName(), "My Units");
    EXPECT_TRUE(button.toolTip().endsWith("(Alt+M).")) << button.toolTip().toStdString();
    withDialog([](OwnUnitsDialog& dialog) {
        // With no unit yet to pick, the focus starts on the name field, and Change and Delete are
        // disabled.
        EXPECT_EQ(focused(), &dialog.control<QLineEdit>("NameField")) << "no unit to pick: the name first";
        EXPECT_FALSE(dialog.control<QPushButton>("ChangeBtn").isEnabled()) << "nothing to change yet";
        EXPECT_FALSE(dialog.control<QPushButton>("DeleteBtn").isEnabled()) << "nothing to delete yet";
        dialog.define("Paces", "30", "Inches");
        // Alt+Y puts the focus on the list, which is the first stop of the Tab order.
        key(Qt::Key_Y, Qt::AltModifier);
        QDialog& window = *static_cast<QDialog*>(focused()->window());
        std::vector<QWidget*> reached;
        // The walk stops when Tab comes back to a widget already reached, or after 20 presses if
        // the cycle never closes.
        for (int n = 0; n < 20 && std::find(reached.begin(), reached.end(), focused()) == reached.end(); ++n) {
            reached.push_back(focused());
            key(Qt::Key_Tab);
        }
        QStringList names;
        for (QWidget* control : reached) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
            EXPECT_FALSE(control->toolTip().isEmpty()) << control->accessibleName().toStdString();
            names << control->accessibleName();
        }
        EXPECT_EQ(names,
                  (QStringList{"Your units", "Name", "US name", "Symbol", "Amount", "Of unit", "Add", "Change",
                               "Delete", "Close"}));
        QStringList accelerators;
        // Only labels with a buddy add an accelerator, and only buttons whose text contains '&'
        // add one.
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->buddy())
                accelerators << QKeySequence::mnemonic(label->text()).toString();
        for (const QPushButton* button : window.findChildren<QPushButton*>())
            if (!button->text().isEmpty() && button->text().contains('&'))
                accelerators << button->shortcut().toString();
        EXPECT_EQ(accelerators.size(), 9);
        // removeDuplicates returns how many entries it dropped, so 0 means that no two
        // accelerators are the same.
        EXPECT_EQ(accelerators.removeDuplicates(), 0) << accelerators.join(' ').toStdString();
    });
}

TEST_F(OwnUnitsTest, ADamagedFileIsToldOnceAndTheRestIsUsed)
{
    // Unit 1 is valid. Unit 2 has an amount that cannot be read, and a line of stray bytes follows
    // it.
    writeWhole(unitsPath(),
               "[Unit 1]\nCategory=eucDistance\nName=Paces\nAmount=30\nDefined By=edtInches\n"
               "[Unit 2]\nCategory=eucDistance\nName=Bricks\nAmount=zero\nDefined By=edtInches\n"
               "\x01\x02 stray bytes\n");
    start();
    // A single box reports the damage and names the bad section. The valid unit is still loaded.
    ASSERT_EQ(shownBoxes().size(), 1U);
    EXPECT_NE(shownBoxes()[0].text.indexOf("[Unit 2]"), -1) << shownBoxes()[0].text.toStdString();
    pick(DistanceTab, "Paces (own unit)", "Inches");
    typeFrom("2");
    // 2 paces of 30 inches each give 60 inches.
    EXPECT_EQ(to().AsString(), "60.0000");
    EXPECT_FALSE(listed(fromList()).contains("Bricks (own unit)"));
}

// With the USA's unit names, the lists, the chain and the dialog show the US name; the
// fields keep both, and a defining unit written in another case is still the one meant.
TEST_F(OwnUnitsTest, TheUSNameWithTheUSUnitNames)
{
    // These settings are written before start so that they are read when the form starts.
    writeSettings("[Defaults]\nLanguage=1\n");
    writeWhole(unitsPath(),
               "[Unit 1]\nCategory=eucDistance\nName=Paces\nUS Name=Paces (US)\nSymbol=pc\n"
               "Amount=30\nDefined By=EDTinches\n");
    start();
    pick(DistanceTab, "Paces (US) (own unit)", "Meters");
    typeFrom("1");
    EXPECT_EQ(line("ChainLine"), "Paces (US) → Meters: × 30 × 0.0254");
    withDialog([](OwnUnitsDialog& dialog) {
        EXPECT_EQ(dialog.listed(), QStringList{"Paces (US) (pc) = 30 Inches"});
        // The name field keeps the plain name, while the list and the chain show the US name.
        EXPECT_EQ(dialog.control<QLineEdit>("NameField").text(), "Paces");
        EXPECT_EQ(dialog.control<QLineEdit>("USNameField").text(), "Paces (US)");
        EXPECT_EQ(dialog.control<QComboBox>("DefinedByField").currentText(), "Inches") << "as the file spells it";
    });
}

// A units file that cannot be written: the change is told as not made, and the lists and the
// units stay as they were.
TEST_F(OwnUnitsTest, AFailedSaveChangesNothing)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    // A directory at the file's path makes any write to it fail.
    std::filesystem::create_directory(unitsPath());
    withDialog([this](OwnUnitsDialog& dialog) {
        dialog.define("Paces", "30", "Inches");
        // The refusal names the path and says that nothing changed.
        EXPECT_EQ(dialog.status(), "Unable to write to " + unitsPath() + ": the units are as they were.");
        EXPECT_TRUE(dialog.listed().isEmpty());
    });
    EXPECT_TRUE(m_data->OwnUnits().Units().empty());
    EXPECT_FALSE(listed(fromList()).contains("Paces (own unit)"));
    // The failed save neither removed nor replaced the directory.
    EXPECT_TRUE(std::filesystem::is_directory(unitsPath()));
}

}  // namespace
}  // namespace pelbrook
