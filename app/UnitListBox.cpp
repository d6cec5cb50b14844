// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/UnitListBox.h"

#include "conversion/OwnUnits.h"
#include "ui/QelkitAccessible.h"
#include "ui/QelkitContrast.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCollator>
#include <QKeyEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QSignalBlocker>

namespace pelbrook {

namespace {

// One unit of a list as assistive tools see it: a list item named by the unit, selected when
// it is the unit picked, focused only when it is that and the list has the keyboard focus
// (Qt's own item calls the current item focused wherever the focus is), hidden when scrolled
// out of sight. Its action picks the unit as a click would; a picked unit cannot be unpicked.
class UnitItemAccessible : public TQelPartAccessible {
public:
    UnitItemAccessible(TUnitListBox* list, const QModelIndex& index)
        : TQelPartAccessible(list, QAccessible::ListItem, toggleAction()), m_index(index)
    {
    }

    const QPersistentModelIndex& index() const { return m_index; }

    bool isValid() const override { return list() && m_index.isValid(); }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? m_index.data().toString() : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect item = list()->visualRect(m_index);
        return QRect(list()->viewport()->mapToGlobal(item.topLeft()), item.size());
    }

    QAccessible::State state() const override
    {
        if (!isValid())
            return {};
        QAccessible::State shown = ownerState();
        shown.selected = list()->selectionModel()->isSelected(m_index);
        shown.focused = list()->hasFocus() && list()->currentIndex() == m_index;
        shown.invisible = shown.invisible || !list()->viewport()->rect().intersects(list()->visualRect(m_index));
        return shown;
    }

private:
    TUnitListBox* list() const { return static_cast<TUnitListBox*>(owner()); }
    void act() override { list()->setCurrentIndex(m_index); }

    QPersistentModelIndex m_index;
};

// The list whose children are its units, each made once; the units of another measurement
// are other objects, so the old ones are let go when their rows are asked for.
class UnitListAccessible : public QAccessibleWidget {
public:
    explicit UnitListAccessible(TUnitListBox* list) : QAccessibleWidget(list, QAccessible::List) {}

    int childCount() const override { return list().count(); }

    QAccessibleInterface* child(int row) const override
    {
        const QModelIndex index = list().model()->index(row, 0);
        if (!index.isValid())
            return nullptr;
        auto* known = static_cast<UnitItemAccessible*>(m_items.Find(row));
        if (known && known->index() == index)
            return known;
        return m_items.Keep(row, new UnitItemAccessible(&list(), index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!m_items.Holds(child) || !child->isValid())
            return -1;
        return static_cast<const UnitItemAccessible*>(child)->index().row();
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QModelIndex index = list().indexAt(list().viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        return list().hasFocus() ? child(list().currentRow()) : nullptr;
    }

private:
    TUnitListBox& list() const { return *static_cast<TUnitListBox*>(widget()); }

    mutable TQelPartInterfaces m_items;
};

QAccessibleInterface* unitListAccessible(const QString&, QObject* object)
{
    if (auto* list = qobject_cast<TUnitListBox*>(object))
        return new UnitListAccessible(list);
    return nullptr;
}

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
    static const bool accessible = [] {
        QAccessible::installFactory(unitListAccessible);
        return true;
    }();
    (void)accessible;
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
