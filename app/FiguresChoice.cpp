// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/FiguresChoice.h"

#include "settings/SettingsTable.h"
#include "ui/QelkitAccessible.h"
#include "ui/QelkitSpinEdit.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>

namespace pelbrook {

namespace {

// The counts the settings allow, so the field offers no count that could not be saved.
const LegalValues& decimalsRange()
{
    return SettingRowOf("Decimal Places").legal;
}

const LegalValues& figuresRange()
{
    return SettingRowOf("Significant Figures").legal;
}

}  // namespace

TFiguresChoice::TFiguresChoice(QWidget* parent, TQelPosSpinEdit& spin) : QCheckBox(parent), m_spin(spin)
{
    setObjectName(QStringLiteral("FiguresChoice"));
    setText(QStringLiteral("Sig. fig&ures"));
    DescribeControl(*this, text(),
                    QStringLiteral("The To field shows significant figures (1 to 19) in place of decimals "
                                   "(0 to 18); the every-unit table always shows significant figures."));
    connect(this, &QCheckBox::toggled, this, [this] {
        showCountChosen();
        if (OnChange)
            OnChange();
    });
}

void TFiguresChoice::Load(int decimals, int figures, bool significant)
{
    m_decimals = std::clamp(decimals, decimalsRange().minimum, decimalsRange().maximum);
    m_figures = std::clamp(figures, figuresRange().minimum, figuresRange().maximum);
    {
        const QSignalBlocker quiet(this);
        setChecked(significant);
    }
    showCountChosen();
    if (OnChange)
        OnChange();
}

void TFiguresChoice::TakeSpinValue()
{
    if (m_switching)
        return;
    (Significant() ? m_figures : m_decimals) = static_cast<int>(m_spin.Value());
}

// The range changes before the value, and each may move the spin field: none of those
// moves is the user's count.
void TFiguresChoice::showCountChosen()
{
    const QScopedValueRollback switching(m_switching, true);
    if (Significant()) {
        m_spin.SetMax(figuresRange().maximum);
        m_spin.SetMin(figuresRange().minimum);
        m_spin.SetValue(m_figures);
    } else {
        m_spin.SetMin(decimalsRange().minimum);
        m_spin.SetMax(decimalsRange().maximum);
        m_spin.SetValue(m_decimals);
    }
}

QString TFiguresChoice::SpinCaption(const QString& decimalsCaption) const
{
    return Significant() ? QStringLiteral("Fi&gures") : decimalsCaption;
}

}  // namespace pelbrook
