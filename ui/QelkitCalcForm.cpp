// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitCalcForm.h"

#include "numtext/QelkitConvert.h"
#include "ui/QelkitCalcIcons.h"
#include "ui/QelkitContrast.h"
#include "ui/QelkitFontScale.h"
#include "ui/QelkitMessages.h"
#include "ui/QelkitSpinEdit.h"

#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

#include <string_view>

namespace pelbrook {

namespace {

// Logical pixels of the keypad: button width and height, display height.
constexpr int ButtonW = 30;
// Keypad buttons are 22 logical pixels high, and this height sets the pitch of every row that
// rowTop computes.
constexpr int ButtonH = 22;
// The displays are 24 high, and each is as wide as the client less both margins: 190 - 10 = 180.
constexpr int DisplayH = 24;
constexpr int Margin = 5;
// The tools row starts 10 pixels below the value display, so 24 + 10 = 34.
constexpr int ToolsTop = DisplayH + 10;
// Six button columns plus a margin on each side: 6 * 30 + 10 = 190 pixels wide in both layouts.
constexpr int ClientW = 6 * ButtonW + 2 * Margin;
// The full layout is 2 * 34 + 8 * 22 + 5 = 249 high. The memory display ends at 220 + 24 = 244,
// inside that height.
constexpr int FullClientH = 2 * ToolsTop + 8 * ButtonH + 5;
// The small layout is 2 * 34 + 6 * 22 + 3 = 203 high. Its memory display ends at 174 + 24 = 198.
constexpr int SmallClientH = 2 * ToolsTop + 6 * ButtonH + 3;
// The display font's pixel size before applyDisplayFonts passes it through FontScaled.
constexpr int DisplayPixelSize = 15;

// This text is shown in the value display by pasteValue. The engine's value is left untouched.
const QString InvalidNumberText = QStringLiteral("Invalid number");

// The rows of the keypad. The scientific rows exist in the full layout only.
enum class Row : std::uint8_t { Tools, Sci1, Sci2, Digits1, Digits2, Digits3, Digits4, Digits5, Hidden };

// One entry of Places, looked up by button name in applyLayout and orderTabStops. Names with no
// button, such as RootKey, never appear here.
struct Place {
    const char* button;
    int column;
    Row full;
    Row small;
    // The width in button columns. EqualsBtn spans 3, filling columns 3 to 5 of the last digit
    // row.
    int span = 1;
    // Only PercentBtn uses this. In the small layout it moves to column 4 of Digits3, the place of
    // PiBtn, which is hidden there.
    int smallColumn = -1;  // when the small layout moves the button sideways
};

// Where each button sits in the full and in the small layout.
constexpr Place Places[] = {
    {"CopyBtn", 0, Row::Tools, Row::Tools},
    {"PasteBtn", 1, Row::Tools, Row::Tools},
    {"CancelBtn", 4, Row::Tools, Row::Tools},
    {"ExitBtn", 5, Row::Tools, Row::Tools},
    {"SinBtn", 0, Row::Sci1, Row::Hidden},
    {"CosBtn", 1, Row::Sci1, Row::Hidden},
    {"TanBtn", 2, Row::Sci1, Row::Hidden},
    {"PercentBtn", 3, Row::Sci1, Row::Digits3, 1, 4},
    {"RadBtn", 4, Row::Sci1, Row::Hidden},
    {"InvBtn", 5, Row::Sci1, Row::Hidden},
    {"PowerBtn", 0, Row::Sci2, Row::Hidden},
    {"SquareBtn", 1, Row::Sci2, Row::Hidden},
    {"SqRootBtn", 2, Row::Sci2, Row::Hidden},
    {"InvertBtn", 3, Row::Sci2, Row::Hidden},
    {"LogBtn", 4, Row::Sci2, Row::Hidden},
    {"LNBtn", 5, Row::Sci2, Row::Hidden},
    {"SevenBtn", 0, Row::Digits1, Row::Digits1},
    {"EightBtn", 1, Row::Digits1, Row::Digits1},
    {"NineBtn", 2, Row::Digits1, Row::Digits1},
    {"MultiplyBtn", 3, Row::Digits1, Row::Digits1},
    {"AllClearBtn", 4, Row::Digits1, Row::Digits1},
    {"MemoryClearBtn", 5, Row::Digits1, Row::Digits1},
    {"FourBtn", 0, Row::Digits2, Row::Digits2},
    {"FiveBtn", 1, Row::Digits2, Row::Digits2},
    {"SixBtn", 2, Row::Digits2, Row::Digits2},
    {"DivideBtn", 3, Row::Digits2, Row::Digits2},
    {"ClearBtn", 4, Row::Digits2, Row::Digits2},
    {"MemoryAddBtn", 5, Row::Digits2, Row::Digits2},
    {"OneBtn", 0, Row::Digits3, Row::Digits3},
    {"TwoBtn", 1, Row::Digits3, Row::Digits3},
    {"ThreeBtn", 2, Row::Digits3, Row::Digits3},
    {"AddBtn", 3, Row::Digits3, Row::Digits3},
    {"PiBtn", 4, Row::Digits3, Row::Hidden},
    {"MemorySubtractBtn", 5, Row::Digits3, Row::Digits3},
    {"ZeroBtn", 0, Row::Digits4, Row::Digits4},
    {"PointBtn", 1, Row::Digits4, Row::Digits4},
    {"ChangeSignBtn", 2, Row::Digits4, Row::Digits4},
    {"SubtractBtn", 3, Row::Digits4, Row::Digits4},
    {"EBtn", 4, Row::Digits4, Row::Hidden},
    {"MemoryRecallBtn", 5, Row::Digits4, Row::Digits4},
    {"LeftBracketBtn", 0, Row::Digits5, Row::Digits5},
    {"RightBracketBtn", 1, Row::Digits5, Row::Digits5},
    {"BackSpaceBtn", 2, Row::Digits5, Row::Digits5},
    {"EqualsBtn", 3, Row::Digits5, Row::Digits5, 3},
};

// The top of a row: the full layout has two scientific rows above the digit block.
int rowTop(Row row, bool small)
{
    // The first scientific row: one button row below the tools row plus a 3 pixel gap, so 22 + 34
    // + 3 = 59.
    const int sciTop = ButtonH + ToolsTop + 3;
    // The small layout has no scientific rows, so its digit block starts where Sci1 would. In the
    // full layout it starts two rows plus 2 pixels lower: 59 + 44 + 2 = 105.
    const int digitsTop = small ? sciTop : sciTop + 2 * ButtonH + 2;
    switch (row) {
    case Row::Tools:
        return ToolsTop;
    case Row::Sci1:
        return sciTop;
    case Row::Sci2:
        return sciTop + ButtonH;
    // Hidden buttons get a top of 0, but applyLayout also hides them, so this position is never
    // seen.
    case Row::Hidden:
        return 0;
    default:
        // This relies on Digits1 to Digits5 being consecutive in Row. For example, Digits5 in the
        // full layout is at 105 + 4 * 22 = 193.
        return digitsTop + (static_cast<int>(row) - static_cast<int>(Row::Digits1)) * ButtonH;
    }
}

// Keys of the keyboard that are characters, upper-cased, and the button each one presses.
struct CharacterKey {
    // This is compared with the upper-cased text of a key, so a lower-case letter matches too. For
    // example, 'x' becomes 'X' and presses MultiplyBtn.
    char key;
    const char* button;
};

// characterButton checks digits and the decimal separator before this table. The first matching
// entry wins. RootKey is an action in m_actions, not a button.
constexpr CharacterKey CharacterKeys[] = {
    {'+', "AddBtn"},
    {'-', "SubtractBtn"},
    {'*', "MultiplyBtn"},
    {'X', "MultiplyBtn"},
    {'/', "DivideBtn"},
    {'=', "EqualsBtn"},
    {'(', "LeftBracketBtn"},
    {')', "RightBracketBtn"},
    {'A', "AllClearBtn"},
    {'C', "ClearBtn"},
    {'I', "InvertBtn"},
    {'P', "PiBtn"},
    {'R', "SqRootBtn"},
    {'^', "PowerBtn"},
    {'@', "RootKey"},
    {'_', "ChangeSignBtn"},
    // The scientific keys, so that every button has a key of its own.
    {'S', "SinBtn"},
    {'O', "CosBtn"},
    {'T', "TanBtn"},
    {'%', "PercentBtn"},
    {'D', "RadBtn"},
    {'V', "InvBtn"},
    {'Q', "SquareBtn"},
    {'L', "LogBtn"},
    {'N', "LNBtn"},
    {'E', "EBtn"},
};

// Indexed by digit value, both when the buttons are created and when a typed digit is mapped to
// its button.
const char* const DigitButtons[] = {"ZeroBtn", "OneBtn", "TwoBtn",   "ThreeBtn", "FourBtn",
                                    "FiveBtn", "SixBtn", "SevenBtn", "EightBtn", "NineBtn"};

// Keys that are not characters: key, modifiers, button (or the action's own name).
struct CommandKey {
    // Compared with QKeyEvent::key().
    int key;
    // This must equal the event's Shift, Control, Alt and Meta modifiers exactly, so Ctrl+Shift+C
    // matches no entry.
    Qt::KeyboardModifiers modifiers;
    const char* button;
};

// keyDownButton consults this before the character table, so Ctrl+C copies rather than pressing
// ClearBtn through its 'C' text. Delete runs the ClearEntryKey action, which has no button.
const CommandKey CommandKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "EqualsBtn"},       {Qt::Key_Enter, Qt::NoModifier, "EqualsBtn"},
    {Qt::Key_Escape, Qt::NoModifier, "CancelBtn"},       {Qt::Key_Backspace, Qt::NoModifier, "BackSpaceBtn"},
    {Qt::Key_Delete, Qt::NoModifier, "ClearEntryKey"},   {Qt::Key_F10, Qt::NoModifier, "ExitBtn"},
    {Qt::Key_X, Qt::ControlModifier, "ExitBtn"},         {Qt::Key_C, Qt::ControlModifier, "CopyBtn"},
    {Qt::Key_Insert, Qt::ControlModifier, "CopyBtn"},    {Qt::Key_V, Qt::ControlModifier, "PasteBtn"},
    {Qt::Key_Insert, Qt::ShiftModifier, "PasteBtn"},     {Qt::Key_L, Qt::ControlModifier, "MemoryClearBtn"},
    {Qt::Key_P, Qt::ControlModifier, "MemoryAddBtn"},    {Qt::Key_Q, Qt::ControlModifier, "MemorySubtractBtn"},
    {Qt::Key_R, Qt::ControlModifier, "MemoryRecallBtn"},
};

