// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QCheckBox>

#include <functional>

namespace pelbrook {

class TQelPosSpinEdit;

// Decimals or significant figures for the To field: the decimals spin field counts either,
// and this check box beside it says which. Each count is kept while the other is counted.
class TFiguresChoice : public QCheckBox {
    Q_OBJECT

public:
    TFiguresChoice(QWidget* parent, TQelPosSpinEdit& spin);

    // The counts and the choice as saved; the spin field shows the count chosen.
    void Load(int decimals, int figures, bool significant);
    // The spin field's value becomes the count chosen.
    void TakeSpinValue();

    int Decimals() const { return m_decimals; }
    int Figures() const { return m_figures; }
    bool Significant() const { return isChecked(); }
    // The spin field's caption: the decimals caption, or "Fi&gures".
    QString SpinCaption(const QString& decimalsCaption) const;

    // After the choice switched or was loaded.
    std::function<void()> OnChange;

private:
    void showCountChosen();

    TQelPosSpinEdit& m_spin;
    int m_decimals = 4;
    int m_figures = 6;
    bool m_switching = false;
};

}  // namespace pelbrook
