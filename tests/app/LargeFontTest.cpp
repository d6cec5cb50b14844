// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The main window at twice the font resolution without screen scaling, as a low-vision user
// sets large fonts; a program of its own, since the resolution is fixed when Qt starts.
#include "app/OwnUnitsForm.h"
#include "tests/app/MainFormFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QtGlobal>

namespace pelbrook {
namespace {

const bool largeFonts = [] {
    qputenv("QT_FONT_DPI", "192");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return true;
}();

using LargeFontTest = MainFormTest;

// What of a dialog's control is cut off: it lies outside the dialog, or has less room than
// its text asks for. Empty when nothing is.
QString clipped(const QWidget& control)
{
    const QString name = QString::fromLatin1(control.metaObject()->className()) + u' ' + control.accessibleName();
    if (!control.parentWidget()->rect().contains(control.geometry()))
        return name + QStringLiteral(" lies outside the dialog");
    const bool sizedByText = qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QLineEdit*>(&control)
        || qobject_cast<const QComboBox*>(&control);
    if (sizedByText && control.height() < control.sizeHint().height())
        return name + QStringLiteral(" is too low");
    if (qobject_cast<const QAbstractButton*>(&control) && control.width() < control.sizeHint().width())
        return name + QStringLiteral(" is too narrow");
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label && label->height() < std::max(label->heightForWidth(label->width()), label->minimumSizeHint().height()))
        return name + QStringLiteral(" is too low for its text");
    return {};
}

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

// The dialog of the user's own units is sized by its layout: at large fonts each caption,
// field and button gets at least the room its text asks for, inside the dialog, also with a
// refusal told on its line.
TEST_F(LargeFontTest, TheOwnUnitsDialogClipsNothing)
{
    start();
    TOwnUnitsForm dialog(m_form.get(), TQelUnitCategory::eucDistance, m_data->OwnUnits(), [](OwnUnitSet, int) {});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto clipsNothing = [&](const char* state) {
        QCoreApplication::processEvents();
        for (const QWidget* control : dialog.findChildren<QWidget*>()) {
            if (control->isVisible() && control->parentWidget() == &dialog) {
                EXPECT_EQ(clipped(*control).toStdString(), "") << state;
            }
        }
    };
    clipsNothing("empty");
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);  // no name: refused on the dialog's line
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.findChild<QLabel*>("OwnUnitsStatus")->text().isEmpty(); }));
    clipsNothing("with a refusal");
}

}  // namespace
}  // namespace pelbrook