// Turns an engine member function into a button action that calls it on the form's engine each
// time the action runs.
std::function<void(TQelCalcForm&)> engineKey(void (IQelCalcEngine::*key)())
{
    return [key](TQelCalcForm& form) { (form.Engine().*key)(); };
}

QString fromBytes(const std::string& text)
{
    // Engine texts arrive as std::string. QString::fromStdString reads them as UTF-8.
    return QString::fromStdString(text);
}

// The panel that holds the keyboard focus for the keypad, framed while it has it.
class KeypadPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // The base frame is painted first and the focus mark over it, and only while the panel has the
    // focus.
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            PaintFocusMark(painter, rect(), palette());
        }
    }
};

}  // namespace

// ---- TQelCalcForm --------------------------------------------------------------------------

TQelCalcForm::TQelCalcForm(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                  | Qt::WindowCloseButtonHint),
      m_engine(std::make_shared<TQelCalcEngine>())
{
    // The font before any control: each takes it as it is made, and none is told of a change.
    ApplyFont(QStringLiteral("Arial"));
    // All controls are children of the panel, so they share its background, which SetFlat and
    // SetPanelColor change.
    m_panel = new KeypadPanel(this);
    m_valueDisplay = new TQelCalcDisplay(QStringLiteral("Value"), m_panel);
    m_memoryDisplay = new TQelCalcDisplay(QStringLiteral("Memory"), m_panel);
    m_decimals = new TQelPosSpinEdit(m_panel);
    // The displays exist only from here on. The earlier ApplyFont call skipped them through its
    // null check, so their font is set now.
    applyDisplayFonts();
    setWindowTitle(QStringLiteral("Calculator"));
    m_panel->setAutoFillBackground(true);
    m_panel->setBackgroundRole(QPalette::Window);
    // The panel holds the keyboard focus, so no control swallows the calculator's keys.
    m_panel->setFocusPolicy(Qt::StrongFocus);
    m_panel->setAccessibleName(QStringLiteral("Calculator keypad"));
    // This hooks the spinner's OnChange before the engine exists as a source of values.
    // decimalsChanged therefore reaches a live engine.
    setUpDecimalsSpin();
    // The buttons must exist before orderTabStops, before applyLayout, and before any engine hook
    // runs, since showAngleMode and showInverse look them up by name.
    createButtons();
    orderTabStops();
    // The engine is cleared while unhooked, so none of its events reach the window.
    // RefreshFromEngine then shows the result once.
    m_engine->AllClear();
    hookEngine();
    RefreshFromEngine();
    applyLayout();
    // This comes after every control is made, since only children that exist now get the filter.
    watchKeysOfChildren();
    // The panel starts with the focus, so keys go to the calculator rather than to a button or the
    // spinner.
    m_panel->setFocus();
}

