// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "look/QelkitColor.h"
#include "look/QelkitColorSets.h"
#include "look/QelkitUICtrl.h"
#include "ui/QelkitCalcForm.h"

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pelbrook {

class TQelCalcEdit;
class TQelStoreCtrl;

// Where Execute places the popup.
enum class TQelWindowPosition : std::uint8_t { ewpScreenCenter, ewpOwnerCenter };

using TQelStartCalculatorEvent = std::function<void(QObject* sender, TQelCalcForm& window)>;
using TQelExecuteEvent = std::function<void(QObject* sender, bool& transferred)>;
using TQelExecutePosEvent = std::function<void(QObject* sender, QPoint position, bool& transferred)>;

// The calculator component: holds the calculator's settings, value and memory from one popup
// to the next, and pops up a fresh window and engine for each Execute.
class TQelCalculator : public QObject, public TQelUICtrlClient {
public:
    explicit TQelCalculator(QObject* owner = nullptr);
    ~TQelCalculator() override;

    // The switches kept in a settings store, under the store's own section: "Radians",
    // "Use Memory" (LoadMemoryAtStart; without it the memory starts at 0), "Trim Trailing
    // Zeroes", "Show Thousands Separators", "Lakh Formatting", "Prefix Functions",
    // "Precedence", "Stay On Top", "Operator Same Line", "Binary Percent". A store without
    // storage is left alone.
    void LoadFromStore(TQelStoreCtrl& store);
    void SaveToStore(TQelStoreCtrl& store) const;

    // True when the user left with the exit key, the exit button or the title-bar close.
    bool Execute();
    bool ExecutePos(int left, int top);

    QString Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    Extended Value() const { return m_value; }
    void SetValue(Extended value) { m_value = value; }
    Extended Memory() const { return m_memory; }
    void SetMemory(Extended value) { m_memory = value; }
    bool Radians() const { return m_radians; }
    void SetRadians(bool on) { m_radians = on; }

    // The engine settings, pushed into each popup and read back after a transfer.
    std::uint8_t DecimalPlaces() const { return m_engineSettings.decimalPlaces; }
    void SetDecimalPlaces(std::uint8_t places) { m_engineSettings.decimalPlaces = places; }
    bool Precedence() const { return m_engineSettings.precedence; }
    void SetPrecedence(bool on) { m_engineSettings.precedence = on; }
    bool PrefixFunctions() const { return m_engineSettings.prefixFunctions; }
    void SetPrefixFunctions(bool on) { m_engineSettings.prefixFunctions = on; }
    bool BinaryPercent() const { return m_engineSettings.binaryPercent; }
    void SetBinaryPercent(bool on) { m_engineSettings.binaryPercent = on; }
    bool TrimTrailingZeroes() const { return m_engineSettings.trimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool on) { m_engineSettings.trimTrailingZeroes = on; }
    bool OperatorSameLine() const { return m_engineSettings.operatorSameLine; }
    void SetOperatorSameLine(bool on) { m_engineSettings.operatorSameLine = on; }
    bool LakhFormatting() const { return m_engineSettings.lakhFormatting; }
    void SetLakhFormatting(bool on) { m_engineSettings.lakhFormatting = on; }
    bool ShowThousandsSeparators() const { return m_engineSettings.showThousandsSeparators; }
    void SetShowThousandsSeparators(bool on) { m_engineSettings.showThousandsSeparators = on; }

    bool OverrideDecimalPlaces() const { return m_overrideDecimalPlaces; }
    void SetOverrideDecimalPlaces(bool on) { m_overrideDecimalPlaces = on; }
    bool ReturnDecimalPlaces() const { return m_returnDecimalPlaces; }
    void SetReturnDecimalPlaces(bool on) { m_returnDecimalPlaces = on; }
    bool ReadOnlyDecimalPlaces() const { return m_readOnlyDecimalPlaces; }
    void SetReadOnlyDecimalPlaces(bool on) { m_readOnlyDecimalPlaces = on; }
    bool Flat() const { return m_flat; }
    void SetFlat(bool on) { m_flat = on; }
    bool SmallCalc() const { return m_smallCalc; }
    void SetSmallCalc(bool on) { m_smallCalc = on; }
    bool StayOnTop() const { return m_stayOnTop; }
    void SetStayOnTop(bool on) { m_stayOnTop = on; }
    QString DispFont() const { return m_dispFont; }
    void SetDispFont(const QString& family) { m_dispFont = family; }
    TQelColor ColorBackground() const { return m_colorBackground; }
    void SetColorBackground(TQelColor colour) { m_colorBackground = colour; }
    QString ExitHint() const { return m_exitHint; }
    void SetExitHint(const QString& hint) { m_exitHint = hint; }
    TQelWindowPosition Position() const { return m_position; }
    void SetPosition(TQelWindowPosition position) { m_position = position; }
    bool LoadMemoryAtStart() const { return m_loadMemoryAtStart; }
    void SetLoadMemoryAtStart(bool on) { m_loadMemoryAtStart = on; }

    // The fields' button picture; the fields reload theirs when it or HiColorOnly changes.
    QIcon CalcEditGlyph() const { return m_calcEditGlyph; }
    void SetCalcEditGlyph(const QIcon& picture);
    bool HiColorOnly() const { return m_hiColorOnly; }
    void SetHiColorOnly(bool on);
    bool UseEditGlyph() const;
    // The window's exit, cancel, copy and paste pictures; a null icon keeps the built-in one.
    QIcon Picture(TQelCalcPicture which) const { return m_pictures[static_cast<int>(which)]; }
    void SetPicture(TQelCalcPicture which, const QIcon& picture) { m_pictures[static_cast<int>(which)] = picture; }

    // The look of the window's spinner: the controller's when set, else the colour set.
    TQelEditColorSet& ColorSet() { return m_colorSet; }
    TQelUICtrl* UICtrl() const { return m_uiCtrl; }
    void SetUICtrl(TQelUICtrl* controller) { MoveRegistration(m_uiCtrl, controller, *this); }

    // The controller's look reaches the spinner when a popup opens; only its end matters here.
    void UICtrlColorSetChanged() override {}
    void UICtrlFlatChanged() override {}
    void UICtrlTextSettingsChanged() override {}
    void UICtrlDestroyed(TQelUICtrl& controller) override;

    // The engine's last error message and the display text after the latest popup.
    QString LastError() const { return m_lastError; }
    QString ResultText() const { return m_resultText; }

    // The linked entry fields, told when the picture changes or the component goes.
    void RegisterEdit(TQelCalcEdit& field);
    void UnregisterEdit(TQelCalcEdit& field);
    void RefreshEditGlyphs();

    TQelStartCalculatorEvent OnStartCalculator;
    TQelExecuteEvent OnExecute;
    TQelExecutePosEvent OnExecutePos;

private:
    struct EngineSettings {
        std::uint8_t decimalPlaces = 4;
        bool precedence = true;
        bool prefixFunctions = false;
        bool binaryPercent = true;
        bool trimTrailingZeroes = false;
        bool operatorSameLine = false;
        bool lakhFormatting = false;
        bool showThousandsSeparators = true;
    };

    struct StoredSwitch;
    static const StoredSwitch StoredSwitches[];

    bool popUp(std::optional<QPoint> position);
    void prepare(TQelCalcForm& window, std::optional<QPoint> position);
    void pushSettings(IQelCalcEngine& engine) const;
    void readBack(const IQelCalcEngine& engine);

    QString m_title = QStringLiteral("Calculator");
    Extended m_value = 0;
    Extended m_memory = 0;
    bool m_radians = true;
    EngineSettings m_engineSettings;
    bool m_overrideDecimalPlaces = false;
    bool m_returnDecimalPlaces = false;
    bool m_readOnlyDecimalPlaces = false;
    bool m_flat = false;
    bool m_smallCalc = false;
    bool m_stayOnTop = false;
    QString m_dispFont = QStringLiteral("Arial");
    TQelColor m_colorBackground = clBtnFace;
    QString m_exitHint = QStringLiteral("Exit and Transfer Result");
    TQelWindowPosition m_position = TQelWindowPosition::ewpScreenCenter;
    bool m_loadMemoryAtStart = true;
    bool m_hiColorOnly = false;
    QIcon m_calcEditGlyph;
    QIcon m_pictures[4];
    TQelEditColorSet m_colorSet;
    TQelUICtrl* m_uiCtrl = nullptr;
    QString m_lastError;
    QString m_resultText;
    std::vector<TQelCalcEdit*> m_edits;
};

// The popup used by a field that has no calculator component: default settings, with the
// angle mode and the memory kept from one call to the next. Gives true on a transfer, and
// then the engine's value in `value`.
bool ShowCalculator(const QString& title, Extended& value, std::uint8_t decimalPlaces, bool flat,
                    std::optional<QPoint> position, const QString& fontName = QStringLiteral("Arial"));

}  // namespace pelbrook
