// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace pelbrook {

// Hands a document to the desktop's viewer; true when one was started.
using DocumentOpener = std::function<bool(const QUrl& document)>;

// Replaces the opener and gives back the previous one; an empty opener restores the
// desktop's (QDesktopServices). Tests record the documents instead of launching viewers.
DocumentOpener SetDocumentOpener(DocumentOpener opener);

// Where a text file shipped with the program is looked for, in order: beside the program
// (the build tree), then the installed data folder. `exePath` ends in a separator.
QStringList ShippedTextCandidates(const QString& exePath, const QString& fileName);

// The first of the candidates that exists; empty when none does.
QString FindShippedText(const QString& exePath, const QString& fileName);

// Opens a shipped text file with the desktop's viewer. A file found nowhere, or one no
// viewer would open, is said in a box naming the paths, rather than passed over in silence.
void OpenShippedText(const QString& exePath, const QString& fileName);

// The popup calculator's last error in an information box ("No Error currently" when
// there is none); the box shows the arrow cursor and gives the previous one back.
void ShowLastError(const QString& lastError);

}  // namespace pelbrook