// The engine calls back into the window: its hooks go before either of them does.
TQelCalcForm::~TQelCalcForm()
{
    // The engine is held in a shared pointer, so it may outlive the window. Its hooks capture this
    // and are cleared first.
    unhookEngine();
    // Cleared so the spinner cannot call decimalsChanged on a window that is being destroyed.
    m_decimals->OnChange = nullptr;
}

// Changed with its arrows only: typed digits are the calculator's.
void TQelCalcForm::setUpDecimalsSpin()
{
    // Zero to 18 decimal places. decimalsChanged narrows the value to std::uint8_t, which holds
    // that range.
    m_decimals->SetMax(18);
    m_decimals->SetAlignment(TQelAlignment::taCenter);
    // Typed text is not taken, so digit keys stay free for the keypad.
    m_decimals->SetEditorEnabled(false);
    m_decimals->setToolTip(QStringLiteral("Decimal Places"));
    m_decimals->setAccessibleName(QStringLiteral("Decimal Places"));
    m_decimals->focusProxy()->setAccessibleName(QStringLiteral("Decimal Places"));
    // Each change of the spinner sets the engine's decimal places and redraws both displays.
    m_decimals->OnChange = [this](QObject*) { decimalsChanged(); };
    // The spinner's arrow buttons are its QToolButton children. Each is named by its arrow's
    // direction.
    const auto spinButtons = m_decimals->findChildren<QToolButton*>();
    for (QToolButton* spinButton : spinButtons)
        spinButton->setAccessibleName(spinButton->arrowType() == Qt::UpArrow ? QStringLiteral("More Decimal Places")
                                                                             : QStringLiteral("Fewer Decimal Places"));
}

