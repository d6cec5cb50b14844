// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ConvDataModule.h"
#include "app/MainForm.h"
#include "app/ShutdownSignals.h"
#include "app/WindowPlacementQt.h"
#include "settings/ConfigLocation.h"
#include "ui/QelkitMessages.h"
#include "ui/QelkitNumberText.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QSessionManager>

// Start-up in order: the application and its title, the data module (which fixes the
// settings file's place), the main window (which reads and applies the settings), then the
// window shown where it was left. Every normal end closes the window, which saves once.
int main(int argc, char** argv)
{
    using namespace pelbrook;
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral(PELBROOK_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pelbrook.svg")));
    UseLocaleSeparators(QLocale::system());

    TConvDataModule data(QApplication::applicationDirPath().toStdString(), UserConfigBase(), LoginName());
    TMainForm form(data);
    const auto end = [&form] { form.FormDestroy(); };
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form, [end](QSessionManager&) { end(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &form, end);
    TShutdownSignals shutdownSignals([&form] { form.EndUnattended(); });
    ShowWithPlacement(form, ReadPlacementText(data.RegCtrl()));
    return QApplication::exec();
}
