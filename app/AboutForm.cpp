// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/AboutForm.h"

#include "app/ConvDataModule.h"
#include "app/SvgIcon.h"
#include "base/Version.h"
#include "ui/QelkitColor.h"
#include "ui/QelkitLabel.h"
#include "ui/QelkitUrlLabel.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QUrl>

namespace pelbrook {

namespace {

// Used by both the About page and the Credits page.
const QString SiBrochure = QStringLiteral("https://www.bipm.org/en/publications/si-brochure");

// The "v" prefix appears both in the released label and in the window title.
QString version()
{
    return QStringLiteral("v") + QString::fromUtf8(kProgramVersion);
}

// 2026-12-13 reads "13 December 2026".
QString releaseDate()
{
    // The date is read as ISO. The English locale keeps the month name in English whatever the
    // system locale is.
    const QDate date = QDate::fromString(QString::fromUtf8(kReleaseDate), Qt::ISODate);
    return QLocale(QLocale::English).toString(date, QStringLiteral("d MMMM yyyy"));
}

TQelkitLabel* sunkenLabel(QWidget* page, QPoint at, const QString& caption)
{
    // Bold Verdana 10 in the sunken style. The accessible name is taken from the caption given
    // here, which is empty for the two labels FormCreate fills later. That is why FormCreate sets
    // their names again.
    auto* label = new TQelkitLabel(page);
    QFont font(QStringLiteral("Verdana"), 10);
    font.setBold(true);
    label->setFont(font);
    label->SetLabelStyle(TQelLabelStyle::elsSunken);
    label->SetCaption(caption);
    label->move(at);
    label->setAccessibleName(caption);
    return label;
}

// A heading of the Products Used page, in the highlight colour and bold, apart from its links.
void heading(QWidget* page, QPoint at, const QString& caption)
{
    // The label comes from AddInfoLabel; its font is then made bold, and its colour is clHighlight
    // resolved against the label's own palette.
    TQelkitLabel* label = AddInfoLabel(page, at, caption);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setFontColor(toQColor(clHighlight, label->palette()));
}

QString compilerName()
{
    // The version comes from the compiler's predefined macros at build time, so a 13.2.0 compiler
    // gives "GCC 13.2.0".
    return QStringLiteral("GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
}

}  // namespace

// The whole dialog gets bold Verdana 8. Pages are added in the order About, Products, Credits.
// FormCreate must follow buildAboutPage, because it writes through the three label pointers that
// buildAboutPage sets and that start as null.
TAboutForm::TAboutForm(QWidget* parent) : TPagedInfoDialog(parent)
{
    QFont font(QStringLiteral("Verdana"), 8);
    font.setBold(true);
    setFont(font);
    buildAboutPage();
    buildProductsPage();
    buildCreditsPage();
    FormCreate();
}

void TAboutForm::buildAboutPage()
{
    QWidget* page = AddPage(QStringLiteral("About"), QStringLiteral("About"),
                            QStringLiteral("The version, the documents and where the settings are kept."));
    auto* picture = new QLabel(page);
    picture->setGeometry(5, 5, 32, 32);
    picture->setPixmap(SvgIcon(QStringLiteral(":/icons/pelbrook.svg"), QSize(32, 32), devicePixelRatio()).pixmap(32));
    picture->setAccessibleName(QStringLiteral("Pelbrook's icon"));
    sunkenLabel(page, QPoint(54, 5), QStringLiteral("Pelbrook - Freeware Unit Conversion Utility"));
    // These labels are created empty and kept. Their captions are filled in FormCreate.
    m_releasedLbl = sunkenLabel(page, QPoint(54, 25), QString());
    m_copyrightLbl = sunkenLabel(page, QPoint(54, 45), QString());

    AddShippedTextLink(page, QPoint(5, 70), QStringLiteral("Readme: how to use Pelbrook"), QStringLiteral("Readme.txt"),
                       QStringLiteral("Opens Pelbrook's Readme in the text viewer."));
    AddShippedTextLink(page, QPoint(5, 90), QStringLiteral("What's new in this version"),
                       QStringLiteral("whatsnew.txt"), QStringLiteral("Opens the list of changes in the text viewer."));
    AddLink(page, QPoint(5, 110), QStringLiteral("NIST Guide for the Use of the SI (SP 811)"), SiGuideUrl,
            QStringLiteral("Opens NIST Special Publication 811 on the web."));
    AddLink(page, QPoint(5, 150), QStringLiteral("The International System of Units (BIPM)"), SiBrochure,
            QStringLiteral("Opens the SI Brochure of the International Bureau of Weights and Measures on the web."));
    AddInfoLabel(page, QPoint(5, 190), QStringLiteral("Configuration Data is stored at:"));
    // The link is created with no caption or URL; FormCreate fills both from ConvDataModule.
    m_configLbl = AddLink(page, QPoint(5, 210), QString(), QString(),
                          QStringLiteral("Opens the folder of the settings file in the file manager."));
    m_configLbl->setObjectName(QStringLiteral("ConfigLbl"));
}

void TAboutForm::buildProductsPage()
{
    QWidget* page = AddPage(QStringLiteral("Products"), QStringLiteral("Products Used"),
                            QStringLiteral("The libraries and tools Pelbrook is built from."));
    heading(page, QPoint(5, 5), QStringLiteral("Calculator Engine"));
    AddLink(page, QPoint(5, 25), QStringLiteral("Pelbrook's own, on the extended-precision maths of the GNU C Library"),
            QStringLiteral("https://www.gnu.org/software/libc/"),
            QStringLiteral("The calculator computes in 80-bit numbers with the C library's long double functions."));
    heading(page, QPoint(5, 55), QStringLiteral("User Interface"));
    // qVersion() reports the Qt library loaded at run time, which can differ from the Qt headers
    // the program was built with.
    AddLink(page, QPoint(5, 75), QStringLiteral("Qt ") + QString::fromLatin1(qVersion()) + QStringLiteral(" Widgets"),
            QStringLiteral("https://www.qt.io/"), QStringLiteral("The windows, dialogs and fields are Qt widgets."));
    heading(page, QPoint(5, 105), QStringLiteral("Compiled with"));
    AddLink(page, QPoint(5, 125), compilerName(), QStringLiteral("https://gcc.gnu.org/"),
            QStringLiteral("The GNU Compiler Collection compiled this program."));
    AddLink(page, QPoint(5, 145), QStringLiteral("CMake"), QStringLiteral("https://cmake.org/"),
            QStringLiteral("CMake configures the build and the installation."));
    AddLink(page, QPoint(5, 165), QStringLiteral("Ninja"), QStringLiteral("https://ninja-build.org/"),
            QStringLiteral("Ninja runs the build."));
}

void TAboutForm::buildCreditsPage()
{
    QWidget* page = AddPage(QStringLiteral("Credits"), QStringLiteral("Credits"),
                            QStringLiteral("The reference works behind the unit data."));
    TQelkitLabel* intro = AddInfoLabel(page, QPoint(5, 5),
                                       QStringLiteral("The units and their factors can be checked against these "
                                                      "public reference works:"));
    intro->setWordWrap(true);
    // A fixed width of 479 with a matching height wraps the intro over as many lines as it needs.
    intro->resize(479, intro->heightForWidth(479));
    AddLink(page, QPoint(5, 45), QStringLiteral("NIST SP 811: Guide for the Use of the International System of Units"),
            SiGuideUrl, QStringLiteral("Opens NIST Special Publication 811 on the web."));
    AddLink(page, QPoint(5, 65), QStringLiteral("BIPM: The International System of Units (SI Brochure)"), SiBrochure,
            QStringLiteral("Opens the SI Brochure of the International Bureau of Weights and Measures on the web."));
    AddLink(page, QPoint(5, 85), QStringLiteral("GNU Units and its database of units"),
            QStringLiteral("https://www.gnu.org/software/units/"),
            QStringLiteral("Opens the home page of GNU Units on the web."));
    AddInfoLabel(page, QPoint(5, 185),
                 QStringLiteral("The steps of any conversion: pelbrook-convert --chain 1 FROM TO"),
                 QStringLiteral("The command-line converter shows the chain of steps a conversion is computed by."));
}

void TAboutForm::FormCreate()
{
    // The caption joins the version and the formatted release date, for example "v… - released on
    // 13 December 2026".
    m_releasedLbl->SetCaption(version() + QStringLiteral(" - released on ") + releaseDate());
    m_copyrightLbl->SetCaption(QStringLiteral("Free software under the MIT licence"));
    // sunkenLabel named these labels from their empty captions, so their names are refreshed now
    // that the captions exist.
    for (TQelkitLabel* label : {m_releasedLbl, m_copyrightLbl})
        label->setAccessibleName(label->Caption());
    setWindowTitle(QStringLiteral("Info about ") + QStringLiteral("Pelbrook ") + version());
    // A ConvDataModule is made only to ask for the folder. fromStdString reads the std::string as
    // UTF-8. QUrl::fromLocalFile turns the path into a file URL, so the link opens the folder.
    const QString folder = QString::fromStdString(ConvDataModule().ConfigFolder());
    m_configLbl->SetCaption(folder);
    m_configLbl->SetURL(QUrl::fromLocalFile(folder).toString());
    m_configLbl->setAccessibleName(QStringLiteral("Configuration folder ") + folder);
    FitToPages(40, 0);
}

void ShowAboutDialog()
{
    TAboutForm dialog(QApplication::activeWindow());
    dialog.exec();
}

}  // namespace pelbrook