void TQelCalcForm::createButtons()
{
    // Digits go through typeIntoEntry, which caps the entry's length. Each lambda captures its own
    // digit.
    for (int digit = 0; digit <= 9; ++digit)
        addButton(QLatin1String(DigitButtons[digit]), QString::number(digit), {},
                  [digit](TQelCalcForm& form) { form.typeIntoEntry([digit](IQelCalcEngine& e) { e.Digit(digit); }); });

    struct ButtonRow {
        const char* name;
        // The built-in picture's name is the caption without the leading ':'. For example, ":copy"
        // gives the picture "copy".
        const char* caption;  // a built-in picture's name when it starts with ':'
        const char* hint;
        Action action;
    };
    // PointBtn has an empty caption, since its text is set below from the locale's separator. The
    // Exit and Cancel actions record whether the result is to be transferred.
    const ButtonRow rows[] = {
        {"PointBtn", "", "", [](TQelCalcForm& f) { f.typeIntoEntry([](IQelCalcEngine& e) { e.DecimalPoint(); }); }},
        {"ChangeSignBtn", ":changesign", "Change Sign", engineKey(&IQelCalcEngine::ChangeSign)},
        {"AddBtn", ":add", "Add", engineKey(&IQelCalcEngine::Add)},
        {"SubtractBtn", ":subtract", "Subtract", engineKey(&IQelCalcEngine::Subtract)},
        {"MultiplyBtn", ":multiply", "Multiply", engineKey(&IQelCalcEngine::Multiply)},
        {"DivideBtn", ":divide", "Divide", engineKey(&IQelCalcEngine::Divide)},
        {"EqualsBtn", "=", "", engineKey(&IQelCalcEngine::Equals)},
        {"LeftBracketBtn", "(", "", engineKey(&IQelCalcEngine::LeftBracket)},
        {"RightBracketBtn", ")", "", engineKey(&IQelCalcEngine::RightBracket)},
        {"AllClearBtn", "AC", "All Clear", engineKey(&IQelCalcEngine::AllClear)},
        {"ClearBtn", "C", "Clear", engineKey(&IQelCalcEngine::Clear)},
        {"MemoryClearBtn", "MC", "Clear Memory", engineKey(&IQelCalcEngine::MemoryClear)},
        {"MemoryAddBtn", "M+", "Add To Memory", engineKey(&IQelCalcEngine::MemoryAdd)},
        {"MemorySubtractBtn", "M-", "Subtract From Memory", engineKey(&IQelCalcEngine::MemorySubtract)},
        {"MemoryRecallBtn", "MR", "Memory Recall", engineKey(&IQelCalcEngine::MemoryRecall)},
        {"PowerBtn", ":power", "Raised to the Power of", engineKey(&IQelCalcEngine::Power)},
        {"PiBtn", ":pi", "Pi (Constant)", engineKey(&IQelCalcEngine::Pi)},
        {"EBtn", "e", "Natural Constant", engineKey(&IQelCalcEngine::NaturalConstant)},
        {"SquareBtn", ":square", "Squares the Value", engineKey(&IQelCalcEngine::Square)},
        {"SqRootBtn", ":sqroot", "Square Roots the Value", engineKey(&IQelCalcEngine::SquareRoot)},
        {"InvertBtn", ":invert", "Inverts the Value", engineKey(&IQelCalcEngine::Reciprocal)},
        {"LogBtn", "log", "Logarithm to Base 10", engineKey(&IQelCalcEngine::Log)},
        {"LNBtn", "ln", "Natural Logarithm", engineKey(&IQelCalcEngine::Ln)},
        {"SinBtn", "sin", "Sine of Value", engineKey(&IQelCalcEngine::Sin)},
        {"CosBtn", "cos", "Cosine of Value", engineKey(&IQelCalcEngine::Cos)},
        {"TanBtn", "tan", "Tangent of Value", engineKey(&IQelCalcEngine::Tan)},
        {"InvBtn", "inv", "Inverse Operation", engineKey(&IQelCalcEngine::ToggleInverse)},
        {"RadBtn", "rad", "Radians or Degrees", [](TQelCalcForm& f) { f.cycleAngleMode(); }},
        {"PercentBtn", "%", "x Percent of y", engineKey(&IQelCalcEngine::Percent)},
        {"BackSpaceBtn", ":backspace", "BackSpace", engineKey(&IQelCalcEngine::Backspace)},
        {"CopyBtn", ":copy", "Copy Value to ClipBoard", [](TQelCalcForm& f) { f.copyValue(); }},
        {"PasteBtn", ":paste", "Paste Value from Clipboard", [](TQelCalcForm& f) { f.pasteValue(); }},
        {"ExitBtn", ":exit", "Exit and Transfer Result", [](TQelCalcForm& f) { f.leave(false); }},
        {"CancelBtn", ":cancel", "Exit and Do Not Transfer Result", [](TQelCalcForm& f) { f.leave(true); }},
    };
    // Picture buttons are created without text, and their picture name is stored. applyPictures
    // later sets their icons from these names.
    for (const ButtonRow& row : rows) {
        const QString caption = QString::fromLatin1(row.caption);
        const bool picture = caption.startsWith(QLatin1Char(':'));
        const QString name = QLatin1String(row.name);
        addButton(name, picture ? QString() : caption, QLatin1String(row.hint), row.action);
        if (picture)
            m_pictureNames.insert(name, caption.mid(1));
    }
    // The two switches show their state: inv while the next function is inverted, the angle
    // key while angles are radians.
    for (const char* toggle : {"InvBtn", "RadBtn"})
        m_buttons.value(QLatin1String(toggle))->setCheckable(true);
    // The angle key's text changes with the mode in showAngleMode, so its accessible name is fixed
    // here.
    m_buttons.value(QStringLiteral("RadBtn"))->setAccessibleName(QStringLiteral("Radians"));
    QToolButton* point = m_buttons.value(QStringLiteral("PointBtn"));
    // The button shows the separator that characterButton accepts, so button and keyboard agree.
    point->setText(QString(QChar::fromLatin1(DecimalSeparator())));
    point->setAccessibleName(QStringLiteral("Decimal Point"));
    // This must come after the loop, since applyPicture looks up the buttons and names that the
    // loop filled.
    applyPictures();

    // Keys that press no button of their own.
    m_actions.insert(QStringLiteral("RootKey"), [](TQelCalcForm& f) {
        f.Engine().ToggleInverse();
        f.Engine().Power();
    });
    // The Delete key runs the same engine call as ClearBtn.
    m_actions.insert(QStringLiteral("ClearEntryKey"), engineKey(&IQelCalcEngine::Clear));
}

