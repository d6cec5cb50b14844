// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ConvDataModule.h"
#include "app/MainForm.h"
#include "app/ShutdownSignals.h"
#include "app/WindowPlacementQt.h"
#include "numtext/QelkitConvert.h"
#include "settings/ConfigLocation.h"
#include "ui/QelkitMessages.h"

#include <QApplication>
#include <QLocale>
#include <QSessionManager>

namespace {

// A separator that is not one ASCII character becomes a blank.
char asciiSeparator(const QString& separator)
{
    return separator.size() == 1 && separator.at(0).unicode() < 0x80 ? static_cast<char>(separator.at(0).unicode())
                                                                     : ' ';
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace pelbrook;
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationDisplayName(ApplicationTitle);
    const QLocale locale = QLocale::system();
    SetThousandSeparator(asciiSeparator(locale.groupSeparator()));
    SetDecimalSeparator(asciiSeparator(locale.decimalPoint()));

    TConvDataModule data(QApplication::applicationDirPath().toStdString(), UserConfigBase(), LoginName());
    TMainForm form(data);
    const auto end = [&form] { form.FormDestroy(); };
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form, [end](QSessionManager&) { end(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &form, end);
    TShutdownSignals shutdownSignals([&form] { form.close(); });
    ShowWithPlacement(form, ReadPlacementText(data.RegCtrl()));
    return QApplication::exec();
}
