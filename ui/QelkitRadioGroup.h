// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QGroupBox>
#include <QStringList>

#include <functional>
#include <vector>

class QRadioButton;

namespace pelbrook {

// A captioned group of radio buttons, one per item, stacked from the top. The program selects
// an item by its index, clamped to -1 (none) .. count - 1; every such assignment, changed or
// not, fires OnStateChange, as does the user's choice of another item.
class TQelRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TQelRadioGroup(QWidget* parent = nullptr);

    // Relabels the items when there are as many as before, else builds them anew.
    void SetItems(const QStringList& items);
    int ItemCount() const { return static_cast<int>(m_buttons.size()); }
    QRadioButton& Item(int index) const { return *m_buttons.at(static_cast<std::size_t>(index)); }

    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);

    std::function<void(QObject* sender)> OnStateChange;

private:
    void showIndex();
    void itemToggled(int index, bool checked);

    std::vector<QRadioButton*> m_buttons;
    int m_itemIndex = -1;
};

}  // namespace pelbrook