// A button's accessible name is its hint; without one, the caption names it.
QToolButton* TQelCalcForm::addButton(const QString& name, const QString& caption, const QString& hint, Action action)
{
    // The panel owns each button and deletes it with the window.
    auto* button = new QToolButton(m_panel);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    // Without a hint, the accessible name stays unset, so the caption names the button.
    if (!hint.isEmpty())
        button->setAccessibleName(hint);
    // Reached by Tab as well as by its key, and pressed with Space.
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // buttonClicked finds the action by the sender's object name, so the name links the button to
    // its entry in m_actions.
    connect(button, &QToolButton::clicked, this, &TQelCalcForm::buttonClicked);
    m_buttons.insert(name, button);
    // The action is stored under the same name as the button. Press can therefore run it by name,
    // whether it comes from a click or a key.
    m_actions.insert(name, std::move(action));
    return button;
}

void TQelCalcForm::buttonClicked()
{
    // The button's object name was set by addButton.
    Press(sender()->objectName());
}

void TQelCalcForm::Press(const QString& buttonName)
{
    // A name with no action, such as an unknown key mapping, does nothing.
    const auto action = m_actions.constFind(buttonName);
    if (action != m_actions.constEnd())
        runGuarded([&] { (*action)(*this); });
}

// The engine fires several times per key; each time the window only reads what it shows.
void TQelCalcForm::hookEngine()
{
    // Each hook only re-reads and shows engine state, so firing several times per key costs
    // nothing more than a redraw.
    m_engine->OnDisplayChange = [this](IQelCalcEngine&) { showValue(); };
    m_engine->OnMemoryChange = [this](IQelCalcEngine&) { showMemory(); };
    m_engine->OnDecimalsChange = [this](IQelCalcEngine& engine) { m_decimals->SetValue(engine.DecimalPlaces()); };
    m_engine->OnAngleModeChange = [this](IQelCalcEngine&) { showAngleMode(); };
    m_engine->OnModifiersOn = [this](IQelCalcEngine&) { showInverse(); };
    // Both directions use one handler, since showInverse reads the current state either way.
    m_engine->OnModifiersOff = m_engine->OnModifiersOn;
}

