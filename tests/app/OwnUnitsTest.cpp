// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The user's own units in the window: defined, used, changed and deleted by keys alone.
#include "app/FavouritesMenu.h"
#include "app/OwnUnitsForm.h"
#include "app/UnitFinder.h"
#include "tests/app/MainFormFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Texts in failure messages as text rather than as UTF-16 code units.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace pelbrook {
namespace {

QWidget* focused()
{
    return QApplication::focusWidget();
}

void key(int key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
}

// The dialog as its user meets it: each control reached by its accelerator.
class OwnUnitsDialog {
public:
    explicit OwnUnitsDialog(QDialog& dialog) : m_dialog(dialog) {}

    template <class T>
    T& control(const char* name)
    {
        T* found = m_dialog.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    QListWidget& list() { return control<QListWidget>("OwnUnitsList"); }
    QString status() { return control<QLabel>("OwnUnitsStatus").text(); }
    QStringList listed()
    {
        QStringList items;
        for (int row = 0; row < list().count(); ++row)
            items << list().item(row)->text();
        return items;
    }

    // Alt+letter, then the text typed over what the field held.
    void type(Qt::Key accelerator, const QString& text)
    {
        key(accelerator, Qt::AltModifier);
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), text);
    }
    // Alt+O, then the unit's name typed into the list of units, which picks it.
    void chooseUnit(const QString& name)
    {
        key(Qt::Key_O, Qt::AltModifier);
        QTest::keyClicks(focused(), name);
    }
    // Alt+letter of a button, which clicks it once its press is drawn.
    void press(Qt::Key accelerator, const char* button)
    {
        key(accelerator, Qt::AltModifier);
        QPushButton& pressed = control<QPushButton>(button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pressed.isDown(); }));
    }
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
    std::string unitsPath() const { return (m_folder.path() / "Pelbrook" / "tester-units.cfg").string(); }
    TUnitFinder& finder() { return control<TUnitFinder>("FindField"); }

    // Opens the dialog by `open` (Alt+M unless told) and runs `user` on it inside its loop.
    // The accelerator clicks the button once its press is drawn, so the dialog comes later.
    void withDialog(const std::function<void(OwnUnitsDialog&)>& user,
                    const std::function<void()>& open = [] { key(Qt::Key_M, Qt::AltModifier); })
    {
        bool ran = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            watch.stop();
            ASSERT_TRUE(QTest::qWaitFor([&] { return focused() && focused()->window() == dialog; }));
            ran = true;
            OwnUnitsDialog units(*dialog);
            user(units);
            if (dialog->isVisible())
                key(Qt::Key_Escape);
            EXPECT_FALSE(dialog->isVisible()) << "Escape closes it";
        });
        watch.start(10);
        open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran && !QApplication::activeModalWidget(); }));
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }

    void find(const QString& text)
    {
        key(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(focused(), text);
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
        dialog.define("Paces", "30", "Inches");
        EXPECT_EQ(dialog.status(), "Added Paces.");
        EXPECT_EQ(dialog.listed(), QStringList{"Paces = 30 Inches"});
    });
    EXPECT_TRUE(listed(fromList()).contains("Paces (own unit)"));
    EXPECT_TRUE(listed(toList()).contains("Paces (own unit)"));
    EXPECT_NE(readWhole(unitsPath()).find("Name=Paces\n"), std::string::npos) << "saved at once";

    find("pace");
    EXPECT_EQ(finder().Results().item(0)->text(), "Paces (own unit)  (Distance)");
    key(Qt::Key_Return);
    EXPECT_EQ(fromList().SelectedName(), "Paces");
    typeFrom("2");
    EXPECT_EQ(to().AsString(), "1.5240");
    EXPECT_EQ(line("ChainLine"), "Paces → Metres: × 30 × 0.0254");
    key(Qt::Key_F4);
    ASSERT_GE(tableRow("Paces (own unit)"), 0);
    EXPECT_EQ(table().item(tableRow("Paces (own unit)"), 1)->text(), "2.00000");
    EXPECT_EQ(table().item(tableRow("Inches"), 1)->text(), "60.0000");
    key(Qt::Key_F4);

    withDialog([](OwnUnitsDialog& dialog) {
        EXPECT_EQ(dialog.list().currentRow(), 0) << "the unit is picked";
        EXPECT_EQ(dialog.control<QLineEdit>("AmountField").text(), "30");
        EXPECT_EQ(dialog.control<QComboBox>("DefinedByField").currentText(), "Inches");
        dialog.type(Qt::Key_M, "31");
        dialog.press(Qt::Key_C, "ChangeBtn");
        EXPECT_EQ(dialog.status(), "Changed Paces.");
    });
    EXPECT_EQ(fromList().SelectedName(), "Paces") << "the unit picked stays";
    EXPECT_EQ(to().AsString(), "1.5748") << "converts by its new amount";
    EXPECT_EQ(line("ChainLine"), "Paces → Metres: × 31 × 0.0254");

    // Pinned and in the history, the unit goes from both when it is deleted.
    key(Qt::Key_D, Qt::ControlModifier);
    key(Qt::Key_R, Qt::ControlModifier);  // swap: the conversion enters the history
    ASSERT_EQ(m_data->History().entries.size(), 1U);
    withDialog([](OwnUnitsDialog& dialog) {
        dialog.press(Qt::Key_D, "DeleteBtn");
        EXPECT_EQ(dialog.status(), "Deleted Paces.");
        EXPECT_TRUE(dialog.listed().isEmpty());
    });
    EXPECT_FALSE(listed(fromList()).contains("Paces (own unit)"));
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
    clickUnit(fromList(), "Bricks (own unit)");
    typeFrom("4");
    key(Qt::Key_D, Qt::ControlModifier);
    key(Qt::Key_R, Qt::ControlModifier);
    withDialog([](OwnUnitsDialog& dialog) {
        key(Qt::Key_Home);  // in the list, which has the focus: the first unit
        ASSERT_EQ(dialog.list().currentRow(), 0);
        dialog.press(Qt::Key_D, "DeleteBtn");
        EXPECT_EQ(dialog.listed(), QStringList{"Bricks = 9 Inches"});
    });
    EXPECT_EQ(toList().SelectedName(), "Bricks");
    EXPECT_EQ(to().AsString(), "17.4978") << "4 metres in bricks";
    ASSERT_EQ(m_data->Favourites().pairs.size(), 1U);
    EXPECT_EQ(FavouriteCaption(m_data->Favourites().pairs[0]).value_or(""), "Distance (Length): Bricks → Metres");
    ASSERT_EQ(m_data->History().entries.size(), 1U);
    EXPECT_EQ(m_data->History().entries[0].from, toList().SelectedCode()) << "the entry still names Bricks";
    key(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(fromList().SelectedName(), "Bricks");
}

}  // namespace
}  // namespace pelbrook
