// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/OwnUnitsForm.h"

#include "app/UnitListBox.h"
#include "numtext/FixedForm.h"
#include "settings/SettingsFile.h"
#include "ui/QelkitAccessible.h"
#include "ui/QelkitMessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pelbrook {

namespace {

QString qText(const std::string& text)
{
    // fromStdString reads the string's bytes as UTF-8.
    return QString::fromStdString(text);
}

QString categoryCaption(TQelUnitCategory category)
{
    // The category's enum value indexes the category name table.
    return qText(CategoryNameTable()[static_cast<std::size_t>(category)]);
}

// "Smoots (sm) = 67 Inches", in the names and separators in use.
QString definitionText(const CategoryInfo& info, int code, const OwnUnit& unit)
{
    // The defining unit is looked up among the category's rows by enumerator, ignoring case. When
    // one matches, its display name is shown; otherwise the stored definedBy text is shown as it
    // is.
    const auto units = info.Units();
    const auto by = std::find_if(units.begin(), units.end(), [&](const UnitRow& row) {
        return qText(unit.definedBy).compare(QString::fromUtf8(row.enumerator), Qt::CaseInsensitive) == 0;
    });
    const QString definer = by == units.end() ? qText(unit.definedBy) : qText(UnitNameTable(info.category)[by->code]);
    // The symbol and its brackets appear only when the symbol is not empty.
    const QString symbol = unit.symbol.empty() ? QString() : QStringLiteral(" (") + qText(unit.symbol) + ')';
    return qText(UnitNameTable(info.category)[static_cast<std::size_t>(code)]) + symbol + QStringLiteral(" = ")
        + qText(FromFixedForm(unit.amount)) + ' ' + definer;
}

}  // namespace

TOwnUnitsForm::TOwnUnitsForm(QWidget* parent, TQelUnitCategory category, const OwnUnitSet& units, Commit commit)
    : QDialog(parent), m_category(category), m_units(units), m_commit(std::move(commit))
{
    setObjectName(QStringLiteral("OwnUnitsForm"));
    setWindowTitle(QStringLiteral("My Units - ") + categoryCaption(category));
    auto* layout = new QVBoxLayout(this);
    buildFields(*layout);
    buildButtons(*layout);
    // The defining units are filled first, because showPicked selects the definer in that box.
    // setCurrentRow(0) picks the first unit when there is one. The explicit showPicked also covers
    // an empty list, where no row change is signalled, so Change and Delete start disabled.
    fillDefiningUnits();
    fillList(-1);
    m_list->setCurrentRow(0);
    showPicked();
    // With no unit to pick yet, the typing starts at the name.
    if (m_list->count() == 0)
        m_name->setFocus(Qt::OtherFocusReason);
}

void TOwnUnitsForm::buildFields(QVBoxLayout& layout)
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("OwnUnitsList"));
    auto* caption = new QLabel(QStringLiteral("&Your units of ") + categoryCaption(m_category) + ':', this);
    // The buddy lets the caption's Y accelerator move the focus to the list.
    caption->setBuddy(m_list);
    DescribeControl(*m_list, QStringLiteral("Your units"),
                    QStringLiteral("Your own units of this measurement; the one picked fills the fields below, "
                                   "for Change or Delete."));
    // Moving in the list refills the fields with the picked unit.
    connect(m_list, &QListWidget::currentRowChanged, this, &TOwnUnitsForm::showPicked);
    layout.addWidget(caption);
    layout.addWidget(m_list);

    auto* form = new QFormLayout;
    // Each row label is the caption plus a colon. QFormLayout makes the field that label's buddy,
    // so the & letters work. The description keeps the caption without the colon.
    const auto field = [&](QWidget* control, const char* name, const QString& caption, const QString& hint) {
        control->setObjectName(QString::fromLatin1(name));
        form->addRow(caption + ':', control);
        DescribeControl(*control, caption, hint);
    };
    m_name = new QLineEdit(this);
    field(m_name, "NameField", QStringLiteral("&Name"),
          QStringLiteral("The unit's name, as the lists show it: Smoots."));
    m_usName = new QLineEdit(this);
    m_usName->setPlaceholderText(QStringLiteral("the same as Name"));
    field(m_usName, "USNameField", QStringLiteral("&US name"),
          QStringLiteral("The name when the unit names are those of the USA; empty, the same as Name."));
    m_symbol = new QLineEdit(this);
    m_symbol->setPlaceholderText(QStringLiteral("none"));
    field(m_symbol, "SymbolField", QStringLiteral("&Symbol"),
          QStringLiteral("A short name Find knows the unit by: sm. May stay empty."));
    m_amount = new QLineEdit(this);
    field(m_amount, "AmountField", QStringLiteral("A&mount"),
          QStringLiteral("How many of the unit below one of this unit is: 67 when 1 Smoot = 67 Inches."));
    m_definedBy = new QComboBox(this);
    field(m_definedBy, "DefinedByField", QStringLiteral("&Of unit"),
          QStringLiteral("The unit of this measurement the amount is of."));
    layout.addLayout(form);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("OwnUnitsStatus"));
    m_status->setWordWrap(true);
    // The status text can be selected with the mouse, for copying a message.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout.addWidget(m_status);
}