void TQelCalcForm::showAngleMode()
{
    QToolButton* angles = m_buttons.value(QStringLiteral("RadBtn"));
    // The engine's text for the current mode becomes the key's caption.
    angles->setText(fromBytes(m_engine->AngleModeText()));
    // The key is shown pressed only in radians.
    angles->setChecked(m_engine->AngleMode() == TQelAngleMode::eamRadians);
}

void TQelCalcForm::showInverse()
{
    m_buttons.value(QStringLiteral("InvBtn"))->setChecked(m_engine->Inverse());
}

// Tab walks the window as it is laid out: the keypad, then its rows from left to right.
void TQelCalcForm::orderTabStops()
{
    // The panel is first in the tab order, then the buttons in the order of Places.
    QWidget* previous = m_panel;
    for (const Place& place : Places) {
        QWidget* next = m_buttons.value(QLatin1String(place.button));
        QWidget::setTabOrder(previous, next);
        previous = next;
        // The spinner sits in the tools row between PasteBtn (column 1) and CancelBtn (column 4),
        // so it is placed in the tab order at the same point. string_view compares the text, not
        // the pointer.
        if (place.button == std::string_view("PasteBtn")) {
            QWidget::setTabOrder(previous, m_decimals);
            previous = m_decimals;
        }
    }
}

void TQelCalcForm::unhookEngine()
{
    m_engine->OnDisplayChange = nullptr;
    m_engine->OnMemoryChange = nullptr;
    m_engine->OnDecimalsChange = nullptr;
    m_engine->OnAngleModeChange = nullptr;
    m_engine->OnModifiersOn = nullptr;
    m_engine->OnModifiersOff = nullptr;
}

// An entry emptied by Backspace reads as 0.
void TQelCalcForm::showValue()
{
    // The engine's display text is read each time. An empty text is shown as 0.
    const QString shown = fromBytes(m_engine->Display());
    m_valueDisplay->ShowText(shown.isEmpty() ? QStringLiteral("0") : shown);
}

void TQelCalcForm::showMemory()
{
    m_memoryDisplay->ShowText(fromBytes(m_engine->MemoryText()));
}

void TQelCalcForm::RefreshFromEngine()
{
    // Each hook is run once so every display and switch matches the engine. hookEngine must have
    // run first. OnModifiersOff is left out, since it is the same handler as OnModifiersOn.
    for (const TQelCalcEvent& shows : {m_engine->OnDisplayChange, m_engine->OnMemoryChange, m_engine->OnDecimalsChange,
                                       m_engine->OnAngleModeChange, m_engine->OnModifiersOn})
        shows(*m_engine);
}

void TQelCalcForm::applyLayout()
{
    // The width is fixed at 190 in both layouts; only the height changes, between 249 and 203.
    const int clientH = m_smallCalc ? SmallClientH : FullClientH;
    setFixedSize(ClientW, clientH);
    m_panel->setGeometry(0, 0, ClientW, clientH);
    const int displayW = ClientW - 2 * Margin;
    m_valueDisplay->setGeometry(Margin, Margin, displayW, DisplayH);
    // The spinner covers columns 2 and 3 of the tools row: x = 5 + 60 = 65, 60 wide.
    m_decimals->setGeometry(Margin + 2 * ButtonW, ToolsTop, 2 * ButtonW, ButtonH);
    for (const Place& place : Places) {
        QToolButton* button = m_buttons.value(QLatin1String(place.button));
        const Row row = m_smallCalc ? place.small : place.full;
        // smallColumn is used only in the small layout, and only when it is set (0 or more).
        const int column = m_smallCalc && place.smallColumn >= 0 ? place.smallColumn : place.column;
        // Placed before shown: a shown widget without a size of its own measures itself.
        button->setGeometry(Margin + column * ButtonW, rowTop(row, m_smallCalc), place.span * ButtonW, ButtonH);
        button->setVisible(row != Row::Hidden);
    }
    // Five digit rows plus 5 pixels below the digit block. In the full layout that is 105 + 110 +
    // 5 = 220; in the small layout, 59 + 110 + 5 = 174.
    const int memoryTop = rowTop(Row::Digits1, m_smallCalc) + 5 * ButtonH + 5;
    m_memoryDisplay->setGeometry(Margin, memoryTop, displayW, DisplayH);
    // Runs last, once all sizes and positions are set.
    ScaleForFont(*this);
}

