// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "look/QelkitUICtrl.h"

#include <algorithm>

namespace pelbrook {

TQelUICtrl::TQelUICtrl()
{
    // Colour changes run the user's OnColorSetChange hook before telling the controls.
    m_colorSet.OnChange = [this](TQelColorSet&) { colorSetChanged(); };
    // Flat-look changes skip OnColorSetChange and only tell the controls.
    m_colorSet.OnFlatChange = [this](TQelColorSet&) { notifyControls(&TQelUICtrlClient::UICtrlFlatChanged); };
}

TQelUICtrl::~TQelUICtrl()
{
    // Cleared first so nothing the colour set raises during later teardown calls back into this
    // half-destroyed controller.
    m_colorSet.OnChange = nullptr;
    m_colorSet.OnFlatChange = nullptr;
    // Each control drops its link; the copy keeps the walk safe while controls unregister.
    const std::vector<TQelUICtrlClient*> controls = m_controls;
    for (TQelUICtrlClient* control : controls)
        control->UICtrlDestroyed(*this);
}

void TQelUICtrl::RegisterControl(TQelUICtrlClient& control)
{
    if (!IsRegistered(control))
        m_controls.push_back(&control);
}

void TQelUICtrl::UnregisterControl(TQelUICtrlClient& control)
{
    // Removes every matching pointer; an unregistered control is a no-op.
    std::erase(m_controls, &control);
}

bool TQelUICtrl::IsRegistered(const TQelUICtrlClient& control) const
{
    return std::find(m_controls.begin(), m_controls.end(), &control) != m_controls.end();
}

void TQelUICtrl::SetNullStr(const std::string& value)
{
    // An equal value returns early, so controls rebuild their text only on a real change.
    if (value == m_nullStr)
        return;
    m_nullStr = value;
    notifyControls(&TQelUICtrlClient::UICtrlTextSettingsChanged);
}

void TQelUICtrl::setTextSetting(bool& setting, bool value)
{
    // `setting` refers to one of this controller's flags; equal values skip the rebuild.
    if (value == setting)
        return;
    setting = value;
    notifyControls(&TQelUICtrlClient::UICtrlTextSettingsChanged);
}

void TQelUICtrl::colorSetChanged()
{
    if (OnColorSetChange)
        OnColorSetChange(*this);
    notifyControls(&TQelUICtrlClient::UICtrlColorSetChanged);
}

void TQelUICtrl::notifyControls(void (TQelUICtrlClient::*notice)())
{
    const std::vector<TQelUICtrlClient*> controls = m_controls;
    for (TQelUICtrlClient* control : controls)
        if (IsRegistered(*control))
            (control->*notice)();
}

}  // namespace pelbrook