// A row of plain buttons, in the order Tab visits them; the Close button last, at the right.
void TOwnUnitsForm::buildButtons(QVBoxLayout& layout)
{
    auto* row = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& caption, const QString& hint) {
        auto* push = new QPushButton(caption, this);
        push->setObjectName(QString::fromLatin1(name));
        DescribeControl(*push, caption, hint);
        row->addWidget(push);
        return push;
    };
    const auto runs = [this](QPushButton* push, void (TOwnUnitsForm::*handler)()) {
        // Every handler runs inside runGuarded, through a lambda that keeps the member pointer.
        connect(push, &QPushButton::clicked, this, [this, handler] { runGuarded([&] { (this->*handler)(); }); });
    };
    m_addBtn = button("AddBtn", QStringLiteral("&Add"), QStringLiteral("Defines a new unit by the fields (Enter)."));
    runs(m_addBtn, &TOwnUnitsForm::AddBtnClick);
    m_changeBtn =
        button("ChangeBtn", QStringLiteral("&Change"), QStringLiteral("Gives the unit picked the fields' definition."));
    runs(m_changeBtn, &TOwnUnitsForm::ChangeBtnClick);
    m_deleteBtn = button("DeleteBtn", QStringLiteral("&Delete"), QStringLiteral("Deletes the unit picked."));
    runs(m_deleteBtn, &TOwnUnitsForm::DeleteBtnClick);
    row->addStretch();
    QPushButton* close = button("CloseBtn", QStringLiteral("Close"),
                                QStringLiteral("Closes the dialog (Escape); every change is saved already."));
    // Close and Escape both end in QDialog::reject.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Add is the default button, so Enter in a field adds a unit.
    m_addBtn->setDefault(true);
    layout.addLayout(row);
}

void TOwnUnitsForm::StartNew(const QString& name)
{
    // Clearing the pick signals showPicked, which disables Change and Delete. The fields are then
    // emptied and only the name is filled in.
    m_list->setCurrentRow(-1);
    for (QLineEdit* field : {m_name, m_usName, m_symbol, m_amount})
        field->clear();
    m_name->setText(name);
    m_name->setFocus(Qt::OtherFocusReason);
}

// The own units of the category in code order, which is the order they were defined in.
void TOwnUnitsForm::fillList(int pickCode)
{
    const CategoryInfo& info = *FindCategory(m_category);
    m_list->clear();
    // Own units are numbered after the built-in ones: with 40 built-in units, the first own unit
    // has code 40 and the next 41. Each item keeps its code as data. The item equal to pickCode
    // becomes current, and -1 picks none.
    int code = BuiltInUnitCount(m_category);
    for (const OwnUnit& unit : m_units.OfCategory(m_category)) {
        auto* item = new QListWidgetItem(definitionText(info, code, unit), m_list);
        item->setData(Qt::UserRole, code);
        if (code++ == pickCode)
            m_list->setCurrentItem(item);
    }
}

// Every unit of the category, by name, each keeping what a definition names it by.
void TOwnUnitsForm::fillDefiningUnits()
{
    const CategoryInfo& info = *FindCategory(m_category);
    // The current enumerator is kept across the refill and picked again; if it is gone, the first
    // unit is picked.
    const QString kept = m_definedBy->currentData().toString();
    std::vector<TQelUnitListEntry> units;
    for (const UnitRow& row : info.Units())
        units.push_back({UnitNameTable(m_category)[row.code], row.code});
    SortByName(units);
    m_definedBy->clear();
    for (const TQelUnitListEntry& unit : units)
        m_definedBy->addItem(ListedUnitName(m_category, unit.code),
                             QString::fromUtf8(info.Units()[static_cast<std::size_t>(unit.code)].enumerator));
    m_definedBy->setCurrentIndex(std::max(0, m_definedBy->findData(kept)));
}