void TQelCalcForm::SetSmallCalc(bool small)
{
    // No early return, so every call lays the window out again, even without a change.
    m_smallCalc = small;
    applyLayout();
}

// Flat buttons sit on a panel of the button-face colour.
void TQelCalcForm::SetFlat(bool flat)
{
    // Repeating the current setting does nothing.
    if (flat == m_flat)
        return;
    m_flat = flat;
    // The panel's role decides which palette colour fills it, so SetPanelColor then tints
    // whichever role is current.
    m_panel->setBackgroundRole(flat ? QPalette::Button : QPalette::Window);
    // Auto-raised buttons draw no frame until the mouse is over them.
    for (QToolButton* button : std::as_const(m_buttons))
        button->setAutoRaise(flat);
    m_decimals->ColorSet().SetFlat(flat);
    m_decimals->ColorSet().SetFlatBtns(flat);
}

void TQelCalcForm::SetStayOnTop(bool on)
{
    m_stayOnTop = on;
    // In Qt, changing the window flags of a shown window hides it until it is shown again.
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

// The buttons and the spinner take the window's font; the displays keep their own size.
void TQelCalcForm::ApplyFont(const QString& family)
{
    // This starts from the current font, so its size and style are kept and only the family
    // changes.
    QFont font = this->font();
    font.setFamily(family);
    setFont(font);
    // Null while the constructor runs this before the displays exist. The constructor sets their
    // fonts itself later.
    if (m_valueDisplay)
        applyDisplayFonts();
}

void TQelCalcForm::applyDisplayFonts()
{
    // The displays take the window's family but a fixed, scaled pixel size, so the buttons' font
    // size does not change them.
    QFont font = this->font();
    font.setPixelSize(FontScaled(*this, DisplayPixelSize));
    m_valueDisplay->setFont(font);
    m_memoryDisplay->setFont(font);
}

void TQelCalcForm::SetExitHint(const QString& hint)
{
    QToolButton* exit = m_buttons.value(QStringLiteral("ExitBtn"));
    exit->setToolTip(hint);
    // The hint also becomes the accessible name, as addButton does for hints.
    exit->setAccessibleName(hint);
}

void TQelCalcForm::SetPanelColor(const QColor& colour)
{
    // An invalid colour leaves the panel as it was.
    if (!colour.isValid())
        return;
    QPalette palette = m_panel->palette();
    // The colour goes to the panel's current background role, which is Window, or Button while
    // flat.
    palette.setColor(m_panel->backgroundRole(), colour);
    m_panel->setPalette(palette);
}

void TQelCalcForm::SetReadOnlyDecimalPlaces(bool readOnly)
{
    // This only locks the spinner. The engine's decimal places stay as they were.
    m_decimals->SetReadOnly(readOnly);
}

// The component sets all four pictures at every popup, mostly to none: only a change is applied.
void TQelCalcForm::SetPicture(TQelCalcPicture which, const QIcon& picture)
{
    // Indexed by the value of TQelCalcPicture, so this order must follow that enum.
    static const char* const names[] = {"ExitBtn", "CancelBtn", "CopyBtn", "PasteBtn"};
    const QString name = QLatin1String(names[static_cast<int>(which)]);
    // Nothing changes when an empty picture meets no custom one, or when the new picture's cache
    // key equals the stored one's.
    const bool unchanged = picture.isNull() ? !m_customPictures.contains(name)
                                            : m_customPictures.value(name).cacheKey() == picture.cacheKey();
    if (unchanged)
        return;
    // Removing the custom picture lets applyPicture fall back to the built-in one.
    if (picture.isNull())
        m_customPictures.remove(name);
    else
        m_customPictures.insert(name, picture);
    applyPicture(name);
}

// Built-in pictures are drawn in the palette's colours, so they follow a palette change.
void TQelCalcForm::applyPictures()
{
    // Only buttons with a built-in picture are visited. All four buttons that SetPicture handles
    // have one, so their custom pictures are reapplied here too.
    for (auto picture = m_pictureNames.constBegin(); picture != m_pictureNames.constEnd(); ++picture)
        applyPicture(picture.key());
}

// The window's palette, not the button's: the window hears of a palette change before its
// controls take the new palette, and the buttons keep the window's text colours.
void TQelCalcForm::applyPicture(const QString& buttonName)
{
    // A custom picture wins over the built-in one.
    QToolButton* button = m_buttons.value(buttonName);
    const QIcon custom = m_customPictures.value(buttonName);
    button->setIcon(custom.isNull() ? calcIcon(m_pictureNames.value(buttonName), palette()) : custom);
    // Icon only, so a button without text still shows no caption beside its picture.
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TQelCalcForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The base handler runs first, then the built-in pictures are drawn again in the new palette.
    if (event->type() == QEvent::PaletteChange)
        applyPictures();
}

// The window sees every key first, whichever of its controls has the focus.
void TQelCalcForm::watchKeysOfChildren()
{
    // findChildren searches recursively, so the spinner's inner parts are included as well as the
    // buttons. Children that cannot take the focus get no key events and are skipped.
    const auto children = findChildren<QWidget*>();
    for (QWidget* child : children)
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(this);
}

bool TQelCalcForm::eventFilter(QObject* watched, QEvent* event)
{
    // A key handled here returns true, so the child that has the focus never sees it. Other events
    // and keys go on as usual.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<const QKeyEvent&>(*event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TQelCalcForm::keyPressEvent(QKeyEvent* event)
{
    // Keys that reach the dialog itself, when no filtered child had them. Unhandled keys go to
    // QDialog.
    if (!handleKey(*event))
        QDialog::keyPressEvent(event);
}

bool TQelCalcForm::handleKey(const QKeyEvent& event)
{
    // Command keys come first, then the key's text. For example, Shift+8 gives "*", which presses
    // MultiplyBtn.
    QString button = keyDownButton(event);
    const QString text = event.text().toUpper();
    // Only a single character is looked up. Keys with no text, or with text of several characters,
    // go unhandled.
    if (button.isEmpty() && text.size() == 1)
        button = characterButton(text.front());
    if (button.isEmpty())
        return false;
    Press(button);
    return true;
}

QString TQelCalcForm::keyDownButton(const QKeyEvent& event) const
{
    // The keypad modifier is masked out, so keypad Enter matches Key_Enter with no modifier.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The keypad's period or comma types the decimal point whatever the locale's separator is.
    const bool keypadDecimal = event.modifiers().testFlag(Qt::KeypadModifier)
        && (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
    if (keypadDecimal && modifiers == Qt::NoModifier)
        return QStringLiteral("PointBtn");
    // The first entry with the same key and modifiers wins.
    for (const CommandKey& command : CommandKeys)
        if (command.key == event.key() && command.modifiers == modifiers)
            return QLatin1String(command.button);
    return {};
}

QString TQelCalcForm::characterButton(QChar ch) const
{
    // Digits map straight to their buttons, by digit value.
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
        return QLatin1String(DigitButtons[ch.unicode() - '0']);
    // Only the locale's own separator types a point here. A comma typed where the separator is '.'
    // matches nothing in the table and goes unhandled.
    if (ch == QLatin1Char(DecimalSeparator()))
        return QStringLiteral("PointBtn");
    for (const CharacterKey& key : CharacterKeys)
        if (ch == QLatin1Char(key.key))
            return QLatin1String(key.button);
    return {};
}

// A typed entry stops growing at the length the engine gives its own values, so it fits the display.
void TQelCalcForm::typeIntoEntry(const std::function<void(IQelCalcEngine&)>& key)
{
    // The key is applied first and undone if it makes the entry too long. For example, with a
    // limit of 12, a 13th digit is typed and then backspaced.
    key(*m_engine);
    if (m_engine->Display().size() > m_engine->MaxDisplayLength())
        m_engine->Backspace();
}

void TQelCalcForm::cycleAngleMode()
{
    // The key is redrawn directly after the change.
    m_engine->CycleAngleMode();
    showAngleMode();
}

void TQelCalcForm::copyValue()
{
    // This copies the text as the display shows it, formatting included.
    QGuiApplication::clipboard()->setText(m_valueDisplay->text());
}

// Text that reads as no number leaves the value as it was; the display says why.
void TQelCalcForm::pasteValue()
{
    // Surrounding spaces are dropped. An empty clipboard does nothing.
    const QString text = QGuiApplication::clipboard()->text().trimmed();
    if (text.isEmpty())
        return;
    const std::string bytes = text.toStdString();
    // The parsed value only checks the text. The engine receives the text itself.
    Extended value = 0;
    if (ParseFloatText(bytes, value))
        m_engine->SetValueText(bytes);
    else
        m_valueDisplay->ShowText(InvalidNumberText);
}

void TQelCalcForm::leave(bool cancelled)
{
    // Stored before the dialog closes, so the caller can read it once the dialog has returned.
    m_cancelled = cancelled;
    if (cancelled)
        reject();
    else
        accept();
}

void TQelCalcForm::decimalsChanged()
{
    // The spinner's value fits the narrowing, since its maximum is 18.
    m_engine->SetDecimalPlaces(static_cast<std::uint8_t>(m_decimals->Value()));
    // Both displays are read again, so they show the new number of places.
    showValue();
    showMemory();
}

}  // namespace pelbrook
