// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitPanel.h"

namespace pelbrook {

TQelCustomBtnPanel::~TQelCustomBtnPanel()
{
    if (m_uiCtrl)
        m_uiCtrl->UnregisterControl(*this);
}

void TQelCustomBtnPanel::SetUICtrl(TQelUICtrl* controller)
{
    if (!MoveRegistration(m_uiCtrl, controller, *this))
        return;
    editor().SetUICtrl(controller);
    updateButtonLook();
}

void TQelCustomBtnPanel::SetUIUsage(TQelUIUsageTypes usage)
{
    m_uiUsage = usage;
    editor().SetUIUsage(usage);
    updateButtonLook();
}

void TQelCustomBtnPanel::SetHideButton(bool hide)
{
    m_hideButton = hide;
    updateButtonLook();
}

void TQelCustomBtnPanel::UICtrlDestroyed(TQelUICtrl& controller)
{
    if (&controller == m_uiCtrl)
        m_uiCtrl = nullptr;
}

void TQelCustomBtnPanel::forwardEditorEvents(TQelBaseEdit& field)
{
    field.OnColorSetChange = [this](QObject*) {
        updateButtonLook();
        if (OnColorSetChange)
            OnColorSetChange(this);
    };
    field.OnSignChange = [this](QObject*) {
        if (OnSignChange)
            OnSignChange(this);
    };
    field.OnNullChange = [this](QObject*) {
        if (OnNullChange)
            OnNullChange(this);
    };
    field.OnCNKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers shift) {
        if (OnCNKeyDown)
            OnCNKeyDown(this, key, shift);
    };
}

}  // namespace pelbrook
