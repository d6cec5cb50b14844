// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/CalcTestSupport.h"

#include "ui/QelkitCalcForm.h"
#include "ui/QelkitCalculator.h"
#include "ui/QelkitSpinEdit.h"

#include "base/QelkitStore.h"
#include "look/QelkitUICtrl.h"

#include <QScreen>
#include <QToolButton>

#include <map>
#include <stdexcept>
#include <string>

namespace pelbrook {
namespace {

TQelCalcForm& calcWindow(QWidget& window)
{
    // Throws std::logic_error when whenModalShows reaches a modal window that is not a
    // TQelCalcForm, instead of returning an invalid reference.
    auto* form = dynamic_cast<TQelCalcForm*>(&window);
    if (!form)
        throw std::logic_error("the modal window is no calculator");
    return *form;
}

// The component with a popup that a scripted user works in.
class CalculatorTest : public CalcWindowTest {
protected:
    // Types the keys into the popup, then presses `leaveKey`.
    void userTypes(const char* keys, Qt::Key leaveKey)
    {
        // Captures by value because the lambda runs later, from Execute's modal event loop, after
        // userTypes has returned; keys are string literals that outlive it.
        whenModalShows([=](QWidget& window) {
            typeInto(window, keys);
            QTest::keyClick(window.focusWidget(), leaveKey);
        });
    }

