// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Significant figures beside the decimals, in the To field and the every-unit table, driven by keys.
#include "app/AllUnitsTable.h"
#include "app/FiguresChoice.h"
#include "tests/app/MainFormFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// Tab index that clickTab takes to show the distance units; the unit names clicked below are
// looked up in that category's lists.
constexpr int DistanceTab = 3;

// Adds helpers that drive the figures choice, the spin field and the every-unit table by keys, as
// a user would; each test calls start() before using them.
class FiguresTest : public MainFormTest {
protected:
    TFiguresChoice& choice() { return control<TFiguresChoice>("FiguresChoice"); }
    TAllUnitsTable& table() { return control<TAllUnitsTable>("AllUnitsTable"); }
    // Sends the key to whichever widget has focus at that moment, so it lands where a user's key
    // would; the cast lets callers pass Qt key values as plain ints.
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    // Five admiralty miles in astronomical units: 0.0000 at four decimals.
    void fiveAdmiraltyMilesInAstronomicalUnits()
    {
        // The tab goes first so that both lists hold distance units, and the value is typed last
        // so the conversion runs with both units already chosen.
        clickTab(DistanceTab);
        clickUnit(fromList(), QStringLiteral("Admiralty Miles"));
        clickUnit(toList(), QStringLiteral("Astronomical Units"));
        typeFrom(QStringLiteral("5"));
    }

    // Alt+U clicks the check box, which takes effect once its click is shown.
    void toggleFigures()
    {
        const bool was = choice().isChecked();
        key(Qt::Key_U, Qt::AltModifier);
        // Polls events until the box shows the other state; the assertion ends the test if the
        // click never takes effect.
        ASSERT_TRUE(QTest::qWaitFor([&] { return choice().isChecked() != was; }));
    }

    QString tableValue(const QString& unit)
    {
        const QList<QTableWidgetItem*> found = table().findItems(unit, Qt::MatchExactly);
        // findItems matches the unit's name in any column; exactly one hit gives the text in
        // column 1 of its row, while no hit or several give an empty string, so a missing row
        // fails the comparison instead of reading through a null item.
        return found.size() == 1 ? table().item(found.front()->row(), 1)->text() : QString();
    }
};

TEST_F(FiguresTest, AltUSwitchesTheToFieldToFiguresAndBack)
{
    start();
    fiveAdmiraltyMilesInAstronomicalUnits();
    EXPECT_EQ(to().AsString(), "0.0000");

    toggleFigures();
    EXPECT_TRUE(choice().isChecked());
    EXPECT_EQ(decimals().Value(), 6u) << "the built-in number of figures";
    EXPECT_EQ(to().AsString(), "6.19388E-8");
    EXPECT_EQ(control<TQelkitLabel>("DecimalsLbl").Caption(), "Fi&gures");

    key(Qt::Key_G, Qt::AltModifier);  // the spin field, by its caption
    key(Qt::Key_Up);
    EXPECT_EQ(to().AsString(), "6.193885E-8");
    // Twenty presses from seven figures would reach 27 if nothing stopped them; the count is
    // expected to stay at its cap.
    for (int i = 0; i < 20; ++i)
        key(Qt::Key_Up);
    EXPECT_EQ(decimals().Value(), 19u) << "figures stop at 19";

    toggleFigures();
    EXPECT_FALSE(choice().isChecked());
    EXPECT_EQ(decimals().Value(), 4u) << "the decimals were kept while figures were counted";
    EXPECT_EQ(to().AsString(), "0.0000");
    toggleFigures();
    EXPECT_EQ(decimals().Value(), 19u) << "and the figures while decimals were";
}

TEST_F(FiguresTest, EveryUnitTableShowsFiguresWhileToShowsDecimals)
{
    start();
    fiveAdmiraltyMilesInAstronomicalUnits();
    key(Qt::Key_F4);
    ASSERT_TRUE(table().isVisible());
    EXPECT_EQ(tableValue(QStringLiteral("Astronomical Units")), "6.19388E-8");
    EXPECT_EQ(tableValue(QStringLiteral("Metres")), "9,265.92") << "grouped like the To field";
    EXPECT_EQ(to().AsString(), "0.0000");

    toggleFigures();
    key(Qt::Key_G, Qt::AltModifier);
    // Two presses down from six figures leave four: 6.19388E-8 becomes 6.194E-8 and 9,265.92
    // becomes 9,266.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(tableValue(QStringLiteral("Astronomical Units")), "6.194E-8") << "the table follows the figures";
    EXPECT_EQ(tableValue(QStringLiteral("Metres")), "9,266");
}

TEST_F(FiguresTest, TheChoiceAndBothCountsAreSaved)
{
    writeSettings("[Defaults]\nDecimal Places=2\nSignificant Figures=3\nShow Significant Figures=1\n");
    start();
    EXPECT_TRUE(choice().isChecked());
    EXPECT_EQ(decimals().Value(), 3u);
    fiveAdmiraltyMilesInAstronomicalUnits();
    EXPECT_EQ(to().AsString(), "6.19E-8");
    toggleFigures();
    EXPECT_EQ(decimals().Value(), 2u);
    key(Qt::Key_D, Qt::AltModifier);
    key(Qt::Key_Up);
    m_form->close();
    const std::string saved = readWhole(settingsPath());
    EXPECT_NE(saved.find("Decimal Places=3\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Significant Figures=3\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Show Significant Figures=0\n"), std::string::npos) << saved;
}

}  // namespace
}  // namespace pelbrook
