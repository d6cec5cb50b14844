// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/AllUnitsTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace pelbrook {

// The table starts with no rows and two columns that share the width equally. Rows are a font
// height plus 4 pixels tall, cells can't be edited, and selection takes whole rows. With Tab
// navigation off, Tab leaves the table instead of moving between cells, which keeps it one tab
// stop.
TAllUnitsTable::TAllUnitsTable(QWidget* parent) : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("AllUnitsTable"));
    setHorizontalHeaderLabels({QStringLiteral("Unit"), QStringLiteral("Value")});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setAccessibleName(QStringLiteral("Every unit"));
    const QString hint = QStringLiteral("The From value in every unit of this measurement. Ctrl+C copies the "
                                        "table as tab-separated lines; the context menu copies one row.");
    setAccessibleDescription(hint);
    setToolTip(hint);
}

void TAllUnitsTable::SetRows(const std::vector<AllUnitsRow>& rows)
{
    // setRowCount drops rows past the new count. Each remaining cell then gets a new item, and
    // setItem deletes the item it replaces. The unit code is kept under Qt::UserRole on the name
    // cell, so it can be read back from a row.
    setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const AllUnitsRow& unit = rows[static_cast<std::size_t>(row)];
        auto* name = new QTableWidgetItem(unit.name);
        name->setData(Qt::UserRole, unit.code);
        auto* value = new QTableWidgetItem(unit.value);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, 0, name);
        setItem(row, 1, value);
    }
}

QString TAllUnitsTable::rowText(int row) const
{
    // This requires both cells of the row to hold items, which SetRows gives every row.
    return item(row, 0)->text() + QLatin1Char('\t') + item(row, 1)->text() + QLatin1Char('\n');
}

QString TAllUnitsTable::CopiedText() const
{
    // An empty table gives an empty string.
    QString text;
    for (int row = 0; row < rowCount(); ++row)
        text += rowText(row);
    return text;
}

void TAllUnitsTable::keyPressEvent(QKeyEvent* event)
{
    // The Copy key is handled here and not passed to the base class, so it always copies the whole
    // table, whatever is selected.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopiedText());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TAllUnitsTable::contextMenuEvent(QContextMenuEvent* event)
{
    // From the mouse, this is the row under the pointer, which is -1 below the last row; from the
    // keyboard, it is the current row. With -1, only Copy Table is offered.
    const int row = event->reason() == QContextMenuEvent::Mouse ? rowAt(event->pos().y()) : currentRow();
    QMenu menu(this);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (row >= 0)
        menu.addAction(QStringLiteral("Copy &Row"), this, [this, row, clipboard] { clipboard->setText(rowText(row)); });
    menu.addAction(QStringLiteral("Copy &Table"), this, [this, clipboard] { clipboard->setText(CopiedText()); });
    menu.exec(event->globalPos());
}

}  // namespace pelbrook
