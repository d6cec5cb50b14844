// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The main window at twice the font resolution without screen scaling, as a low-vision user
// sets large fonts; a program of its own, since the resolution is fixed when Qt starts.
#include "tests/app/MainFormFixture.h"

#include <QtGlobal>

namespace pelbrook {
namespace {

const bool largeFonts = [] {
    qputenv("QT_FONT_DPI", "192");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return true;
}();

using LargeFontTest = MainFormTest;

// From, To, Decimals, the figures choice and the unit count keep their places apart and the three fields one
// height, at the window's first size and when the window is widened.
TEST_F(LargeFontTest, TheFieldRowNeitherOverlapsNorMixesHeights)
{
    ASSERT_TRUE(largeFonts);
    start();
    ASSERT_GE(m_form->logicalDpiY(), 190) << "the font resolution did not take";
    const QWidget* row[] = {&from(), &to(), &decimals(), &control<QWidget>("FiguresChoice"),
                            &control<QWidget>("NoUnitsLbl")};
    for (const int extra : {0, 400}) {
        m_form->resize(m_form->width() + extra, m_form->height());
        QCoreApplication::processEvents();
        EXPECT_LE(row[std::size(row) - 1]->geometry().right(), row[0]->parentWidget()->width())
            << "the unit total is cut off, widened by " << extra;
        EXPECT_EQ(from().height(), to().height()) << "widened by " << extra;
        EXPECT_EQ(decimals().height(), to().height()) << "widened by " << extra;
        for (std::size_t i = 0; i < std::size(row); ++i)
            for (std::size_t j = i + 1; j < std::size(row); ++j)
                EXPECT_FALSE(row[i]->geometry().intersects(row[j]->geometry()))
                    << row[i]->objectName().toStdString() << " meets " << row[j]->objectName().toStdString()
                    << ", widened by " << extra;
    }
}

}  // namespace
}  // namespace pelbrook
