// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "conversion/QelkitConvertors.h"

#include <QListWidget>

#include <vector>

namespace pelbrook {

// The unit's name of the name set loaded now, as the lists show it: a unit of the user's
// own carries a mark that screen readers read too.
QString ListedUnitName(TQelUnitCategory category, int code);
// Puts the units in the order of their names, as a reader looks them up.
void SortByName(std::vector<TQelUnitListEntry>& units);

// A list of unit names, each with its unit code. Read-only: typed characters are refused
// with a beep; the mouse and the arrow keys still change the selection. Assistive tools see
// a list of named units, the one picked selected; neither its state nor an event calls a
// unit focused while the list has no keyboard focus (the program picks units for it too).
class TUnitListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TUnitListBox(QWidget* parent = nullptr);

    // Replaces the items with the category's units, named as ListedUnitName names them, and
    // selects the first, without notifying.
    void SetUnits(TQelUnitCategory category, const std::vector<TQelUnitListEntry>& units);
    int SelectedCode() const;
    // Selects the unit of this code and scrolls it into view; false when no item has it.
    bool SelectCode(int code);
    // The selected unit's name without the mark of an own unit.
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
