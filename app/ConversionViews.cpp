// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ConversionViews.h"

#include "app/AllUnitsTable.h"
#include "app/UnitListBox.h"
#include "base/MathError.h"
#include "conversion/EveryUnit.h"
#include "conversion/FeetInches.h"
#include "conversion/QelkitUnits.h"
#include "conversion/UnitChain.h"
#include "ui/QelkitNumEdit.h"

#include <QLabel>

namespace pelbrook {

namespace {

QLabel* lineLabel(QWidget* client, const QString& objectName, const QString& accessibleName)
{
    auto* label = new QLabel(client);
    label->setObjectName(objectName);
    label->setAccessibleName(accessibleName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

bool showsFeetInches(const CategoryInfo& category, int to)
{
    using enum TQelDistType;
    const auto unit = static_cast<TQelDistType>(to);
    return category.category == TQelUnitCategory::eucDistance
        && (unit == edtFeet || unit == edtInches || unit == edtYards);
}

}  // namespace

TConversionViews::TConversionViews(QWidget* client, TQelFloatEdit& toValue, TUnitListBox& fromList,
                                   TUnitListBox& toList)
    : QObject(client), m_client(client), m_toValue(toValue), m_fromList(fromList), m_toList(toList)
{
    m_chainLine = lineLabel(client, QStringLiteral("ChainLine"), QStringLiteral("How it is computed"));
    m_feetInchesLine = lineLabel(client, QStringLiteral("FeetInchesLine"), QStringLiteral("In feet and inches"));
    m_feetInchesLine->setToolTip(
        QStringLiteral("The result in feet, inches and the nearest fraction of an inch; in brackets how much the "
                       "fraction shown is over (+) or under (−) the exact length. The denominator is set in Options."));
}

// Most sessions never show the table, so it is made the first time it is.
TAllUnitsTable& TConversionViews::table()
{
    if (!m_table) {
        m_table = new TAllUnitsTable(m_client);
        m_table->setGeometry(m_tableGeometry);
        QWidget::setTabOrder(&m_toList, m_table);
        connect(m_table, &QTableWidget::cellClicked, this,
                [this](int row, int) { m_toList.SelectCode(m_table->item(row, 0)->data(Qt::UserRole).toInt()); });
    }
    return *m_table;
}

void TConversionViews::Update(const CategoryInfo& category, std::optional<Extended> value, int denominator)
{
    m_category = &category;
    m_value = value;
    UpdateChain(category);
    UpdateFeetInches(category, value, denominator);
    if (m_tableShown)
        UpdateTable(category, value);
    RefreshToToolTip();
}

// The chain depends on the two units and their names alone, so it is rendered again only
// when one of them changes, not on every keystroke (it was a tenth of one).
void TConversionViews::UpdateChain(const CategoryInfo& category)
{
    ChainKey key{&category, m_fromList.SelectedCode(), m_toList.SelectedCode(), m_fromList.SelectedName(),
                 m_toList.SelectedName()};
    if (key == m_chainKey)
        return;
    m_chainKey = std::move(key);
    m_chain = QString::fromStdString(pelbrook::ChainText(category, m_chainKey.from, m_chainKey.to));
    ShowChain();
    m_chainLine->setToolTip(m_chain);
    m_chainLine->setAccessibleDescription(m_chain);
}

void TConversionViews::UpdateFeetInches(const CategoryInfo& category, std::optional<Extended> value, int denominator)
{
    QString text;
    if (value && showsFeetInches(category, m_toList.SelectedCode())) {
        std::optional<FeetInches> length;
        try {
            length = LengthInFeetInches(category, m_fromList.SelectedCode(), *value,
                                        IsFeetInchesDenominator(denominator) ? denominator : 16);
        } catch (const EMathError&) {
        }
        text = length ? QString::fromStdString(pelbrook::FeetInchesText(*length))
                      : QStringLiteral("Too long for feet and inches");
    }
    m_feetInchesLine->setText(text);
}

// In the order of the lists, each value as the To field would show it in significant
// figures, which suit values far apart in size better than decimals.
void TConversionViews::UpdateTable(const CategoryInfo& category, std::optional<Extended> value)
{
    const std::vector<UnitValue> values =
        value ? EveryUnitValue(category, m_fromList.SelectedCode(), *value) : std::vector<UnitValue>{};
    std::vector<AllUnitsRow> rows;
    for (int row = 0; row < m_fromList.count(); ++row) {
        const QListWidgetItem* item = m_fromList.item(row);
        const int code = item->data(Qt::UserRole).toInt();
        rows.push_back({item->text(), code, value ? ShownValue(values[static_cast<std::size_t>(code)]) : QString()});
    }
    table().SetRows(rows);
}

// In significant figures, so that no value other than zero reads as zero.
QString TConversionViews::ShownValue(const UnitValue& unit) const
{
    return unit.value ? m_toValue.FormatValue(*unit.value, m_tableFigures) : QString::fromStdString(unit.refusal);
}

int TConversionViews::LinesHeight() const
{
    return 2 * (m_chainLine->fontMetrics().height() + 2);
}

void TConversionViews::Place(const QRect& lines, const QRect& toList)
{
    const int lineHeight = lines.height() / 2;
    m_chainLine->setGeometry(lines.x(), lines.y(), lines.width(), lineHeight);
    m_feetInchesLine->setGeometry(lines.x(), lines.y() + lineHeight, lines.width(), lineHeight);
    m_tableGeometry = toList;
    if (m_table)
        m_table->setGeometry(toList);
    ShowChain();
}

// A chain longer than the line ends in an ellipsis; the tool tip holds it whole.
void TConversionViews::ShowChain()
{
    m_chainLine->setText(m_chainLine->fontMetrics().elidedText(m_chain, Qt::ElideRight, m_chainLine->width()));
}

void TConversionViews::SetTableShown(bool shown)
{
    m_tableShown = shown;
    if (shown && m_category)
        UpdateTable(*m_category, m_value);
    if (shown || m_table)
        table().setVisible(shown);
    m_toList.setVisible(!shown);
    if (shown)
        m_table->raise();
}

void TConversionViews::SetTableFigures(int figures)
{
    if (figures == m_tableFigures)
        return;
    m_tableFigures = figures;
    if (m_tableShown && m_category)
        UpdateTable(*m_category, m_value);
}

QString TConversionViews::FeetInchesText() const
{
    return m_feetInchesLine->text();
}

void TConversionViews::SetToHint(const QString& hint)
{
    m_toHint = hint;
    RefreshToToolTip();
}

// The whole value first, which the field may be too narrow to show, then the hint and chain.
void TConversionViews::RefreshToToolTip()
{
    QStringList lines{m_toValue.text(), m_toHint, m_chain};
    lines.removeAll(QString());
    m_toValue.setToolTip(lines.join(QLatin1Char('\n')));
}

}  // namespace pelbrook
