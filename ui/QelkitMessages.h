// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace pelbrook {

inline const QString ApplicationTitle = QStringLiteral("Pelbrook - Unit Conversion Utility");

enum class TQelMessageKind : std::uint8_t { mkError, mkWarning, mkInformation };

// Every message and error box of the library goes through one function, so tests can
// watch what would be shown instead of blocking on a modal box.
using MessageBoxPresenter = std::function<void(TQelMessageKind kind, const QString& title, const QString& text)>;

// Shows a modal box with an OK button under the application title.
void showMessageBox(TQelMessageKind kind, const QString& text);

// Shows the box once the event being handled is over, so that no modal loop runs inside a
// focus change, a key press or a paint.
void showMessageBoxLater(TQelMessageKind kind, const QString& text);

// Replaces the presenter and gives back the previous one; an empty presenter restores QMessageBox.
MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter presenter);

// The text of the error box for an exception message: a full stop is added after a
// message whose last character sorts after ".".
QString errorBoxText(const QString& message);

// The error box the application shows for an error that left an event handler; it shows
// once the event being handled is over.
void showErrorBox(const std::exception& error);

// The same box at once, for work that runs outside any event, such as saving at shutdown
// when no event loop is left to show a later box.
void showErrorBoxNow(const std::exception& error);

// Runs an event handler's work so that no exception reaches Qt's event loop: a failure is
// shown in the error box and the program goes on. Gives true on success. Every event of
// the library that runs a program's handler (enter, exit, change, key, mouse, convert,
// null, sign change) runs it through here.
template <typename Work>
bool runGuarded(Work&& work, void (*show)(const std::exception&) = showErrorBox)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        show(error);
    } catch (...) {
        show(std::runtime_error("Unknown error"));
    }
    return false;
}

}  // namespace pelbrook
