// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/AllUnitsTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace pelbrook {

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
    setAccessibleName(QStringLiteral("Every unit"));
    const QString hint = QStringLiteral("The From value in every unit of this measurement. Ctrl+C copies the "
                                        "selected rows, or all of them, as tab-separated lines.");
    setAccessibleDescription(hint);
    setToolTip(hint);
}

void TAllUnitsTable::SetRows(const std::vector<AllUnitsRow>& rows)
{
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

QString TAllUnitsTable::CopiedText() const
{
    const bool selectedOnly = selectionModel() && selectionModel()->hasSelection();
    QString text;
    for (int row = 0; row < rowCount(); ++row)
        if (!selectedOnly || selectionModel()->isRowSelected(row, {}))
            text += item(row, 0)->text() + QLatin1Char('\t') + item(row, 1)->text() + QLatin1Char('\n');
    return text;
}

void TAllUnitsTable::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopiedText());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

}  // namespace pelbrook
