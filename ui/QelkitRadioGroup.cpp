// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitRadioGroup.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace pelbrook {

TQelRadioGroup::TQelRadioGroup(QWidget* parent) : QGroupBox(parent)
{
    auto* layout = new QVBoxLayout(this);
    // The margins keep the buttons clear of the group's frame and caption.
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
}

void TQelRadioGroup::SetItems(const QStringList& items)
{
    // With the same count, only the labels change: the buttons, the checked item and ItemIndex
    // stay, and OnStateChange does not fire.
    if (items.size() == ItemCount()) {
        for (int index = 0; index < ItemCount(); ++index)
            Item(index).setText(items[index]);
        return;
    }
    for (QRadioButton* button : m_buttons)
        delete button;
    m_buttons.clear();
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, this);
        const int index = ItemCount();
        // The captured index is the button's position in m_buttons.
        connect(button, &QRadioButton::toggled, this, [this, index](bool checked) { itemToggled(index, checked); });
        layout()->addWidget(button);
        m_buttons.push_back(button);
    }
    // For example, index 3 with two new items becomes 1, and with no items becomes -1. No
    // OnStateChange fires here.
    m_itemIndex = std::min(m_itemIndex, ItemCount() - 1);
    showIndex();
}

void TQelRadioGroup::SetItemIndex(int index)
{
    m_itemIndex = std::clamp(index, -1, ItemCount() - 1);
    showIndex();
    if (OnStateChange)
        OnStateChange(this);
}

// Exclusive buttons cannot all be unchecked, so they stop being exclusive while it is done.
void TQelRadioGroup::showIndex()
{
    for (QRadioButton* button : m_buttons) {
        // Blocked signals stop setChecked from re-entering itemToggled and SetItemIndex.
        const QSignalBlocker quiet(button);
        button->setAutoExclusive(false);
        button->setChecked(false);
    }
    for (int index = 0; index < ItemCount(); ++index) {
        const QSignalBlocker quiet(&Item(index));
        // At most one button is checked; with index -1 none is.
        Item(index).setChecked(index == m_itemIndex);
        Item(index).setAutoExclusive(true);
    }
}

void TQelRadioGroup::itemToggled(int index, bool checked)
{
    // Unchecks are ignored, because the newly checked button's own toggle sets the index.
    if (checked)
        SetItemIndex(index);
}

}  // namespace pelbrook
