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

// A field made of an editor and buttons. The composite field gives the editor; the panel
// shares its look controller with it and passes the editor's notifications on as its own.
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

    TQelNotifyEvent OnColorSetChange;
    TQelNotifyEvent OnSignChange;
    TQelNotifyEvent OnNullChange;
    TQelKeyEvent OnCNKeyDown;

    void UICtrlColorSetChanged() override {}
    void UICtrlFlatChanged() override { updateButtonLook(); }
    void UICtrlTextSettingsChanged() override {}
    void UICtrlDestroyed(TQelUICtrl& controller) override;

protected:
    virtual TQelCustomEdit& editor() = 0;
    // Shows or hides the buttons and gives them the flat look of the effective colour set.
    virtual void updateButtonLook() = 0;
    // Passes the editor's colour-set, sign and null notifications on as the panel's own.
    void forwardEditorEvents(TQelBaseEdit& editor);

private:
    TQelUICtrl* m_uiCtrl = nullptr;
    TQelUIUsageTypes m_uiUsage = AllUIUsageTypes;
    bool m_hideButton = false;
};

}  // namespace pelbrook
