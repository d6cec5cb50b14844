// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/OptionsForm.h"
#include "settings/SettingsTable.h"
#include "tests/app/MainFormFixture.h"
#include "tests/ui/CalcTestSupport.h"
#include "ui/QelkitColor.h"
#include "ui/QelkitColorPicker.h"
#include "ui/QelkitEdit.h"
#include "ui/QelkitNumEdit.h"
#include "ui/QelkitRadioGroup.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace pelbrook {
namespace {

constexpr int DistanceTab = 3;

// Settings that differ from both presets in every value the presets set.
constexpr const char* UnusualSettings = "[Defaults]\n"
                                        "Hint Colour=clYellow\nHint State=0\nHint Pause=1\nHint Hide Pause=2\n"
                                        "Hint Short Pause=3\nRead Only Color=255\nOn Focus Color=65280\n"
                                        "No TabStops on ReadOnly=0\nShow Exit Btn=0\nLanguage=1\n"
                                        "Prefix Functions=0\nPrecedence=0\n";

// Adds helpers that open the Options dialog from the main window, drive it by keys and mouse, read
// its parts, and read what the main window shows afterwards.
class OptionsTest : public MainFormTest {
protected:
    // Matches the caption with its accelerator's &; throws, so a missing button fails the test
    // instead of being used through a null pointer.
    QToolButton& toolButton(const QString& caption)
    {
        for (QToolButton* button : m_form->findChildren<QToolButton*>()) {
            if (button->text() == caption)
                return *button;
        }
        throw std::runtime_error("no tool button " + caption.toStdString());
    }

    // Opens the dialog from the main window's button and lets `user` act on it; the dialog
    // must be closed when `user` returns.
    void withOptions(const std::function<void(TOptionsForm&)>& user)
    {
        bool ran = false;
        // The handler is set before the click, because the click returns only once the dialog has
        // closed, which the checks on ran and on the modal widget after the click rely on.
        whenModalShows([&](QWidget& window) {
            auto* form = qobject_cast<TOptionsForm*>(&window);
            ASSERT_NE(form, nullptr);
            // The offscreen platform leaves activating a new window to the program.
            form->activateWindow();
            // Keys sent through press go to the focused widget, so they reach the dialog only once
            // it is the active window.
            ASSERT_TRUE(QTest::qWaitFor([form] { return QApplication::activeWindow() == form; }));
            user(*form);
            ran = true;
            // An open dialog is rejected so that the click can return and later tests do not start
            // with a modal window.
            if (form->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                form->reject();
            }
        });
        QTest::mouseClick(&toolButton(QStringLiteral("&Options")), Qt::LeftButton);
        EXPECT_TRUE(ran);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // Returns the widget holding the focus, or the window itself when none does, so a key always
    // has a target.
    static QWidget& focused(QWidget& window) { return window.focusWidget() ? *window.focusWidget() : window; }

    // A key where the focus is; an accelerator's click lands once its animation is over.
    static void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&focused(window), key, modifiers);
        // The wait ends when no button in the window is held down, that is once an accelerator's
        // animated press has finished and its click has been delivered.
        const auto buttons = window.findChildren<QAbstractButton*>();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isDown(); });
        }));
    }

    static void retype(QWidget& window, const char* digits)
    {
        // Home, then Shift+End, selects the whole text of the focused field, so the digits typed
        // next replace it.
        press(window, Qt::Key_Home);
        press(window, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(&focused(window), QLatin1String(digits));
    }

    template <class T>
    static T& part(TOptionsForm& form, const char* name)
    {
        // Looks only among the dialog's children; a missing name throws and fails the test.
        T* found = form.findChild<T*>(QLatin1String(name));
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }

    static QString labelOf(TOptionsForm& form, const char* control)
    {
        // Returns the caption of the label attached to the control, passed through PlainCaption,
        // or an empty string when no label is attached.
        for (TQelkitLabel* label : form.findChildren<TQelkitLabel*>()) {
            if (label->AttachToControl() == &part<QWidget>(form, control))
                return PlainCaption(label->Caption());
        }
        return {};
    }

    // The Exit command is on the toolbar (its button may sit in the overflow menu).
    bool exitShown()
    {
        // Finds the toolbar action whose widget is the Exit button and reports that action's
        // visibility; false when no action has that widget.
        QToolButton& exit = toolButton(QStringLiteral("e&Xit"));
        for (QAction* action : m_form->findChild<QToolBar*>()->actions()) {
            if (m_form->findChild<QToolBar*>()->widgetForAction(action) == &exit)
                return action->isVisible();
        }
        return false;
    }

    // Resolves a colour against the application palette, so it can be compared with the colours
    // widgets report from their palettes.
    QColor shown(TQelColor colour) const { return toQColor(colour, QApplication::palette()); }
};

