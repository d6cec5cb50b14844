// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitCalculator.h"

#include "base/QelkitStore.h"
#include "ui/QelkitCalcEdit.h"
#include "ui/QelkitColor.h"
#include "ui/QelkitMessages.h"
#include "ui/QelkitSpinEdit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>

namespace pelbrook {

namespace {

// Converts the engine's std::string texts with QString::fromStdString, which reads them as UTF-8.
QString fromBytes(const std::string& text)
{
    return QString::fromStdString(text);
}

// The screen the user works on: the active window's, else the primary one.
QScreen* workingScreen()
{
    // activeWindow is null when no window of the application has focus; primaryScreen can itself
    // be null, which is why callers test the result.
    if (QWidget* active = QApplication::activeWindow())
        return active->screen();
    return QGuiApplication::primaryScreen();
}

void placeWindow(TQelCalcForm& window, TQelWindowPosition position, std::optional<QPoint> point)
{
    // An explicit point always wins over the position setting.
    if (point) {
        window.move(*point);
        return;
    }
    // The window's own rect centre is subtracted so that its middle, not its corner, lands on the
    // screen's middle: a 200 by 300 window has rect centre (99, 149), so on a 1920 by 1080
    // available area it moves to (861, 391).
    if (position == TQelWindowPosition::ewpScreenCenter) {
        if (QScreen* screen = workingScreen())
            window.move(screen->availableGeometry().center() - window.rect().center());
    }
    // ewpOwnerCenter: a dialog that was not moved is centred over its parent when shown.
}

}  // namespace

TQelCalculator::TQelCalculator(QObject* owner) : QObject(owner) {}

// The linked fields drop their link and go back to their built-in picture.
TQelCalculator::~TQelCalculator()
{
    // Drops the registration with the look controller first, through the same path a property
    // change takes.
    SetUICtrl(nullptr);
    // The list is emptied before the fields are told, so a field that unregisters itself from
    // CalculatorGone cannot change the vector being walked.
    const std::vector<TQelCalcEdit*> edits = std::exchange(m_edits, {});
    for (TQelCalcEdit* edit : edits)
        edit->CalculatorGone(*this);
}

bool TQelCalculator::Execute()
{
    if (OnExecute) {
        // A handler replaces the popup entirely; one that leaves the flag alone reports no
        // transfer.
        bool transferred = false;
        OnExecute(this, transferred);
        return transferred;
    }
    return popUp(std::nullopt);
}

bool TQelCalculator::ExecutePos(int left, int top)
{
    if (OnExecutePos) {
        // As in Execute, the handler's flag is the only result, and the point is handed to it
        // unchanged.
        bool transferred = false;
        OnExecutePos(this, QPoint(left, top), transferred);
        return transferred;
    }
    return popUp(QPoint(left, top));
}

// A fresh window and engine for each popup; only the component's properties carry over.
bool TQelCalculator::popUp(std::optional<QPoint> position)
{
    // The window lives only for this call; exec blocks until the user leaves it.
    TQelCalcForm window(QApplication::activeWindow());
    prepare(window, position);
    // The handler runs after prepare, so it sees, and may change, the fully set-up window.
    if (OnStartCalculator)
        runGuarded([&] { OnStartCalculator(this, window); });
    window.exec();

    // Any way out but cancel counts as a transfer.
    const bool transferred = !window.Cancelled();
    // The error text is taken even on cancel, while value, memory and settings are kept only on a
    // transfer.
    m_lastError = fromBytes(window.Engine().LastError());
    if (transferred)
        readBack(window.Engine());
    return transferred;
}

void TQelCalculator::prepare(TQelCalcForm& window, std::optional<QPoint> position)
{
    window.SetExitHint(m_exitHint);
    window.SetStayOnTop(m_stayOnTop);
    window.setWindowTitle(m_title);
    window.SetSmallCalc(m_smallCalc);
    placeWindow(window, m_position, position);

    IQelCalcEngine& engine = window.Engine();
    pushSettings(engine);
    engine.SetValue(m_value);
    engine.SetMemory(m_memory);

    window.ApplyFont(m_dispFont);
    // A controller, when set, decides the spinner's look and the colour set is then not applied.
    if (m_uiCtrl)
        window.DecimalsSpin().SetUICtrl(m_uiCtrl);
    else
        window.DecimalsSpin().SetColorSet(m_colorSet);
    // Angle mode and the display refresh come after all engine values, so the displays show the
    // final state.
    engine.SetAngleMode(m_radians ? TQelAngleMode::eamRadians : TQelAngleMode::eamDegrees);
    window.SetReadOnlyDecimalPlaces(m_readOnlyDecimalPlaces);
    window.RefreshFromEngine();
    window.SetPanelColor(toQColor(m_colorBackground, window.palette()));
    window.SetFlat(m_flat);
    // The indices 0 to 3 are the picture enum's values in order, matching m_pictures.
    for (int which = 0; which < 4; ++which)
        window.SetPicture(static_cast<TQelCalcPicture>(which), m_pictures[which]);
}

// The order matters: the decimals reformat the display the earlier settings shape.
void TQelCalculator::pushSettings(IQelCalcEngine& engine) const
{
    engine.SetPrecedence(m_engineSettings.precedence);
    engine.SetDecimalPlaces(m_engineSettings.decimalPlaces);
    engine.SetTrimTrailingZeroes(m_engineSettings.trimTrailingZeroes);
    engine.SetOperatorSameLine(m_engineSettings.operatorSameLine);
    engine.SetShowThousandsSeparators(m_engineSettings.showThousandsSeparators);
    engine.SetLakhFormatting(m_engineSettings.lakhFormatting);
    engine.SetPrefixFunctions(m_engineSettings.prefixFunctions);
    engine.SetBinaryPercent(m_engineSettings.binaryPercent);
}

// Value is the number being typed if any: "=" is not pressed for the user.
void TQelCalculator::readBack(const IQelCalcEngine& engine)
{
    m_radians = engine.AngleMode() == TQelAngleMode::eamRadians;
    m_value = engine.Value();
    m_resultText = fromBytes(engine.Display());
    m_memory = engine.Memory();
    // Positional initialisation: the values must follow the field order of EngineSettings, since
    // reordering those bools would swap settings without any compile error.
    m_engineSettings = {engine.DecimalPlaces(),      engine.Precedence(),
                        engine.PrefixFunctions(),    engine.BinaryPercent(),
                        engine.TrimTrailingZeroes(), engine.OperatorSameLine(),
                        engine.LakhFormatting(),     engine.ShowThousandsSeparators()};
}

void TQelCalculator::SetCalcEditGlyph(const QIcon& picture)
{
    m_calcEditGlyph = picture;
    RefreshEditGlyphs();
}

void TQelCalculator::SetHiColorOnly(bool on)
{
    m_hiColorOnly = on;
    RefreshEditGlyphs();
}

// The picture needs more than 16 bits per pixel when HiColorOnly is set.
bool TQelCalculator::UseEditGlyph() const
{
    // Without a picture the fields keep their built-in one.
    if (m_calcEditGlyph.isNull())
        return false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the picture is used; with HiColorOnly a 16-bit screen refuses it while a
    // 24-bit one accepts it.
    return !(m_hiColorOnly && screen && screen->depth() <= 16);
}

void TQelCalculator::UICtrlDestroyed(TQelUICtrl& controller)
{
    // A controller other than the one held is ignored.
    if (&controller == m_uiCtrl)
        m_uiCtrl = nullptr;
}

// ---- the settings store --------------------------------------------------------------------

struct TQelCalculator::StoredSwitch {
    // In every entry exactly one of plain and engine is set.
    const char* key;
    bool TQelCalculator::*plain;
    bool EngineSettings::*engine;

