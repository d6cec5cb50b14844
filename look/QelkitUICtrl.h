// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/EnumSet.h"
#include "look/QelkitColorSets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pelbrook {

// Which of a field's settings come from its look controller.
enum class TQelUIUsageType : std::uint8_t { eutColorSet, eutBlank_Null, eutNavigation, eutFormat };
using TQelUIUsageTypes = EnumSet<TQelUIUsageType>;
inline constexpr TQelUIUsageTypes AllUIUsageTypes{TQelUIUsageType::eutColorSet, TQelUIUsageType::eutBlank_Null,
                                                  TQelUIUsageType::eutNavigation, TQelUIUsageType::eutFormat};

inline constexpr const char* DefaultNullStr = "<empty>";

class TQelUICtrl;

// A control registered with a look controller. The controls themselves live in the user interface;
// the controller only tells them what changed.
class TQelUICtrlClient {
public:
    // The controller's colours changed: recompute the colours and repaint.
    virtual void UICtrlColorSetChanged() = 0;
    // The controller's flat look changed: re-apply it.
    virtual void UICtrlFlatChanged() = 0;
    // A null, blank or format setting changed: rebuild the text.
    virtual void UICtrlTextSettingsChanged() = 0;
    // The controller is going away: drop the link and, unless the application is closing,
    // recompute the colours from the control's own colour set.
    virtual void UICtrlDestroyed(TQelUICtrl& controller) = 0;

protected:
    ~TQelUICtrlClient() = default;
};

using TQelSpecialColorEvent = std::function<void(TQelUICtrlClient& sender, bool& useSpecialColor)>;

// A look shared by many controls, so that one change restyles all of them.
class TQelUICtrl {
public:
    TQelUICtrl();
    TQelUICtrl(const TQelUICtrl&) = delete;
    TQelUICtrl& operator=(const TQelUICtrl&) = delete;
    ~TQelUICtrl();

    TQelCompleteColorSet& ColorSet() { return m_colorSet; }
    const TQelCompleteColorSet& ColorSet() const { return m_colorSet; }
    // Copies the given set into the owned one.
    void SetColorSet(const TQelColorSet& source) { m_colorSet.Assign(source); }

    // A control registers once; registering again changes nothing.
    void RegisterControl(TQelUICtrlClient& control);
    void UnregisterControl(TQelUICtrlClient& control);
    bool IsRegistered(const TQelUICtrlClient& control) const;

    // Writes that change the text a field shows; a real change rebuilds every registered text.
    const std::string& NullStr() const { return m_nullStr; }
    void SetNullStr(const std::string& value);
    bool UseTypesInBlanks() const { return m_useTypesInBlanks; }
    void SetUseTypesInBlanks(bool value) { setTextSetting(m_useTypesInBlanks, value); }
    bool BlankWhenNull() const { return m_blankWhenNull; }
    void SetBlankWhenNull(bool value) { setTextSetting(m_blankWhenNull, value); }
    bool BlankWhenZero() const { return m_blankWhenZero; }
    void SetBlankWhenZero(bool value) { setTextSetting(m_blankWhenZero, value); }
    bool DateBlankWhenNull() const { return m_dateBlankWhenNull; }
    void SetDateBlankWhenNull(bool value) { setTextSetting(m_dateBlankWhenNull, value); }
    bool DateBlankWhenZero() const { return m_dateBlankWhenZero; }
    void SetDateBlankWhenZero(bool value) { setTextSetting(m_dateBlankWhenZero, value); }
    bool CurrBlankWhenNull() const { return m_currBlankWhenNull; }
    void SetCurrBlankWhenNull(bool value) { setTextSetting(m_currBlankWhenNull, value); }
    bool CurrBlankWhenZero() const { return m_currBlankWhenZero; }
    void SetCurrBlankWhenZero(bool value) { setTextSetting(m_currBlankWhenZero, value); }
    bool NegAsBrackets() const { return m_negAsBrackets; }
    void SetNegAsBrackets(bool value) { setTextSetting(m_negAsBrackets, value); }

    // Plain stores: fields read them when they need them.
    bool BlankIsNull() const { return m_blankIsNull; }
    void SetBlankIsNull(bool value) { m_blankIsNull = value; }
    bool DateBlankIsNull() const { return m_dateBlankIsNull; }
    void SetDateBlankIsNull(bool value) { m_dateBlankIsNull = value; }
    bool CurrBlankIsNull() const { return m_currBlankIsNull; }
    void SetCurrBlankIsNull(bool value) { m_currBlankIsNull = value; }
    bool AllowKbdNull() const { return m_allowKbdNull; }
    void SetAllowKbdNull(bool value) { m_allowKbdNull = value; }
    bool EnterAsTab() const { return m_enterAsTab; }
    void SetEnterAsTab(bool value) { m_enterAsTab = value; }
    bool ESCAsUndo() const { return m_escAsUndo; }
    void SetESCAsUndo(bool value) { m_escAsUndo = value; }
    bool ArrowsAsTab() const { return m_arrowsAsTab; }
    void SetArrowsAsTab(bool value) { m_arrowsAsTab = value; }
    bool NoTabStopOnReadOnly() const { return m_noTabStopOnReadOnly; }
    void SetNoTabStopOnReadOnly(bool value) { m_noTabStopOnReadOnly = value; }

    std::function<void(TQelUICtrl& sender)> OnColorSetChange;
    TQelSpecialColorEvent OnSpecialColor;

private:
    void setTextSetting(bool& setting, bool value);
    void colorSetChanged();
    // Tells every registered control; a control may unregister while being told.
    void notifyControls(void (TQelUICtrlClient::*notice)());

    TQelCompleteColorSet m_colorSet;
    std::vector<TQelUICtrlClient*> m_controls;
    std::string m_nullStr = DefaultNullStr;
    bool m_useTypesInBlanks = false;
    bool m_blankWhenNull = false;
    bool m_blankWhenZero = false;
    bool m_dateBlankWhenNull = false;
    bool m_dateBlankWhenZero = false;
    bool m_currBlankWhenNull = false;
    bool m_currBlankWhenZero = false;
    bool m_negAsBrackets = false;
    bool m_blankIsNull = false;
    bool m_dateBlankIsNull = false;
    bool m_currBlankIsNull = false;
    bool m_allowKbdNull = true;
    bool m_enterAsTab = true;
    bool m_escAsUndo = true;
    bool m_arrowsAsTab = true;
    bool m_noTabStopOnReadOnly = true;
};

// Moves a control's registration from the controller it holds to `next`, which it then
// holds; false, with nothing changed, when they are the same.
inline bool MoveRegistration(TQelUICtrl*& held, TQelUICtrl* next, TQelUICtrlClient& control)
{
    if (next == held)
        return false;
    if (held)
        held->UnregisterControl(control);
    held = next;
    if (held)
        held->RegisterControl(control);
    return true;
}

// The controller that governs one kind of a field's settings, or nullptr when the field's own apply.
inline TQelUICtrl* GoverningUICtrl(TQelUICtrl* controller, TQelUIUsageTypes usage, TQelUIUsageType kind)
{
    return controller && usage.contains(kind) ? controller : nullptr;
}

// The colour set a field resolves its colours with: the controller's when it governs colours.
inline TQelEditColorSet& EffectiveColorSet(TQelUICtrl* controller, TQelUIUsageTypes usage, TQelEditColorSet& own)
{
    TQelUICtrl* governing = GoverningUICtrl(controller, usage, TQelUIUsageType::eutColorSet);
    return governing ? governing->ColorSet() : own;
}

}  // namespace pelbrook