    // A fresh calculator per test, so settings never carry over between tests.
    TQelCalculator calculator;
};

TEST_F(CalculatorTest, ExitTransfersTheNumberBeingTyped)
{
    calculator.SetValue(10);
    userTypes("2+3", Qt::Key_F10);
    EXPECT_TRUE(calculator.Execute());
    EXPECT_EQ(calculator.Value(), 3);
    // F10 while "2+3" is pending transfers the entry being typed, 3, rather than 5 or the starting
    // 10. ResultText stays in entry form without decimals.
    EXPECT_EQ(calculator.ResultText(), "3");
}

TEST_F(CalculatorTest, ThePopupStartsOnTheValueAndMemory)
{
    calculator.SetValue(1.5L);
    calculator.SetMemory(4);
    userTypes("*2=", Qt::Key_F10);
    EXPECT_TRUE(calculator.Execute());
    EXPECT_EQ(calculator.Value(), 3);
    EXPECT_EQ(calculator.Memory(), 4);
    // The popup starts from 1.5 and memory 4, so "*2=" gives 3. ResultText has four decimals
    // because "=" evaluated it.
    EXPECT_EQ(calculator.ResultText(), "3.0000");
}

TEST_F(CalculatorTest, CancelKeepsEverythingButTheLastError)
{
    calculator.SetValue(7);
    calculator.SetMemory(5);
    calculator.SetDecimalPlaces(3);
    calculator.SetRadians(true);
    whenModalShows([](QWidget& window) {
        TQelCalcForm& form = calcWindow(window);
        typeInto(form, "9");
        form.Press("MemoryAddBtn");
        form.Press("RadBtn");
        form.DecimalsSpin().SetValue(6);
        typeInto(form, "1/0=");
        QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
    });
    // Escape throws away every change made in the popup: the entry 9, the memory add, the angle
    // switch, the six places and the error's value.
    EXPECT_FALSE(calculator.Execute());
    EXPECT_EQ(calculator.Value(), 7);
    EXPECT_EQ(calculator.Memory(), 5);
    EXPECT_EQ(calculator.DecimalPlaces(), 3);
    EXPECT_TRUE(calculator.Radians());
    // LastError alone survives the cancel, keeping "Division by Zero".
    EXPECT_EQ(calculator.LastError(), "Division by Zero");

    userTypes("1", Qt::Key_Escape);
    EXPECT_FALSE(calculator.Execute());
    // A later cancelled run without an error resets LastError to empty, so it reflects only the
    // last popup.
    EXPECT_EQ(calculator.LastError(), "");
}

TEST_F(CalculatorTest, TheCloseBoxTransfersLikeTheExitKey)
{
    whenModalShows([](QWidget& window) {
        typeInto(window, "42");
        window.close();
    });
    EXPECT_TRUE(calculator.Execute());
    // Closing the modal window transfers like F10: Execute returns true with the typed 42.
    EXPECT_EQ(calculator.Value(), 42);
}

TEST_F(CalculatorTest, SettingsArePushedInAndReadBackOnTransfer)
{
    calculator.SetPrecedence(false);
    calculator.SetTrimTrailingZeroes(true);
    calculator.SetShowThousandsSeparators(false);
    calculator.SetPrefixFunctions(true);
    calculator.SetBinaryPercent(false);
    calculator.SetReadOnlyDecimalPlaces(true);
    calculator.SetRadians(false);
    calculator.SetTitle("Sums");
    // The start handler runs with the form before the user acts, so it sees each setting already
    // pushed in. SetRadians(false) shows as degrees and the caption "deg".
    calculator.OnStartCalculator = [](QObject*, TQelCalcForm& form) {
        const IQelCalcEngine& engine = form.Engine();
        EXPECT_FALSE(engine.Precedence());
        EXPECT_TRUE(engine.TrimTrailingZeroes());
        EXPECT_FALSE(engine.ShowThousandsSeparators());
        EXPECT_TRUE(engine.PrefixFunctions());
        EXPECT_FALSE(engine.BinaryPercent());
        EXPECT_EQ(engine.AngleMode(), TQelAngleMode::eamDegrees);
        EXPECT_EQ(form.windowTitle(), "Sums");
        EXPECT_TRUE(form.DecimalsSpin().ReadOnly());
        EXPECT_EQ(form.findChild<QToolButton*>("RadBtn")->text(), "deg");
    };
    whenModalShows([](QWidget& window) {
        TQelCalcForm& form = calcWindow(window);
        // Without precedence the sum runs left to right: (5+2)*3 = 21.
        typeInto(form, "5+2*3=");  // no precedence: 21
        form.Press("RadBtn");
        form.Engine().SetDecimalPlaces(2);
        // Set on the engine directly, not through buttons, so the transfer must read them back
        // from the engine.
        form.Engine().SetLakhFormatting(true);
        form.Press("MemoryAddBtn");
        form.Press("ExitBtn");
    });
    EXPECT_TRUE(calculator.Execute());
    EXPECT_EQ(calculator.Value(), 21);
    // MemoryAddBtn added the 21, and memory reads 21, so it started at zero in this run.
    EXPECT_EQ(calculator.Memory(), 21);
    EXPECT_TRUE(calculator.Radians());
    EXPECT_EQ(calculator.DecimalPlaces(), 2);
    EXPECT_TRUE(calculator.LakhFormatting());
    EXPECT_FALSE(calculator.Precedence());
}

TEST_F(CalculatorTest, OnExecuteReplacesThePopup)
{
    int calls = 0;
    // With OnExecute set, no popup opens: there is no modal widget while it runs. Its transferred
    // flag becomes Execute's result, and it is called exactly once.
    calculator.OnExecute = [&](QObject* sender, bool& transferred) {
        EXPECT_EQ(sender, &calculator);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ++calls;
        transferred = true;
    };
    EXPECT_TRUE(calculator.Execute());
    EXPECT_EQ(calls, 1);
}

TEST_F(CalculatorTest, ExecutePosPlacesTheWindowOrHandsThePointOn)
{
    QPoint shownAt;
    whenModalShows([&](QWidget& window) {
        shownAt = window.pos();
        window.close();
    });
    EXPECT_TRUE(calculator.ExecutePos(40, 50));
    EXPECT_EQ(shownAt, QPoint(40, 50));

    calculator.OnExecutePos = [](QObject*, QPoint position, bool& transferred) {
        // Once OnExecutePos is set, the point goes to the handler instead. It answers true only
        // for (7, 8), proving the coordinates arrive unchanged.
        transferred = position == QPoint(7, 8);
    };
    EXPECT_TRUE(calculator.ExecutePos(7, 8));
}

TEST_F(CalculatorTest, ByDefaultThePopupIsCentredOnTheScreen)
{
    QRect shown;
    QRect screen;
    whenModalShows([&](QWidget& window) {
        shown = window.geometry();
        screen = window.screen()->availableGeometry();
        window.close();
    });
    // Only the placement matters here, so the result is ignored.
    calculator.Execute();
    // Within the window frame's few pixels, which the placement cannot know before showing.
    EXPECT_LE((shown.center() - screen.center()).manhattanLength(), 10);
}

TEST_F(CalculatorTest, AFailingStartHandlerIsShownAndThePopupGoesOn)
{
    // The exception is caught and shown through the message presenter, recorded in messages as
    // "Not now." with a full stop added. The popup still runs and transfers 8.
    calculator.OnStartCalculator = [](QObject*, TQelCalcForm&) { throw std::runtime_error("Not now"); };
    userTypes("8", Qt::Key_F10);
    EXPECT_TRUE(calculator.Execute());
    EXPECT_EQ(calculator.Value(), 8);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Not now.");
}

TEST_F(CalculatorTest, TheWindowTakesTheComponentsLook)
{
    QPixmap own(8, 8);
    own.fill(Qt::green);
    calculator.SetPicture(TQelCalcPicture::ecpCancel, QIcon(own));
    calculator.SetSmallCalc(true);
    calculator.SetFlat(true);
    calculator.SetStayOnTop(true);
    calculator.SetExitHint("Back to the field");
    whenModalShows([](QWidget& window) {
        auto* cancel = window.findChild<QToolButton*>("CancelBtn");
        // Each look setting of the component reaches the popup: the ecpCancel picture goes to
        // CancelBtn, the small layout gives 190x203, flat gives autoRaise, stay-on-top becomes a
        // window flag, and the exit hint becomes ExitBtn's tooltip.
        EXPECT_EQ(cancel->icon().pixmap(QSize(8, 8)).toImage().pixelColor(1, 1), QColor(Qt::green));
        EXPECT_EQ(window.size(), QSize(190, 203));
        EXPECT_TRUE(cancel->autoRaise());
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(window.findChild<QToolButton*>("ExitBtn")->toolTip(), "Back to the field");
        window.close();
    });
    calculator.Execute();
}

TEST_F(CalculatorTest, TheEditGlyphIsUsedOnlyWhenSet)
{
    EXPECT_FALSE(calculator.UseEditGlyph());
    QPixmap own(16, 16);
    own.fill(Qt::blue);
    calculator.SetCalcEditGlyph(QIcon(own));
    // UseEditGlyph turns true once a non-null glyph is set.
    EXPECT_TRUE(calculator.UseEditGlyph());
}

TEST_F(CalculatorTest, TheStandAlonePopupKeepsAngleModeAndMemory)
{
    whenModalShows([](QWidget& window) {
        TQelCalcForm& form = calcWindow(window);
        EXPECT_EQ(form.windowTitle(), "Alone");
        typeInto(form, "+1=");
        form.Press("MemoryAddBtn");
        form.Press("RadBtn");
        form.Press("ExitBtn");
    });
    Extended value = 2;
    // "+1=" turns the passed 2 into 3, which is written back into value. The RadBtn press leaves
    // degrees selected.
    EXPECT_TRUE(ShowCalculator("Alone", value, 4, false, std::nullopt));
    EXPECT_EQ(value, 3);

    whenModalShows([](QWidget& window) {
        TQelCalcForm& form = calcWindow(window);
        EXPECT_EQ(form.Engine().Memory(), 3);
        EXPECT_EQ(form.Engine().AngleMode(), TQelAngleMode::eamDegrees);
        form.Press("CancelBtn");
    });
    // The second call starts with memory 3 and degrees, kept from the first call. Cancelling
    // returns false and leaves value at 3.
    EXPECT_FALSE(ShowCalculator("Alone", value, 4, false, QPoint(10, 10)));
    EXPECT_EQ(value, 3);
}

// A store kept in memory that may fail on a key.
class MemoryStore : public TQelStoreCtrl {
public:
    TQelRegIniType type = TQelRegIniType::eriIniFile;
    std::map<std::string, bool> values;
    std::string failingKey;
    // Open increments and Close decrements, so 0 after a call means every Open was matched by a
    // Close.
    int open = 0;

