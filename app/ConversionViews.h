// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "conversion/QelkitConversion.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;

namespace pelbrook {

class TAllUnitsTable;
struct UnitValue;
class TQelFloatEdit;
class TUnitListBox;

// What a conversion shows besides its result: the chain it was computed by, on a line
// under the lists and in the To field's tool tip; on the Distance tab, when the To unit is
// Feet, Inches or Yards, the length in feet, inches and fractions; and, when asked for, the
// From value in every unit of the category in place of the To list.
class TConversionViews : public QObject {
    Q_OBJECT

public:
    // The lines and the table are children of `client`.
    TConversionViews(QWidget* client, TQelFloatEdit& toValue, TUnitListBox& fromList, TUnitListBox& toList);

    // What the latest conversion was; refreshes every view. Without a value (From cannot be
    // read) the lines and the table show none. `denominator` is the setting, 16 when it is
    // none of 16, 32 and 64.
    void Update(const CategoryInfo& category, std::optional<Extended> value, int denominator);

    // The height the lines take under the lists, and where they go.
    int LinesHeight() const;
    void Place(const QRect& lines, const QRect& toList);

    // The units were installed again: a chain shown may have changed under the same names.
    void UnitsChanged() { m_chainKey = {}; }

    void SetTableShown(bool shown);
    // The significant figures of the table's values.
    void SetTableFigures(int figures);

    QString ChainText() const { return m_chain; }
    QString FeetInchesText() const;

    // The To field's hint, which the chain follows in its tool tip.
    void SetToHint(const QString& hint);
    // The To field's tool tip after its value or its text changed.
    void RefreshToToolTip();

private:
    // What the chain shown was rendered for.
    struct ChainKey {
        const CategoryInfo* category = nullptr;
        int from = -1;
        int to = -1;
        QString fromName;
        QString toName;
        bool operator==(const ChainKey&) const = default;
    };

    TAllUnitsTable& table();
    void UpdateChain(const CategoryInfo& category);
    void ShowChain();
    void UpdateTable(const CategoryInfo& category, std::optional<Extended> value);
    QString ShownValue(const UnitValue& unit) const;
    void UpdateFeetInches(const CategoryInfo& category, std::optional<Extended> value, int denominator);

    QWidget* m_client;
    TQelFloatEdit& m_toValue;
    TUnitListBox& m_fromList;
    TUnitListBox& m_toList;
    QLabel* m_chainLine = nullptr;
    QLabel* m_feetInchesLine = nullptr;
    TAllUnitsTable* m_table = nullptr;
    QRect m_tableGeometry;
    ChainKey m_chainKey;
    QString m_chain;
    QString m_toHint;
    bool m_tableShown = false;
    int m_tableFigures = 6;
    // What the table shows until it is shown, when it is filled at once.
    const CategoryInfo* m_category = nullptr;
    std::optional<Extended> m_value;
};

}  // namespace pelbrook
