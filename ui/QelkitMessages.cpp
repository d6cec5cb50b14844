// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitMessages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

namespace pelbrook {

namespace {

// Default presenter: a modal QMessageBox with one OK button, parented to the active window, which
// is null when no window is active.
void showModalBox(TQelMessageKind kind, const QString& title, const QString& text)
{
    // The default arrow while the box is open, whatever cursor the program shows.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The guard restores the cursor whenever the function leaves, also when an exception passes
    // through exec().
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Indexed by the kind's numeric value, so the rows must stay in the order of mkError,
    // mkWarning, mkInformation.
    static const struct {
        QMessageBox::Icon icon;
        const char* name;
    } kinds[] = {
        {QMessageBox::Critical, "Error"}, {QMessageBox::Warning, "Warning"}, {QMessageBox::Information, "Information"}};
    const auto& shown = kinds[static_cast<int>(kind)];
    QMessageBox box(shown.icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    // The icon says what kind of message it is; a screen reader names it so.
    const auto labels = box.findChildren<QLabel*>();
    // Every child label whose text is empty gets the kind's name as its accessible name.
    for (QLabel* label : labels)
        if (label->text().isEmpty())
            label->setAccessibleName(QLatin1String(shown.name));
    box.exec();
}

MessageBoxPresenter& presenter()
{
    // Created on first use, with the modal box as the presenter until setMessageBoxPresenter
    // replaces it.
    static MessageBoxPresenter current = showModalBox;
    return current;
}

}  // namespace

void showMessageBox(TQelMessageKind kind, const QString& text)
{
    presenter()(kind, ApplicationTitle, text);
}

void showMessageBoxLater(TQelMessageKind kind, const QString& text)
{
    // A zero-delay single shot on the application object runs once control is back in the event
    // loop; kind and text are captured by value, so the caller's string may go away.
    QTimer::singleShot(0, QCoreApplication::instance(), [kind, text] { showMessageBox(kind, text); });
}

MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter replacement)
{
    // An empty function is never stored, so presenter() can always be called.
    if (!replacement)
        replacement = showModalBox;
    return std::exchange(presenter(), std::move(replacement));
}

QString errorBoxText(const QString& message)
{
    // Compares UTF-16 code units: "Disk full" and "Value 5" get a full stop, while "Done.",
    // "Failed!" ('!' is below '.') and an empty message stay as they are.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const std::exception& error)
{
    showMessageBoxLater(TQelMessageKind::mkError, errorBoxText(QString::fromStdString(error.what())));
}

void showErrorBoxNow(const std::exception& error)
{
    showMessageBox(TQelMessageKind::mkError, errorBoxText(QString::fromStdString(error.what())));
}

}  // namespace pelbrook
