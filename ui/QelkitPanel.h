// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitColorSets.h"
#include "look/QelkitUICtrl.h"
#include "ui/QelkitEdit.h"

#include <QFrame>

namespace pelbrook {

// The platform panel with the library's Right and Bottom.
class TQelCustomPanel : public QFrame {
public:
    explicit TQelCustomPanel(QWidget* parent = nullptr) : QFrame(parent) {}

    int Right() const { return x() + width(); }
    void SetRight(int right) { move(right - width(), y()); }
    int Bottom() const { return y() + height(); }
    void SetBottom(int bottom) { move(x(), bottom - height()); }
};

// A field made of an editor and buttons. The composite keeps its editor to itself (as Qt's
// spin box keeps its line edit) and owns the editor's single-handler events: a window hooks
// the panel's events below, so it can never replace a handler the composite relies on.
class TQelCustomBtnPanel : public TQelCustomPanel, public TQelUICtrlClient {
public:
    explicit TQelCustomBtnPanel(QWidget* parent = nullptr) : TQelCustomPanel(parent) {}
    ~TQelCustomBtnPanel() override;

    TQelUICtrl* UICtrl() const { return m_uiCtrl; }
    void SetUICtrl(TQelUICtrl* controller);
    TQelUIUsageTypes UIUsage() const { return m_uiUsage; }
    void SetUIUsage(TQelUIUsageTypes usage);
    // The editor's colour set; writing copies the given set.
    TQelEditColorSet& ColorSet() { return editor().ColorSet(); }
    void SetColorSet(const TQelEditColorSet& colorSet) { editor().SetColorSet(colorSet); }
    bool HideButton() const { return m_hideButton; }
    void SetHideButton(bool hide);

    // The editor's events, raised with the panel as sender.
    TQelNotifyEvent OnEnter;
    TQelNotifyEvent OnExit;
    TQelNotifyEvent OnChange;
    TQelKeyEvent OnKeyDown;
    TQelKeyEvent OnKeyUp;
    TQelKeyPressEvent OnKeyPress;
    TQelNotifyEvent OnColorSetChange;
    TQelNotifyEvent OnSignChange;
    TQelNotifyEvent OnNullChange;
    TQelKeyEvent OnCNKeyDown;
    TQelSpecialColorEvent OnSpecialColor;

    void UICtrlColorSetChanged() override {}
    void UICtrlFlatChanged() override { updateButtonLook(); }
    void UICtrlTextSettingsChanged() override {}
    void UICtrlDestroyed(TQelUICtrl& controller) override;

protected:
    virtual TQelCustomEdit& editor() = 0;
    // Shows or hides the buttons and gives them the flat look of the effective colour set.
    virtual void updateButtonLook() = 0;

    // Takes every single-handler event of the editor for the panel. Each one runs the step
    // below of the same name; a composite overrides a step to add its own work and calls the
    // panel's version where the panel's event is to fire.
    void ownEditorEvents(TQelBaseEdit& editor);
    virtual void editorEntered() { notify(OnEnter); }
    virtual void editorLeft() { notify(OnExit); }
    virtual void editorChanged() { notify(OnChange); }
    virtual void editorKeyDown(int& key, Qt::KeyboardModifiers shift);
    virtual void editorKeyUp(int& key, Qt::KeyboardModifiers shift);
    virtual void editorKeyPress(QChar& ch);

private:
    void notify(const TQelNotifyEvent& event)
    {
        if (event)
            event(this);
    }

    TQelUICtrl* m_uiCtrl = nullptr;
    TQelUIUsageTypes m_uiUsage = AllUIUsageTypes;
    bool m_hideButton = false;
};

}  // namespace pelbrook
