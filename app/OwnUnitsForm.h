// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "conversion/OwnUnits.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace pelbrook {

// The user's own units of one category: a list of them, and the fields that define one as
// an amount of another unit of the category ("1 Smoots = 67 Inches"). Add defines a new unit,
// Change and Delete act on the unit picked in the list. A refused change is told on the
// dialog's own line, so the user can go on typing; an accepted one is saved and installed
// at once.
class TOwnUnitsForm : public QDialog {
    Q_OBJECT

public:
    // Saves and installs a changed set; `removed` is the code of the unit taken out, or -1.
    // Raises EOwnUnitRefused or ESettingsWriteError, leaving everything as it was.
    using Commit = std::function<void(OwnUnitSet units, int removed)>;

    // `units` is the set installed now, which `commit` changes.
    TOwnUnitsForm(QWidget* parent, TQelUnitCategory category, const OwnUnitSet& units, Commit commit);

    // Starts a new unit of this name: nothing picked, the other fields empty.
    void StartNew(const QString& name);

private:
    void buildFields(QVBoxLayout& layout);
    void buildButtons(QVBoxLayout& layout);
    void fillList(int pickCode);
    void fillDefiningUnits();
    void showPicked();
    int pickedCode() const;
    OwnUnit typedUnit() const;
    void AddBtnClick();
    void ChangeBtnClick();
    void DeleteBtnClick();
    // Runs a change of a copy of the set and commits it; tells what happened either way.
    // `change` gives the code to pick afterwards.
    void commitChange(const std::function<int(OwnUnitSet&)>& change, int removed, const QString& done);
    void tell(const QString& text);

    TQelUnitCategory m_category;
    const OwnUnitSet& m_units;
    Commit m_commit;
    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_usName = nullptr;
    QLineEdit* m_symbol = nullptr;
    QLineEdit* m_amount = nullptr;
    QComboBox* m_definedBy = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_addBtn = nullptr;
    QPushButton* m_changeBtn = nullptr;
    QPushButton* m_deleteBtn = nullptr;
};

}  // namespace pelbrook
