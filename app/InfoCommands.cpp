// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/InfoCommands.h"

#include "ui/QelkitMessages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#ifndef PELBROOK_TEXTS_FROM_BINDIR
#error "PELBROOK_TEXTS_FROM_BINDIR names the installed texts' folder relative to the program's"
#endif

namespace pelbrook {

namespace {

// The default opener: true only when the desktop service reports that a handler for the URL was
// started.
bool openWithDesktop(const QUrl& document)
{
    return QDesktopServices::openUrl(document);
}

DocumentOpener& currentOpener()
{
    // A function-local static, created on first use, gives the whole process one opener that
    // SetDocumentOpener replaces and OpenShippedText calls.
    static DocumentOpener opener = openWithDesktop;
    return opener;
}

}  // namespace

DocumentOpener SetDocumentOpener(DocumentOpener opener)
{
    // The current opener is moved out first so that it can be handed back, letting a caller
    // restore it later.
    DocumentOpener previous = std::move(currentOpener());
    // An empty opener falls back to the desktop one, so the stored opener is never empty when
    // OpenShippedText calls it.
    currentOpener() = opener ? std::move(opener) : DocumentOpener(openWithDesktop);
    return previous;
}

QStringList ShippedTextCandidates(const QString& exePath, const QString& fileName)
{
    // The macro's relative path is appended directly after exePath, whose trailing separator is
    // therefore needed; cleanPath then folds any ".." segments and doubled separators into a plain
    // path.
    const QString installed = exePath + QStringLiteral(PELBROOK_TEXTS_FROM_BINDIR) + QLatin1Char('/') + fileName;
    return {QDir::cleanPath(exePath + fileName), QDir::cleanPath(installed)};
}

QString FindShippedText(const QString& exePath, const QString& fileName)
{
    // The first candidate that is an existing regular file wins, so a copy beside the program
    // shadows the installed one.
    for (const QString& candidate : ShippedTextCandidates(exePath, fileName))
        if (QFileInfo(candidate).isFile())
            return candidate;
    return {};
}

void OpenShippedText(const QString& exePath, const QString& fileName)
{
    const QString found = FindShippedText(exePath, fileName);
    if (found.isEmpty()) {
        showMessageBox(TQelMessageKind::mkWarning,
                       fileName + QStringLiteral(" was not found. Looked at:\n")
                           + ShippedTextCandidates(exePath, fileName).join(QLatin1Char('\n')));
        return;
    }
    // The opener's false result, meaning no viewer was started, is reported rather than ignored.
    if (!currentOpener()(QUrl::fromLocalFile(found)))
        showMessageBox(TQelMessageKind::mkWarning, QStringLiteral("No viewer could open ") + found + QLatin1Char('.'));
}

void ShowLastError(const QString& lastError)
{
    // An empty string means there is no error to report.
    showMessageBox(TQelMessageKind::mkInformation,
                   lastError.isEmpty() ? QStringLiteral("No Error currently")
                                       : QStringLiteral("Last Error: ") + lastError);
}

}  // namespace pelbrook
