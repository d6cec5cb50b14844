// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "conversion/QelkitConvertors.h"

#include <QListWidget>

#include <vector>

namespace pelbrook {

// A list of unit names, each with its unit code. Read-only: typed characters are refused
// with a beep; the mouse and the arrow keys still change the selection. Assistive tools see
// a list of named units, the one picked selected; neither its state nor an event calls a
// unit focused while the list has no keyboard focus (the program picks units for it too).
class TUnitListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TUnitListBox(QWidget* parent = nullptr);

    // Replaces the items and selects the first, without notifying.
    void SetUnits(const std::vector<TQelUnitListEntry>& units);
    int SelectedCode() const;
    // Selects the unit of this code and scrolls it into view; false when no item has it.
    bool SelectCode(int code);
    QString SelectedName() const;

    bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
    void SetTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace pelbrook
