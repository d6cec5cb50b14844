// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

namespace pelbrook {

namespace {

void showModalBox(TQelMessageKind kind, const QString& title, const QString& text)
{
    // The default arrow while the box is open, whatever cursor the program shows.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QWidget* parent = QApplication::activeWindow();
    switch (kind) {
    case TQelMessageKind::mkError:
        QMessageBox::critical(parent, title, text);
        break;
    case TQelMessageKind::mkWarning:
        QMessageBox::warning(parent, title, text);
        break;
    case TQelMessageKind::mkInformation:
        QMessageBox::information(parent, title, text);
        break;
    }
}

MessageBoxPresenter& presenter()
{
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
    QTimer::singleShot(0, QCoreApplication::instance(), [kind, text] { showMessageBox(kind, text); });
}

MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter replacement)
{
    if (!replacement)
        replacement = showModalBox;
    return std::exchange(presenter(), std::move(replacement));
}

QString errorBoxText(const QString& message)
{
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
