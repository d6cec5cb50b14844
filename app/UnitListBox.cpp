// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/UnitListBox.h"

#include "conversion/OwnUnits.h"
#include "ui/QelkitContrast.h"

#include <QApplication>
#include <QCollator>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

namespace pelbrook {

namespace {

// The unit's name without a mark.
constexpr int NameRole = Qt::UserRole + 1;

}  // namespace

QString ListedUnitName(TQelUnitCategory category, int code)
{
    const QString name = QString::fromStdString(UnitNameTable(category)[static_cast<std::size_t>(code)]);
    return IsOwnUnit(category, code) ? name + QStringLiteral(" (own unit)") : name;
}

void SortByName(std::vector<TQelUnitListEntry>& units)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(units.begin(), units.end(), [&collator](const TQelUnitListEntry& a, const TQelUnitListEntry& b) {
        return collator.compare(QString::fromStdString(a.name), QString::fromStdString(b.name)) < 0;
    });
}

TUnitListBox::TUnitListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void TUnitListBox::SetUnits(TQelUnitCategory category, const std::vector<TQelUnitListEntry>& units)
{
    const QSignalBlocker quiet(this);
    clear();
    for (const TQelUnitListEntry& unit : units) {
        auto* item = new QListWidgetItem(ListedUnitName(category, unit.code), this);
        item->setData(Qt::UserRole, unit.code);
        item->setData(NameRole, QString::fromStdString(unit.name));
    }
    setCurrentRow(0);
}

int TUnitListBox::SelectedCode() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

bool TUnitListBox::SelectCode(int code)
{
    for (int row = 0; row < count(); ++row)
        if (item(row)->data(Qt::UserRole).toInt() == code) {
            setCurrentRow(row);
            scrollToItem(item(row));
            return true;
        }
    return false;
}

QString TUnitListBox::SelectedName() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->data(NameRole).toString() : QString();
}

void TUnitListBox::keyPressEvent(QKeyEvent* event)
{
    const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed) {
        QApplication::beep();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// The list view tells assistive tools that its new current item has the focus, wherever the
// keyboard focus is; the program moves the current item of an unfocused list (Swap, Find, a
// tab change), so the view's report is left out then.
void TUnitListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

// A frame of its own marks the focused list; the selection's colour alone marks the unit picked.
bool TUnitListBox::event(QEvent* event)
{
    const bool handled = QListWidget::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        PaintFocusMark(painter, rect(), palette());
    }
    return handled;
}

void TUnitListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    update();
}

void TUnitListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    update();
}

}  // namespace pelbrook