// One preset: the test's name, the object name of the dialog button that applies it, and the
// read-only and focus colours it must store.
struct PresetCase {
    const char* name;
    const char* button;
    TQelColor readOnly;
    TQelColor focus;
};

class OptionsPresetTest : public OptionsTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(OptionsPresetTest, PresetThenAcceptStoresEveryValueAndTheWindowFollows)
{
    const PresetCase& preset = GetParam();
    // UnusualSettings differs from both presets in every value they set, so each check below
    // passes only if the preset wrote that value.
    writeSettings(UnusualSettings);
    start();
    withOptions([&](TOptionsForm& form) {
        QTest::mouseClick(&part<QToolButton>(form, preset.button), Qt::LeftButton);
        press(form, Qt::Key_Return);
    });
    const ShellSettings& shell = m_data->Shell();
    const TQelCompleteColorSet& colours = m_data->UICtrl().ColorSet();
    EXPECT_EQ(colours.ROColor(), preset.readOnly);
    EXPECT_EQ(colours.FocusColor(), preset.focus);
    // The hot colour must take the same value as the focus colour.
    EXPECT_EQ(colours.HotColor(), preset.focus);
    EXPECT_TRUE(DefaultNoTabStopOnReadOnly);
    EXPECT_TRUE(shell.showExitBtn);
    EXPECT_EQ(shell.language, 0);
    EXPECT_EQ(shell.hintState, 1);
    // UnusualSettings held pauses of 1, 2 and 3, so these values come from the preset.
    EXPECT_EQ(shell.hintPause, 500);
    EXPECT_EQ(shell.hintHidePause, 5000);
    EXPECT_EQ(shell.hintShortPause, 50);
    EXPECT_EQ(shell.hintColour, clInfoBk);
    EXPECT_TRUE(m_data->Calculator().prefixFunctions);
    EXPECT_TRUE(m_data->Calculator().precedence);

    // The window shows the accepted settings at once.
    EXPECT_EQ(to().palette().color(QPalette::Base), shown(preset.readOnly));
    EXPECT_EQ(to().focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(exitShown());
    EXPECT_TRUE(m_form->windowTitle().endsWith(QStringLiteral("English (International)")));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), shown(clInfoBk));
    EXPECT_EQ(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    // The main window is activated again after the dialog, so that From really takes the focus and
    // shows the focus colour.
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    from().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(fromEditor().palette().color(QPalette::Base), shown(preset.focus));
    // UnusualSettings had Language=1; both presets store 0, so the Distance list shows "Metres".
    clickTab(DistanceTab);
    EXPECT_FALSE(fromList().findItems(QStringLiteral("Metres"), Qt::MatchExactly).isEmpty());
}

