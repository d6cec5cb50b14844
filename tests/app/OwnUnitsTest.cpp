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
#include <iostream>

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
    withDialog([this](OwnUnitsDialog& dialog) {
        EXPECT_TRUE(dialog.listed().isEmpty());
        dialog.define("Smoots", "67", "Inches");
        for (const auto& box : m_boxes) std::cerr << "BOX " << box.text.toStdString() << "\n";
        std::cerr << "SET " << m_data->OwnUnits().Units().size() << "\n";
        try { OwnUnitSet t; OwnUnit u; u.category = TQelUnitCategory::eucDistance; u.name="Smoots"; u.amount="67"; u.definedBy="edtInches"; t.Add(u); std::cerr << "direct ok\n"; OwnUnitSet t2 = m_data->OwnUnits(); t2.Add(u); std::cerr << "copy ok\n";} catch (const std::exception& e) { std::cerr << "direct " << e.what() << "\n"; }
        EXPECT_EQ(dialog.status(), "Added Smoots.");
        EXPECT_EQ(dialog.listed(), QStringList{"Smoots = 67 Inches"});
    });
    EXPECT_TRUE(listed(fromList()).contains("Smoots (own unit)"));
    EXPECT_TRUE(listed(toList()).contains("Smoots (own unit)"));
    EXPECT_NE(readWhole(unitsPath()).find("Name=Smoots\n"), std::string::npos) << "saved at once";

    find("smoot");
    EXPECT_EQ(finder().Results().item(0)->text(), "Smoots (own unit)  (Distance (Length))");
    key(Qt::Key_Return);
    EXPECT_EQ(fromList().SelectedName(), "Smoots");
    typeFrom("2");
    EXPECT_EQ(to().AsString(), "3.4036");
    EXPECT_EQ(line("ChainLine"), "Smoots → Metres: × 67 × 0.0254");
    key(Qt::Key_F4);
    ASSERT_GE(tableRow("Smoots (own unit)"), 0);
    EXPECT_EQ(table().item(tableRow("Smoots (own unit)"), 1)->text(), "2.00000");
    EXPECT_EQ(table().item(tableRow("Inches"), 1)->text(), "134.000");
    key(Qt::Key_F4);

    withDialog([](OwnUnitsDialog& dialog) {
        EXPECT_EQ(dialog.list().currentRow(), 0) << "the unit is picked";
        EXPECT_EQ(dialog.control<QLineEdit>("AmountField").text(), "67");
        EXPECT_EQ(dialog.control<QComboBox>("DefinedByField").currentText(), "Inches");
        dialog.type(Qt::Key_M, "68");
        dialog.press(Qt::Key_C, "ChangeBtn");
        EXPECT_EQ(dialog.status(), "Changed Smoots.");
    });
    EXPECT_EQ(fromList().SelectedName(), "Smoots") << "the unit picked stays";
    EXPECT_EQ(to().AsString(), "3.4544") << "converts by its new amount";
    EXPECT_EQ(line("ChainLine"), "Smoots → Metres: × 68 × 0.0254");

    // Pinned and in the history, the unit goes from both when it is deleted.
    key(Qt::Key_D, Qt::ControlModifier);
    key(Qt::Key_R, Qt::ControlModifier);  // swap: the conversion enters the history
    ASSERT_EQ(m_data->History().entries.size(), 1U);
    withDialog([](OwnUnitsDialog& dialog) {
        dialog.press(Qt::Key_D, "DeleteBtn");
        EXPECT_EQ(dialog.status(), "Deleted Smoots.");
        EXPECT_TRUE(dialog.listed().isEmpty());
    });
    EXPECT_FALSE(listed(fromList()).contains("Smoots (own unit)"));
    EXPECT_EQ(toList().SelectedName(), "Metres") << "the base unit takes the deleted unit's place";
    EXPECT_EQ(fromList().SelectedName(), "Metres");
    EXPECT_TRUE(m_data->Favourites().pairs.empty());
    EXPECT_TRUE(m_data->History().entries.empty());
    EXPECT_EQ(readWhole(unitsPath()).find("Smoots"), std::string::npos);
}

TEST_F(OwnUnitsTest, ADeletedUnitsNeighboursKeepTheirPlacesInListsFavouritesAndHistory)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    withDialog([](OwnUnitsDialog& dialog) {
        dialog.define("Smoots", "67", "Inches");
        dialog.define("Spans", "9", "Inches");
        EXPECT_EQ(dialog.listed(), (QStringList{"Smoots = 67 Inches", "Spans = 9 Inches"}));
    });
    clickUnit(fromList(), "Spans (own unit)");
    typeFrom("4");
    key(Qt::Key_D, Qt::ControlModifier);
    key(Qt::Key_R, Qt::ControlModifier);
    withDialog([](OwnUnitsDialog& dialog) {
        key(Qt::Key_Home);  // in the list, which has the focus: the first unit
        ASSERT_EQ(dialog.list().currentRow(), 0);
        dialog.press(Qt::Key_D, "DeleteBtn");
        EXPECT_EQ(dialog.listed(), QStringList{"Spans = 9 Inches"});
    });
    EXPECT_EQ(toList().SelectedName(), "Spans");
    EXPECT_EQ(to().AsString(), "4.0000");
    ASSERT_EQ(m_data->Favourites().pairs.size(), 1U);
    EXPECT_EQ(FavouriteCaption(m_data->Favourites().pairs[0]).value_or(""), "Distance (Length): Spans → Metres");
    ASSERT_EQ(m_data->History().entries.size(), 1U);
    EXPECT_EQ(m_data->History().entries[0].from, toList().SelectedCode()) << "the entry still names Spans";
    key(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(fromList().SelectedName(), "Spans");
}

}  // namespace
}  // namespace pelbrook