int TOwnUnitsForm::pickedCode() const
{
    const QListWidgetItem* item = m_list->currentItem();
    // -1 means that no unit is picked.
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TOwnUnitsForm::showPicked()
{
    const OwnUnit* unit = m_units.Find(m_category, pickedCode());
    // Change and Delete are enabled only when the picked code finds one of the own units. With
    // none, the fields keep what was typed.
    m_changeBtn->setEnabled(unit);
    m_deleteBtn->setEnabled(unit);
    if (!unit)
        return;
    m_name->setText(qText(unit->name));
    m_usName->setText(qText(unit->usName));
    m_symbol->setText(qText(unit->symbol));
    m_amount->setText(qText(FromFixedForm(unit->amount)));
    // Defining units are named without regard to case, as the units file may write them.
    m_definedBy->setCurrentIndex(m_definedBy->findData(qText(unit->definedBy), Qt::UserRole, Qt::MatchFixedString));
}

OwnUnit TOwnUnitsForm::typedUnit() const
{
    OwnUnit unit;
    unit.category = m_category;
    unit.name = m_name->text().toStdString();
    unit.usName = m_usName->text().toStdString();
    unit.symbol = m_symbol->text().toStdString();
    // Only the amount is trimmed before it is read; the names and symbol are taken as typed. An
    // unreadable amount throws EOwnUnitRefused, which commitChange shows on the status line with
    // nothing committed.
    const std::string amount = m_amount->text().trimmed().toStdString();
    const FixedFormText fixed = ToFixedForm(amount);
    if (fixed.reading != FloatTextReading::Read)
        throw EOwnUnitRefused("The amount cannot be read: " + DescribeReading(fixed.reading, "'" + amount + "'") + ".");
    unit.amount = fixed.text;
    unit.definedBy = m_definedBy->currentData().toString().toStdString();
    return unit;
}

void TOwnUnitsForm::AddBtnClick()
{
    commitChange(
        [this](OwnUnitSet& units) {
            units.Add(typedUnit());
            // The new unit's code, counted as if Add puts it last in the category. With 40
            // built-in units and 3 own ones after the add, the code is 42.
            return BuiltInUnitCount(m_category) + static_cast<int>(units.OfCategory(m_category).size()) - 1;
        },
        -1, QStringLiteral("Added %1.").arg(m_name->text().trimmed()));
}

void TOwnUnitsForm::ChangeBtnClick()
{
    const int code = pickedCode();
    commitChange(
        [this, code](OwnUnitSet& units) {
            units.Replace(m_category, code, typedUnit());
            return code;
        },
        -1, QStringLiteral("Changed %1.").arg(m_name->text().trimmed()));
}

void TOwnUnitsForm::DeleteBtnClick()
{
    const int code = pickedCode();
    // The name is read before the removal, while the code still names the unit.
    const QString name = qText(UnitNameTable(m_category)[static_cast<std::size_t>(code)]);
    commitChange(
        [this, code](OwnUnitSet& units) {
            units.Remove(m_category, code);
            // Nothing is picked once the unit is gone, and the deleted code goes to the commit as
            // the removed one.
            return -1;
        },
        code, QStringLiteral("Deleted %1.").arg(name));
}

void TOwnUnitsForm::commitChange(const std::function<int(OwnUnitSet&)>& change, int removed, const QString& done)
{
    try {
        // The change is made on a copy, so a refusal or a failed write leaves m_units and the form
        // as they were. The copy goes to m_commit with the removed code. The lists are then
        // refilled from m_units, and the returned code is picked.
        OwnUnitSet units = m_units;
        const int pick = change(units);
        m_commit(std::move(units), removed);
        fillDefiningUnits();
        fillList(pick);
        showPicked();
        tell(done);
    } catch (const EOwnUnitRefused& refusal) {
        tell(QString::fromStdString(refusal.what()));
    } catch (const ESettingsWriteError& failure) {
        // Refusals are shown as they are, and write errors add that nothing changed. Any other
        // exception leaves this method.
        tell(QString::fromStdString(failure.what()) + QStringLiteral(": the units are as they were."));
    }
}

// On the dialog's own line, where the typing can go on, and said to a screen reader.
void TOwnUnitsForm::tell(const QString& text)
{
    // Shown on the status line, used as its accessible name and announced, so a screen reader
    // hears it without the focus moving.
    m_status->setText(text);
    m_status->setAccessibleName(text);
    Announce(*m_status, text);
}

}  // namespace pelbrook
