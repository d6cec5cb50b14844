// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QTableWidget>

#include <vector>

namespace pelbrook {

// One row of the table: a unit's name, its unit code and the value shown for it.
struct AllUnitsRow {
    QString name;
    int code;
    QString value;
};

// The From value in every unit of the category, one row each. One tab stop: arrows move
// inside it. Ctrl+C copies the whole table as tab-separated lines for a spreadsheet; the
// context menu also offers the row under the mouse (or the current row).
class TAllUnitsTable : public QTableWidget {
    Q_OBJECT

public:
    explicit TAllUnitsTable(QWidget* parent = nullptr);

    void SetRows(const std::vector<AllUnitsRow>& rows);
    // "name<TAB>value" lines, each ended by a line break.
    QString CopiedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString rowText(int row) const;
};

}  // namespace pelbrook
