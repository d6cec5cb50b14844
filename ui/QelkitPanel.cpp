// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitPanel.h"

namespace pelbrook {

// Leaves the controller's registration only while it is still held; UICtrlDestroyed clears
// m_uiCtrl when the controller goes first, so no call reaches a destroyed controller.
TQelCustomBtnPanel::~TQelCustomBtnPanel()
{
    if (m_uiCtrl)
        m_uiCtrl->UnregisterControl(*this);
}

void TQelCustomBtnPanel::SetUICtrl(TQelUICtrl* controller)
{
    // The editor and the button look follow only when MoveRegistration reports success, because
    // the flat look comes from the effective colour set, which depends on the controller.
    if (!MoveRegistration(m_uiCtrl, controller, *this))
        return;
    editor().SetUICtrl(controller);
    updateButtonLook();
}

void TQelCustomBtnPanel::SetUIUsage(TQelUIUsageTypes usage)
{
    m_uiUsage = usage;
    // The usage is kept on both the panel and its editor, so the buttons and the editor pick the
    // same colour set.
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
    // A destroyed controller other than the held one leaves the pointer as it is.
    if (&controller == m_uiCtrl)
        m_uiCtrl = nullptr;
}

void TQelCustomBtnPanel::editorKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TQelCustomBtnPanel::editorKeyUp(int& key, Qt::KeyboardModifiers shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TQelCustomBtnPanel::editorKeyPress(QChar& ch)
{
    if (OnKeyPress)
        OnKeyPress(this, ch);
}

// Every handler captures this, so the editor must not raise them once the panel is gone.
void TQelCustomBtnPanel::ownEditorEvents(TQelBaseEdit& field)
{
    field.OnEnter = [this](QObject*) { editorEntered(); };
    field.OnExit = [this](QObject*) { editorLeft(); };
    field.OnChange = [this](QObject*) { editorChanged(); };
    field.OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers shift) { editorKeyDown(key, shift); };
    field.OnKeyUp = [this](QObject*, int& key, Qt::KeyboardModifiers shift) { editorKeyUp(key, shift); };
    field.OnKeyPress = [this](QObject*, QChar& ch) { editorKeyPress(ch); };
    // The buttons are restyled before the panel's own event fires.
    field.OnColorSetChange = [this](QObject*) {
        updateButtonLook();
        notify(OnColorSetChange);
    };
    field.OnSignChange = [this](QObject*) { notify(OnSignChange); };
    field.OnNullChange = [this](QObject*) { notify(OnNullChange); };
    field.OnCNKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers shift) {
        if (OnCNKeyDown)
            OnCNKeyDown(this, key, shift);
    };
    // The handler receives the panel, not the editor, as the client.
    field.OnSpecialColor = [this](TQelUICtrlClient&, bool& useSpecial) {
        if (OnSpecialColor)
            OnSpecialColor(*this, useSpecial);
    };
}

}  // namespace pelbrook