// Two instances; the name callback makes each case's name the test's suffix.
INSTANTIATE_TEST_SUITE_P(Presets, OptionsPresetTest,
                         ::testing::Values(PresetCase{"Factory", "DefaultsBtn", TQelColor(0x00FFFFF0u), clAqua},
                                           PresetCase{"Plain", "PlainBtn", clBtnFace, clWindow}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, EscapeInAPauseFieldCancelsTheDialog)
{
    writeSettings(UnusualSettings);
    start();
    withOptions([&](TOptionsForm& form) {
        // Alt+H turns to the page with the pause fields and Alt+U moves to TTPause there.
        press(form, Qt::Key_H, Qt::AltModifier);
        press(form, Qt::Key_U, Qt::AltModifier);
        ASSERT_EQ(&focused(form), &part<QWidget>(form, "TTPause"));
        retype(form, "900");
        // Escape inside the field must cancel the whole dialog, so the pause stays at
        // UnusualSettings' 1 and the hint state at 0.
        press(form, Qt::Key_Escape);
    });
    EXPECT_EQ(m_data->Shell().hintPause, 1);
    EXPECT_EQ(m_data->Shell().hintState, 0);
}

TEST_F(OptionsTest, AlwaysOpensOnDisplay)
{
    start();
    // The second showing must open on Display again, although the first one was left on
    // PopupCalculator through Alt+L.
    for (int showing = 0; showing < 2; ++showing) {
        withOptions([&](TOptionsForm& form) {
            EXPECT_EQ(form.windowTitle(), "Options for Pelbrook - Unit Conversion Utility");
            auto& pages = part<QTabWidget>(form, "PC");
            EXPECT_EQ(pages.currentWidget()->objectName(), "Display");
            press(form, Qt::Key_L, Qt::AltModifier);
            EXPECT_EQ(pages.currentWidget()->objectName(), "PopupCalculator");
            press(form, Qt::Key_Escape);
        });
    }
}

TEST_F(OptionsTest, LanguageAboveOneShowsTheSecondItemAndStoresOne)
{
    start();
    // Setting 7 on the shell directly gets past the check done on reading the file, so the dialog
    // itself must map it to its second item.
    m_data->Shell().language = 7;
    withOptions([&](TOptionsForm& form) {
        auto& group = part<TQelRadioGroup>(form, "LanguageRG");
        EXPECT_EQ(group.ItemIndex(), 1);
        EXPECT_TRUE(group.Item(1).isChecked());
        press(form, Qt::Key_Return);
    });
    EXPECT_EQ(m_data->Shell().language, 1);
}

TEST_F(OptionsTest, ChoosingUsaRelabelsAtOnceAndCancelKeepsTheOldLanguage)
{
    start();
    const QString title = m_form->windowTitle();
    withOptions([&](TOptionsForm& form) {
        EXPECT_EQ(labelOf(form, "ROCCB"), "Read Only Colour:");
        // Alt+U picks USA in the language group, and the labels and tool tips change spelling at
        // once; Escape must then leave the language at 0, the title and the list names as they
        // were.
        press(form, Qt::Key_U, Qt::AltModifier);
        EXPECT_EQ(part<TQelRadioGroup>(form, "LanguageRG").ItemIndex(), 1);
        EXPECT_EQ(labelOf(form, "ROCCB"), "Read Only Color:");
        EXPECT_EQ(labelOf(form, "FocusCCB"), "On Focus Color:");
        EXPECT_EQ(labelOf(form, "HintCCB"), "Tool Tip Color");
        EXPECT_EQ(part<QWidget>(form, "ROCCB").toolTip(),
                  "Background Color of Editable fields when they do not permit editing ie they are read only.");
        press(form, Qt::Key_Escape);
    });
    EXPECT_EQ(m_data->Shell().language, 0);
    EXPECT_EQ(m_form->windowTitle(), title);
    clickTab(DistanceTab);
    EXPECT_FALSE(fromList().findItems(QStringLiteral("Metres"), Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(fromList().findItems(QStringLiteral("Meters"), Qt::MatchExactly).isEmpty());
}

// The chain line names the units in the language accepted, for the units still picked.
TEST_F(OptionsTest, AcceptedLanguageRenamesTheUnitsOfTheChainLine)
{
    start();
    clickTab(DistanceTab);
    clickUnit(fromList(), QStringLiteral("Feet"));
    clickUnit(toList(), QStringLiteral("Metres"));
    const auto chainLine = [this] { return control<QLabel>("ChainLine").text(); };
    // 1 foot is 12 inches and 1 inch is 0.0254 metres; after accepting USA only the unit's name
    // changes, not the factors.
    EXPECT_EQ(chainLine(), QStringLiteral("Feet → Metres: × 12 × 0.0254"));
    withOptions([&](TOptionsForm& form) {
        press(form, Qt::Key_U, Qt::AltModifier);
        press(form, Qt::Key_Return);
    });
    EXPECT_EQ(chainLine(), QStringLiteral("Feet → Meters: × 12 × 0.0254"));
}

TEST_F(OptionsTest, AcceptedInchFractionConvertsAgainAtOnce)
{
    start();
    clickTab(DistanceTab);
    clickUnit(fromList(), QStringLiteral("Metres"));
    clickUnit(toList(), QStringLiteral("Inches"));
    typeFrom(QStringLiteral("1.19"));
    const auto feetInches = [this] { return control<QLabel>("FeetInchesLine").text(); };
    // 1.19 m is about 46.8504 inches, that is 3 feet 10.8504; the nearest sixteenth, 7/8 = 0.875,
    // is 0.025 more than the real value.
    EXPECT_EQ(feetInches(), "3′ 10 ⅞″ (+0.025″)");
    withOptions([&](TOptionsForm& form) {
        EXPECT_EQ(part<QComboBox>(form, "InchFractionCB").currentText(), "1/16");
        // Alt+A moves to the inch-fraction list and End picks its last entry, which the test
        // expects to be 64.
        press(form, Qt::Key_A, Qt::AltModifier);
        press(form, Qt::Key_End);
        press(form, Qt::Key_Return);
    });
    EXPECT_EQ(m_data->Shell().inchFraction, 64);
    EXPECT_EQ(fromList().SelectedName(), "Metres") << "the units picked stay";
    EXPECT_EQ(toList().SelectedName(), "Inches");
    // With sixty-fourths, 54/64 = 27/32 = 0.84375 is nearest to 0.8504 and lies 0.0066 below it;
    // the line changes without picking the units again.
    EXPECT_EQ(feetInches(), "3′ 10 ²⁷⁄₃₂″ (−0.0066″)");
}

// The window and the dialog offer exactly the values the settings table declares.
TEST_F(OptionsTest, ControlsOfferTheDeclaredValues)
{
    start();
    // Decimals and the inch-fraction list must offer the values the settings table declares: its
    // maximum for the spin field, and its choices, in order, as the list's item data.
    EXPECT_EQ(std::int64_t{decimals().Max()}, SettingRowOf("Decimal Places").legal.maximum);
    withOptions([&](TOptionsForm& form) {
        const QComboBox& fractions = part<QComboBox>(form, "InchFractionCB");
        const std::span<const std::int32_t> declared = SettingRowOf("Inch Fraction").legal.choices;
        ASSERT_EQ(fractions.count(), static_cast<int>(declared.size()));
        for (int i = 0; i < fractions.count(); ++i)
            EXPECT_EQ(fractions.itemData(i).toInt(), declared[static_cast<std::size_t>(i)]);
        press(form, Qt::Key_Escape);
    });
}

// Every control changed with keys alone, accepted, the program closed and started again.
TEST_F(OptionsTest, AcceptedValuesSurviveTheSettingsFile)
{
    start();
    OptionValues before;
    OptionValues accepted;
    withOptions([&](TOptionsForm& form) {
        // before holds the values the dialog opens with; accepted holds them just before Return,
        // so each EXPECT_NE below shows one control was changed by keys alone.
        before = form.Values();
        // Each accelerator moves to a control or turns a page, and a following arrow, Home or End
        // key changes that control; Alt+H and Alt+L turn to the hints and calculator pages.
        press(form, Qt::Key_R, Qt::AltModifier);
        press(form, Qt::Key_Down);
        press(form, Qt::Key_N, Qt::AltModifier);
        press(form, Qt::Key_Up);
        press(form, Qt::Key_T, Qt::AltModifier);
        press(form, Qt::Key_X, Qt::AltModifier);
        press(form, Qt::Key_U, Qt::AltModifier);
        press(form, Qt::Key_A, Qt::AltModifier);
        press(form, Qt::Key_End);
        press(form, Qt::Key_H, Qt::AltModifier);
        press(form, Qt::Key_T, Qt::AltModifier);
        press(form, Qt::Key_U, Qt::AltModifier);
        retype(form, "750");
        press(form, Qt::Key_E, Qt::AltModifier);
        retype(form, "6000");
        press(form, Qt::Key_S, Qt::AltModifier);
        retype(form, "70");
        // Home picks the first entry of the hint colour list, which the test expects to be black.
        press(form, Qt::Key_R, Qt::AltModifier);
        press(form, Qt::Key_Home);
        press(form, Qt::Key_L, Qt::AltModifier);
        press(form, Qt::Key_X, Qt::AltModifier);
        press(form, Qt::Key_U, Qt::AltModifier);
        accepted = form.Values();
        press(form, Qt::Key_Return);
    });
    EXPECT_NE(accepted.readOnlyColour, before.readOnlyColour);
    EXPECT_NE(accepted.focusColour, before.focusColour);
    EXPECT_NE(accepted.tabStopOnReadOnly, before.tabStopOnReadOnly);
    EXPECT_NE(accepted.exitBtn, before.exitBtn);
    EXPECT_EQ(accepted.language, 1);
    EXPECT_EQ(accepted.inchFraction, 64);
    EXPECT_NE(accepted.toolTips, before.toolTips);
    EXPECT_EQ(accepted.pause, 750);
    EXPECT_EQ(accepted.hidePause, 6000);
    EXPECT_EQ(accepted.shortPause, 70);
    EXPECT_EQ(accepted.hintColour, clBlack);
    EXPECT_NE(accepted.prefixFunctions, before.prefixFunctions);
    EXPECT_NE(accepted.precedence, before.precedence);
    EXPECT_TRUE(m_form->windowTitle().endsWith(QStringLiteral("English (USA)")));

    m_form->close();
    m_form.reset();
    m_data.reset();
    // The accepted dialog changed this global; setting it back to its default makes the second
    // start take the value from the saved file.
    DefaultNoTabStopOnReadOnly = true;
    start();
    withOptions([&](TOptionsForm& form) {
        // The second dialog must show every accepted value, so each one went through the settings
        // file and back.
        EXPECT_TRUE(form.Values() == accepted);
        press(form, Qt::Key_Escape);
    });
}

// Tab reaches every control of the page shown, and the pages change by keys.
TEST_F(OptionsTest, KeyboardAloneReachesEveryControl)
{
    start();
    withOptions([&](TOptionsForm& form) {
        // For each page: the accelerator that shows it and the controls Tab must reach on it.
        const std::vector<std::pair<Qt::Key, std::vector<const char*>>> pages{
            {Qt::Key_D,
             {"DefaultsBtn", "PlainBtn", "OkBtn", "CancelBtn", "ROCCB", "FocusCCB", "TabStopCB", "ExitBtnCB",
              "InchFractionCB"}},
            {Qt::Key_H, {"ToolTipCB", "TTPause", "TTHidePause", "TTShortPause", "HintCCB"}},
            {Qt::Key_L, {"PrefixFnCB", "PrecedenceCB"}},
        };
        for (const auto& [accelerator, controls] : pages) {
            press(form, accelerator, Qt::AltModifier);
            std::set<QString> reached;
            // Twenty presses of Tab are more than twice the longest list, nine controls, and every
            // control passed is recorded.
            for (int step = 0; step < 20; ++step) {
                reached.insert(focused(form).objectName());
                press(form, Qt::Key_Tab);
            }
            for (const char* control : controls)
                EXPECT_TRUE(reached.contains(QLatin1String(control))) << control;
        }
        press(form, Qt::Key_D, Qt::AltModifier);
        part<QWidget>(form, "TabStopCB").setFocus(Qt::TabFocusReason);
        // Ctrl+Tab from a control on the Display page must move the tab widget to its next page,
        // index 1.
        press(form, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(part<QTabWidget>(form, "PC").currentIndex(), 1);
        press(form, Qt::Key_Escape);
    });
}

TEST_F(OptionsTest, EveryControlIsNamedAndExplained)
{
    start();
    withOptions([&](TOptionsForm& form) {
        for (const char* name :
             {"DefaultsBtn", "PlainBtn", "OkBtn", "CancelBtn", "ROCCB", "FocusCCB", "TabStopCB", "ExitBtnCB",
              "InchFractionCB", "ToolTipCB", "TTPause", "TTHidePause", "TTShortPause", "HintCCB", "PrefixFnCB",
              "PrecedenceCB", "LanguageRG", "PC", "qt_toolbar_ext_button"}) {
            // Each listed control needs an accessible name without the accelerator's &, and a tool
            // tip unless it is a tab widget or a group box.
            QWidget& control = part<QWidget>(form, name);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
            ASSERT_NE(accessible, nullptr) << name;
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << name;
            EXPECT_FALSE(accessible->text(QAccessible::Name).contains(QLatin1Char('&'))) << name;
            if (!qobject_cast<QTabWidget*>(&control) && !qobject_cast<QGroupBox*>(&control)) {
                EXPECT_FALSE(control.toolTip().isEmpty()) << name;
            }
        }
        // Every radio button in the dialog, found by type rather than by name, must have both an
        // accessible name and a tool tip.
        for (QRadioButton* item : form.findChildren<QRadioButton*>()) {
            EXPECT_FALSE(item->accessibleName().isEmpty());
            EXPECT_FALSE(item->toolTip().isEmpty());
        }
        press(form, Qt::Key_Escape);
    });
}

}  // namespace
}  // namespace pelbrook
