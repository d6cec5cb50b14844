// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitColor.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QTabWidget;
class QToolButton;

namespace pelbrook {

class TQelColorPicker;
class TQelkitLabel;
class TQelPosEdit;
class TQelRadioGroup;
class TQelUICtrl;

// The settings the options dialog edits, as the settings in memory hold them.
struct OptionValues {
    bool toolTips = true;
    std::int32_t pause = 0;
    std::int32_t hidePause = 0;
    std::int32_t shortPause = 0;
    TQelColor hintColour;
    TQelColor readOnlyColour;
    TQelColor focusColour;
    bool tabStopOnReadOnly = false;
    int language = 0;
    bool exitBtn = true;
    bool prefixFunctions = true;
    bool precedence = true;
    int inchFraction = 16;

    friend bool operator==(const OptionValues&, const OptionValues&) = default;
};

// The options dialog: tool tips, the fields' colours, tab stops, language, the Exit button
// and the popup calculator's modes, with two buttons that fill in a fixed set of values.
// It sees every key first: Enter accepts and Escape cancels, whatever control has the focus.
class TOptionsForm : public QDialog {
    Q_OBJECT

public:
    // `look` styles the fields and the pages, `groupLook` the language group.
    TOptionsForm(TQelUICtrl& look, const TQelUICtrl& groupLook, QWidget* parent = nullptr);
    ~TOptionsForm() override;

    // Fills the controls in the order the settings are read; choosing the language item
    // loads that language's texts.
    void ShowValues(const OptionValues& values);
    OptionValues Values() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Preset {
        TQelColor readOnly;
        TQelColor focus;
    };

    void buildToolbar();
    QWidget* buildDisplayPage(const TQelUICtrl& groupLook);
    QWidget* buildHintsPage(TQelUICtrl& look);
    QWidget* buildCalculatorPage();
    QToolButton* addButton(const char* name, const QString& icon, int width);

    void FormActivate();
    bool FormKeyPress(int key);
    void OkBtnClick() { accept(); }
    void CancelBtnClick() { reject(); }
    void DefaultsBtnClick();
    void PlainBtnClick();
    void LanguageRGStateChange();
    void ApplyDialogTexts();
    void applyFixedTexts();
    void ApplyPreset(const Preset& preset);
    void SelectInchFraction(int denominator);

    bool m_firstActivate = true;

    QToolButton* m_defaultsBtn = nullptr;
    QToolButton* m_plainBtn = nullptr;
    QToolButton* m_okBtn = nullptr;
    QToolButton* m_cancelBtn = nullptr;
    QTabWidget* m_pc = nullptr;
    TQelColorPicker* m_roCCB = nullptr;
    TQelkitLabel* m_roColorLbl = nullptr;
    TQelColorPicker* m_focusCCB = nullptr;
    TQelkitLabel* m_focusColorLbl = nullptr;
    QCheckBox* m_tabStopCB = nullptr;
    TQelRadioGroup* m_languageRG = nullptr;
    QCheckBox* m_exitBtnCB = nullptr;
    QComboBox* m_inchFractionCB = nullptr;
    TQelkitLabel* m_inchFractionLbl = nullptr;
    QCheckBox* m_toolTipCB = nullptr;
    TQelPosEdit* m_ttPause = nullptr;
    TQelPosEdit* m_ttHidePause = nullptr;
    TQelPosEdit* m_ttShortPause = nullptr;
    TQelkitLabel* m_pauseLbl = nullptr;
    TQelkitLabel* m_hidePauseLbl = nullptr;
    TQelkitLabel* m_shortPauseLbl = nullptr;
    TQelColorPicker* m_hintCCB = nullptr;
    TQelkitLabel* m_hintColorLbl = nullptr;
    QCheckBox* m_prefixFnCB = nullptr;
    QCheckBox* m_precedenceCB = nullptr;
};

// Shows the options dialog on the settings in memory; when it is accepted, stores the
// edited values there and returns true. A cancelled dialog changes no setting, and the
// texts of the stored language are loaded again in case another language was tried.
bool ShowOptions(QWidget* parent);

}  // namespace pelbrook