    // The switch in a calculator, writable or not as the calculator is.
    template <class Calculator>
    auto& in(Calculator& calculator) const
    {
        // Gives bool& for a non-const calculator and const bool& for a const one, so loading and
        // saving share one table.
        return plain ? calculator.*plain : calculator.m_engineSettings.*engine;
    }
};

// The keys are read and written in this order.
const TQelCalculator::StoredSwitch TQelCalculator::StoredSwitches[] = {
    {"Radians", &TQelCalculator::m_radians, nullptr},
    {"Use Memory", &TQelCalculator::m_loadMemoryAtStart, nullptr},
    {"Trim Trailing Zeroes", nullptr, &EngineSettings::trimTrailingZeroes},
    {"Show Thousands Separators", nullptr, &EngineSettings::showThousandsSeparators},
    {"Lakh Formatting", nullptr, &EngineSettings::lakhFormatting},
    {"Prefix Functions", nullptr, &EngineSettings::prefixFunctions},
    {"Precedence", nullptr, &EngineSettings::precedence},
    {"Stay On Top", &TQelCalculator::m_stayOnTop, nullptr},
    {"Operator Same Line", nullptr, &EngineSettings::operatorSameLine},
    {"Binary Percent", nullptr, &EngineSettings::binaryPercent},
};

// Each key is read with the current value as its default; the store is closed also on failure.
void TQelCalculator::LoadFromStore(TQelStoreCtrl& store)
{
    // A store with no storage is never opened.
    if (store.StorageType() == TQelRegIniType::eriNeither)
        return;
    store.Open();
    const auto close = qScopeGuard([&] { store.Close(); });
    for (const StoredSwitch& stored : StoredSwitches) {
        bool& value = stored.in(*this);
        // The current value is the default, so a missing key leaves the switch as it was.
        value = store.ReadBool(stored.key, value);
    }
    // "Use Memory" was just read in the loop, so the stored switch decides whether the memory is
    // cleared.
    if (!m_loadMemoryAtStart)
        m_memory = 0;
}

void TQelCalculator::SaveToStore(TQelStoreCtrl& store) const
{
    if (store.StorageType() == TQelRegIniType::eriNeither)
        return;
    store.Open();
    const auto close = qScopeGuard([&] { store.Close(); });
    for (const StoredSwitch& stored : StoredSwitches)
        store.WriteBool(stored.key, stored.in(*this));
}

// ---- linked fields -------------------------------------------------------------------------

void TQelCalculator::RegisterEdit(TQelCalcEdit& field)
{
    // A field already registered is not added twice.
    if (std::find(m_edits.begin(), m_edits.end(), &field) == m_edits.end())
        m_edits.push_back(&field);
}

void TQelCalculator::UnregisterEdit(TQelCalcEdit& field)
{
    // Removes every match; a field never registered leaves the list unchanged.
    std::erase(m_edits, &field);
}

void TQelCalculator::RefreshEditGlyphs()
{
    for (TQelCalcEdit* edit : m_edits)
        edit->ReloadGlyph();
}

// ---- the stand-alone popup -----------------------------------------------------------------

bool ShowCalculator(const QString& title, Extended& value, std::uint8_t decimalPlaces, bool flat,
                    std::optional<QPoint> position, const QString& fontName)
{
    // Kept from one popup to the next, as a component would keep them.
    static bool radians = true;
    // Shared by every call in the run: angle mode starts in radians and memory at 0.
    static Extended memory = 0;

    TQelCalcForm window(QApplication::activeWindow());
    window.setWindowTitle(title);
    placeWindow(window, TQelWindowPosition::ewpScreenCenter, position);
    IQelCalcEngine& engine = window.Engine();
    // Only the decimal places are set here; every other engine setting keeps the engine's default.
    engine.SetDecimalPlaces(decimalPlaces);
    engine.SetAngleMode(radians ? TQelAngleMode::eamRadians : TQelAngleMode::eamDegrees);
    engine.SetMemory(memory);
    engine.SetValue(value);
    window.ApplyFont(fontName);
    window.SetFlat(flat);
    window.RefreshFromEngine();
    window.exec();
    if (window.Cancelled())
        return false;
    value = engine.Value();
    radians = engine.AngleMode() == TQelAngleMode::eamRadians;
    // Angle mode and memory are kept for the next call only after a transfer.
    memory = engine.Memory();
    return true;
}

}  // namespace pelbrook