    TQelRegIniType StorageType() const override { return type; }
    void Open() override { ++open; }
    void Close() override { --open; }
    bool ReadBool(const std::string& key, bool defaultValue) override
    {
        if (key == failingKey)
            throw std::runtime_error("Unreadable key");
        const auto found = values.find(key);
        // Missing keys return the default passed in, so absent switches fall back to the
        // calculator's own defaults.
        return found == values.end() ? defaultValue : found->second;
    }
    void WriteBool(const std::string& key, bool value) override { values[key] = value; }
};

TEST_F(CalculatorTest, SwitchesGoToTheStoreAndComeBack)
{
    MemoryStore store;
    calculator.SetRadians(false);
    calculator.SetPrecedence(false);
    calculator.SetLakhFormatting(true);
    calculator.SetStayOnTop(true);
    calculator.SaveToStore(store);
    // Ten switches are written. "Use Memory" and "Binary Percent" are true without being set here,
    // so those are their starting values.
    EXPECT_EQ(store.values.size(), 10u);
    EXPECT_FALSE(store.values.at("Radians"));
    EXPECT_TRUE(store.values.at("Use Memory"));
    EXPECT_FALSE(store.values.at("Precedence"));
    EXPECT_TRUE(store.values.at("Lakh Formatting"));
    EXPECT_TRUE(store.values.at("Stay On Top"));
    EXPECT_TRUE(store.values.at("Binary Percent"));

    TQelCalculator loaded;
    loaded.LoadFromStore(store);
    EXPECT_FALSE(loaded.Radians());
    EXPECT_FALSE(loaded.Precedence());
    EXPECT_TRUE(loaded.LakhFormatting());
    EXPECT_TRUE(loaded.StayOnTop());
    EXPECT_TRUE(loaded.ShowThousandsSeparators());
    // Every Open during the save and the load was matched by a Close.
    EXPECT_EQ(store.open, 0);
}

TEST_F(CalculatorTest, WithoutUseMemoryTheMemoryStartsAtZero)
{
    MemoryStore store;
    store.values["Use Memory"] = false;
    calculator.SetMemory(12);
    calculator.LoadFromStore(store);
    EXPECT_FALSE(calculator.LoadMemoryAtStart());
    // "Use Memory" false in the store makes LoadFromStore reset the memory from 12 to 0.
    EXPECT_EQ(calculator.Memory(), 0);
}

TEST_F(CalculatorTest, AStoreIsClosedAfterAFailureAndUntouchedWithoutStorage)
{
    MemoryStore store;
    store.failingKey = "Precedence";
    EXPECT_THROW(calculator.LoadFromStore(store), std::runtime_error);
    // The read of "Precedence" throws and the exception leaves LoadFromStore, yet the store is
    // closed again.
    EXPECT_EQ(store.open, 0);
    store.type = TQelRegIniType::eriNeither;
    calculator.SaveToStore(store);
    // With eriNeither as the storage type, SaveToStore writes nothing.
    EXPECT_TRUE(store.values.empty());
}

TEST_F(CalculatorTest, TheSpinnerTakesTheControllersLookAndTheLinkEndsWithIt)
{
    auto controller = std::make_unique<TQelUICtrl>();
    calculator.SetUICtrl(controller.get());
    EXPECT_TRUE(controller->IsRegistered(calculator));
    whenModalShows([&](QWidget& window) {
        // The popup's spinner is linked to the same controller as the component.
        EXPECT_EQ(calcWindow(window).DecimalsSpin().UICtrl(), controller.get());
        window.close();
    });
    calculator.Execute();
    controller.reset();
    // Destroying the controller clears the calculator's link, so UICtrl() reads nullptr.
    EXPECT_EQ(calculator.UICtrl(), nullptr);
}

}  // namespace
}  // namespace pelbrook
