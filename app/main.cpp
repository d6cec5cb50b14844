// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ConvDataModule.h"
#include "app/MainForm.h"
#include "app/ShutdownSignals.h"
#include "app/StartOptions.h"
#include "app/WindowPlacementQt.h"
#include "settings/ConfigLocation.h"
#include "ui/QelkitMessages.h"
#include "ui/QelkitNumberText.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

QtMessageHandler qtHandler = nullptr;

void write(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Qt ends the process when it cannot open the display it was given; say what to do instead
// of its advice to reinstall, and end with status 1 rather than an abort.
void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    write(stderr, pelbrook::NoDisplayText);
    std::_Exit(1);
}

// --help and --version print and end; without a display the program says so and ends with 1.
// Returns the exit status, or nothing when the window is to open.
std::optional<int> answerWithoutWindow(int argc, char** argv)
{
    using namespace pelbrook;
    switch (ReadStartRequest({argv, static_cast<std::size_t>(argc)})) {
    case StartRequest::Help:
        write(stdout, StartHelpText);
        return 0;
    case StartRequest::Version:
        write(stdout, StartVersionText());
        return 0;
    case StartRequest::Window:
        break;
    }
    if (NoDisplayNamed()) {
        write(stderr, NoDisplayText);
        return 1;
    }
    return std::nullopt;
}

}  // namespace

// Start-up in order: the application and its title, the data module (which fixes the
// settings file's place), the main window (which reads and applies the settings), then the
// window shown where it was left. Every normal end closes the window, which saves once.
int main(int argc, char** argv)
{
    using namespace pelbrook;
    if (const std::optional<int> status = answerWithoutWindow(argc, argv))
        return *status;
    qtHandler = qInstallMessageHandler(endWithoutDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    // The class of the window's WM_CLASS, which the desktop entry's StartupWMClass names. No
    // display name: the platform would append it to every window title.
    QApplication::setApplicationName(QStringLiteral(PELBROOK_WM_CLASS));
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
