// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/UiTestSupport.h"

#include "base/MathError.h"
#include "look/QelkitUICtrl.h"
#include "ui/QelkitNumEdit.h"

#include <QClipboard>

namespace pelbrook {
namespace {

class FloatEditTest : public FieldWindowTest {
protected:
    // The second field gives Tab somewhere to move focus, so tests can leave the first one.
    FloatEditTest()
    {
        field = add<TQelFloatEdit>();
        next = add<TQelFloatEdit>();
    }

    // Puts the caret at the end without a selection, as after clicking behind the text.
    void caretToEnd()
    {
        field->deselect();
        // Moves the caret past the last character without marking any text.
        field->end(false);
    }

    TQelFloatEdit* field;
    TQelFloatEdit* next;
};

TEST_F(FloatEditTest, NewFieldShowsZeroWithFourDecimals)
{
    // A new field holds zero and shows it with four decimals, the default that later expectations
    // rely on.
    EXPECT_EQ(field->text(), "0.0000");
    EXPECT_EQ(field->AsFloat(), 0.0L);
}

// The main window's result field: read-only, grouped on exit, full accuracy.
class ToFieldTest : public FloatEditTest {
protected:
    ToFieldTest()
    {
        // Set up like the result field: read-only refuses every key, and full accuracy keeps the
        // written value apart from its rounded text.
        field->SetReadOnly(true);
        field->SetAlignment(TQelAlignment::taRightJustify);
        field->SetStoreValue(false);
        field->SetThousandSeparators(TQelSeparatorStyle::essExit);
        field->SetFullAccuracy(true);
        field->SetDecimalPlaces(8);
    }
};

// The digits, rounding and exponent form are the number text's (its tables carry them); the
// field adds the grouping it asks for, the sign in front of the magnitude and its decimals.
TEST_F(ToFieldTest, ShowsTheMagnitudeGroupedWithTheSignInFront)
{
    // Eight decimals pad 891 to 89100000, and the grouping applies to the magnitude only, with the
    // minus placed before it.
    field->SetAsFloat(-1234567.891L);
    EXPECT_EQ(field->text(), "-1,234,567.89100000");
    EXPECT_EQ(field->AsFloat(), -1234567.891L);
    // Rounded to eight decimals the magnitude is zero, yet the minus is kept, and full accuracy
    // still returns the exact value.
    field->SetAsFloat(-0.000000001L);
    EXPECT_EQ(field->text(), "-0.00000000");
    EXPECT_EQ(field->AsFloat(), -0.000000001L);
}

// Keys a person might try on the result field, in a row.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Sign keys, select-all, separator, deletions, cut, paste by Ctrl+V and by Shift+Insert,
// Shift+Delete, Escape, a digit, Ctrl+N and undo.
constexpr KeyPress TriedKeys[] = {
    {Qt::Key_Minus, Qt::NoModifier},     {Qt::Key_Plus, Qt::NoModifier},      {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Period, Qt::NoModifier},    {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_X, Qt::ControlModifier},    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_Delete, Qt::ShiftModifier}, {Qt::Key_Escape, Qt::NoModifier},
    {Qt::Key_7, Qt::NoModifier},         {Qt::Key_N, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier},
};

TEST_F(ToFieldTest, NoKeyChangesTheReadOnlyResult)
{
    // The clipboard holds a number, so an accepted paste would visibly change the text.
    QGuiApplication::clipboard()->setText("42");
    showAndFocus(field);
    // Each key is tried against a positive and a negative value, and both the text and the stored
    // value must stay as written.
    for (const Extended value : {1234567.891L, -5.0L}) {
        field->SetAsFloat(value);
        const QString shown = field->text();
        for (const KeyPress& press : TriedKeys) {
            QTest::keyClick(field, press.key, press.modifiers);
            EXPECT_EQ(field->text(), shown) << "key " << press.key;
            EXPECT_EQ(field->AsFloat(), value) << "key " << press.key;
        }
    }
    // A null field shows its empty marker, and sign or separator keys must not turn it back into a
    // number.
    field->SetNull(true);
    QTest::keyClick(field, Qt::Key_Minus);
    QTest::keyClick(field, Qt::Key_Period);
    EXPECT_TRUE(field->Null());
    EXPECT_EQ(field->text(), "<empty>");
}

TEST_F(ToFieldTest, FullAccuracySurvivesAChangeOfDecimals)
{
    field->SetAsFloat(1.23456789L);
    // With no decimals the text rounds to 1, but the full value is kept, so going back to eight
    // decimals shows all its digits again.
    field->SetDecimalPlaces(0);
    EXPECT_EQ(field->text(), "1");
    field->SetDecimalPlaces(8);
    EXPECT_EQ(field->text(), "1.23456789");
    EXPECT_EQ(field->AsFloat(), 1.23456789L);
}

TEST_F(ToFieldTest, WithoutFullAccuracyTheValueBecomesWhatTheTextShows)
{
    // Without full accuracy, a change of decimals leaves the value as the rounded text reads, so
    // the lost digits cannot return.
    field->SetFullAccuracy(false);
    field->SetAsFloat(1.23456789L);
    field->SetDecimalPlaces(0);
    field->SetDecimalPlaces(8);
    EXPECT_EQ(field->text(), "1.00000000");
    EXPECT_EQ(field->AsFloat(), 1.0L);
}

TEST_F(ToFieldTest, WritingTheStoredValueAgainLeavesTheTextAlone)
{
    int changes = 0;
    field->SetAsFloat(42.0L);
    // The handler is attached only after the first write, so only the second, identical write
    // could count.
    field->OnChange = [&](QObject*) { ++changes; };
    // Rewriting the text would reset both the selection and the modified flag.
    field->setSelection(0, 2);
    field->setModified(true);
    // Writing the same value again must neither rewrite the text nor fire OnChange.
    field->SetAsFloat(42.0L);
    EXPECT_EQ(field->selectedText(), "42");
    EXPECT_TRUE(field->isModified());
    EXPECT_EQ(changes, 0);
}

TEST_F(ToFieldTest, ChangeEventSeesTheNewValue)
{
    Extended seen = 0;
    // The handler reads the value while the change is being reported, and it must already be the
    // new one.
    field->OnChange = [&](QObject*) { seen = field->AsFloat(); };
    field->SetAsFloat(-7.25L);
    EXPECT_EQ(seen, -7.25L);
    EXPECT_EQ(field->ValueSign(), -1);
}

TEST_F(FloatEditTest, ForceDecimalsRefusesAThirdDecimalAndASecondSeparator)
{
    field->SetDecimalPlaces(2);
    // With two forced decimals, typing 3.141. keeps 3.14: the third decimal digit and the second
    // separator are both refused.
    field->SetForceDecimals(true);
    showAndFocus(field);
    field->selectAll();
    QTest::keyClicks(field, "3.141.");
    EXPECT_EQ(field->text(), "3.14");
    // A digit typed right after the separator still goes in.
    field->setCursorPosition(2);
    QTest::keyClick(field, Qt::Key_9);
    EXPECT_EQ(field->text(), "3.914");
}

TEST_F(FloatEditTest, MinusAndPlusSetTheSignWhereverTheCaretIs)
{
    field->SetDecimalPlaces(2);
    field->SetAsFloat(12.5L);
    showAndFocus(field);
    EXPECT_EQ(field->text(), "12.50");
    caretToEnd();
    // The caret sits between 1 and 2, yet minus puts the sign in front of the number rather than
    // at the caret.
    field->setCursorPosition(1);
    QTest::keyClick(field, Qt::Key_Minus);
    EXPECT_EQ(field->text(), "-12.50");
    EXPECT_EQ(field->AsFloat(), -12.5L);
    // A second minus leaves the sign as it is, so minus makes the value negative rather than
    // toggling it; plus then clears the sign.
    QTest::keyClick(field, Qt::Key_Minus);
    EXPECT_EQ(field->text(), "-12.50");
    QTest::keyClick(field, Qt::Key_Plus);
    EXPECT_EQ(field->text(), "12.50");
    // Sign changes made by keys mark the field as modified.
    EXPECT_TRUE(field->isModified());
}

TEST_F(FloatEditTest, MinusInAnEmptyFieldIsTypedAndPlusIsNot)
{
    showAndFocus(field);
    field->selectAll();
    // With the whole text selected, plus removes the selection but types no sign; minus in the
    // emptied field is typed as text.
    QTest::keyClick(field, Qt::Key_Plus);
    EXPECT_EQ(field->text(), "");
    QTest::keyClicks(field, "-4");
    EXPECT_EQ(field->text(), "-4");
    EXPECT_EQ(field->AsFloat(), -4.0L);
}

TEST_F(FloatEditTest, SignChangeEventFiresWhenTheSignFlips)
{
    std::vector<int> signs;
    field->OnSignChange = [&](QObject*) { signs.push_back(field->ValueSign()); };
    // A new field's sign is 0; the writes go to 1, stay at 1, go to -1 and then to 0, so three
    // events fire and the write of 4 fires none.
    field->SetAsFloat(3.0L);
    field->SetAsFloat(4.0L);
    field->SetAsFloat(-1.0L);
    field->SetAsFloat(0.0L);
    EXPECT_EQ(signs, (std::vector<int>{1, -1, 0}));
}

TEST_F(FloatEditTest, PositiveFieldRefusesTheMinusSign)
{
    auto* positive = add<TQelPosFloatEdit>();
    showAndFocus(positive);
    positive->selectAll();
    // The minus and the letter are both dropped, leaving only the digit.
    QTest::keyClicks(positive, "-5a");
    EXPECT_EQ(positive->text(), "5");
}

TEST_F(FloatEditTest, LettersAndExponentsAreRefusedUnlessInFreeText)
{
    showAndFocus(field);
    field->selectAll();
    // The exponent letter, the space and the x are refused, leaving 15.
    QTest::keyClicks(field, "1e5 x");
    EXPECT_EQ(field->text(), "15");
    // In free-text mode the same kind of characters go in at the caret, which is at the end after
    // typing.
    field->SetFreeTextInput(true);
    QTest::keyClicks(field, "+x");
    EXPECT_EQ(field->text(), "15+x");
}

TEST_F(FloatEditTest, AutoRegroupingKeepsTheCaretAtTheEnd)
{
    field->SetThousandSeparators(TQelSeparatorStyle::essAuto);
    showAndFocus(field);
    field->selectAll();
    // Seven digits are grouped as 1,234,567 while typing; the caret ends at 9, the full length,
    // with nothing selected.
    QTest::keyClicks(field, "1234567");
    EXPECT_EQ(field->text(), "1,234,567");
    EXPECT_EQ(field->cursorPosition(), 9);
    EXPECT_FALSE(field->hasSelectedText());
}

TEST_F(FloatEditTest, AutoRegroupingKeepsTheCaretInTheMiddle)
{
    field->SetThousandSeparators(TQelSeparatorStyle::essAuto);
    showAndFocus(field);
    field->selectAll();
    QTest::keyClicks(field, "123456");
    ASSERT_EQ(field->text(), "123,456");
    // Typing 9 after the first digit gives 1923456, regrouped as 1,923,456; the caret moves to 3,
    // right after the new 9, past the comma that appeared before it.
    field->setCursorPosition(1);
    QTest::keyClick(field, Qt::Key_9);
    EXPECT_EQ(field->text(), "1,923,456");
    EXPECT_EQ(field->cursorPosition(), 3);
}

TEST_F(FloatEditTest, ExitGroupingAppearsOnlyWhenTheFieldIsLeft)
{
    field->SetThousandSeparators(TQelSeparatorStyle::essExit);
    field->SetDecimalPlaces(2);
    showAndFocus(field);
    field->selectAll();
    QTest::keyClicks(field, "1234567");
    // While the field has focus the digits stay ungrouped.
    EXPECT_EQ(field->text(), "1234567");
    QTest::keyClick(field, Qt::Key_Tab);
    // Leaving with Tab adds the grouping and pads the two decimals.
    EXPECT_EQ(field->text(), "1,234,567.00");
}

TEST_F(FloatEditTest, ComparisonPrefixIsShownAndReadBack)
{
    field->SetShowComparisonType(true);
    field->SetComparisonType(TQelComparisonType::ecGreaterEq);
    field->SetAsFloat(5.0L);
    // The prefix is written with a space before the number.
    EXPECT_EQ(field->text(), ">= 5.0000");

    showAndFocus(field);
    field->selectAll();
    // Typed with no space, <> is read as not-equal on leaving, and the text is rewritten in the
    // field's own form, with the space and four decimals.
    QTest::keyClicks(field, "<>7");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->ComparisonType(), TQelComparisonType::ecNotEqual);
    EXPECT_EQ(field->AsFloat(), 7.0L);
    EXPECT_EQ(field->text(), "<> 7.0000");
}

struct BoundsCase {
    const char* name;
    const char* typed;
    const char* message;
};

class FloatBoundsTest : public FloatEditTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(FloatBoundsTest, LeavingAnOutOfBoundsValueShowsTheLimitAndReturnsTheFocus)
{
    field->SetBoundLower(1.0L);
    field->SetBoundUpper(10.0L);
    field->SetBoundsEnabled(true);
    showAndFocus(field);
    field->selectAll();
    // After Tab the error for a value outside 1 to 10 is queued; settle shows it, and focus is
    // back in the field. The limit in the message uses the field's four decimals.
    QTest::keyClicks(field, GetParam().typed);
    QTest::keyClick(field, Qt::Key_Tab);
    settle();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].kind, TQelMessageKind::mkError);
    EXPECT_EQ(m_messages[0].text, GetParam().message);
    EXPECT_TRUE(field->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FloatBoundsTest,
    ::testing::Values(BoundsCase{"Below", "0.5", "Your entered Value is below the acceptable limit of 1.0000"},
                      BoundsCase{"Above", "10.5", "Your entered Value is above the acceptable limit of 10.0000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloatEditTest, ValueInsideTheBoundsPassesAndAHandlerReplacesTheMessage)
{
    std::vector<TQelBoundsValidationtype> reported;
    field->SetBoundLower(1.0L);
    field->SetBoundUpper(10.0L);
    field->SetBoundsEnabled(true);
    // A bounds handler receives the kind of failure, and no message box appears.
    field->OnBoundsError = [&](QObject*, const QString&, TQelBoundsValidationtype kind) { reported.push_back(kind); };
    showAndFocus(field);
    field->selectAll();
    // 10 equals the upper bound and passes without a report.
    QTest::keyClicks(field, "10");
    QTest::keyClick(field, Qt::Key_Tab);
    // Tab moved focus to the next field, so it is brought back before the second entry.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "11");
    QTest::keyClick(field, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(m_messages.empty());
    // Only 11 is reported, as above the upper limit.
    EXPECT_EQ(reported, std::vector<TQelBoundsValidationtype>{TQelBoundsValidationtype::evtAboveUpper});
}

// The limit is the typist's: text the field sets itself shows whole and keeps its value.
TEST_F(FloatEditTest, LengthLimitHoldsForTypingOnly)
{
    // A limit of 5 does not cut the eight characters of a written value, and the value stays
    // exact.
    field->SetMaxLength(5);
    field->SetAsFloat(123.4567L);
    EXPECT_EQ(field->text(), "123.4567");
    EXPECT_EQ(field->AsFloat(), 123.4567L);

    showAndFocus(field);
    caretToEnd();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "123.456") << "deleting is always allowed";
    // At seven characters the field is still over the limit, so a typed digit is refused.
    QTest::keyClick(field, Qt::Key_9);
    EXPECT_EQ(field->text(), "123.456");
    field->selectAll();
    // Typing over the selection fills only the five places, so the last two digits are dropped.
    QTest::keyClicks(field, "9876543");
    EXPECT_EQ(field->text(), "98765");
    QGuiApplication::clipboard()->setText("1234567");
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "98765") << "a paste too long is refused, not cut";
    settle();
    ASSERT_EQ(m_messages.size(), 1u);
    // The message gives the pasted length and the limit.
    EXPECT_EQ(m_messages[0].text, "The text is not taken: it has 7 characters, and the field has room for 5.");
}

TEST_F(FloatEditTest, ZeroPadLeavesRoomForTheSign)
{
    // With eight places the minus takes one, and the digits pad to seven, 0012.50.
    field->SetMaxLength(8);
    field->SetDecimalPlaces(2);
    field->SetZeroPad(true);
    field->SetAsFloat(-12.5L);
    EXPECT_EQ(field->text(), "-0012.50");
    // Brackets are the sign: the digits are padded alike, and the length limit cuts no text
    // the field sets itself.
    field->SetNegAsBrackets(true);
    EXPECT_EQ(field->text(), "(0012.50)");
    EXPECT_EQ(field->AsFloat(), -12.5L);
}

TEST_F(FloatEditTest, ControllerDecidesNegativeBrackets)
{
    // The controller's setting reaches the field at once: the text turns to brackets with no new
    // write.
    TQelUICtrl controller;
    field->SetUICtrl(&controller);
    field->SetAsFloat(-3.0L);
    EXPECT_EQ(field->text(), "-3.0000");
    controller.SetNegAsBrackets(true);
    EXPECT_EQ(field->text(), "(3.0000)");
}

TEST_F(FloatEditTest, CustomSeparatorsAreUsedAndTheSharedOnesRestored)
{
    // The field formats with its own separators, 1.234,5000, while the shared separators still
    // read back as comma and full stop.
    field->SetCustomThousands('.');
    field->SetCustomDecimal(',');
    field->SetCustomSeparators(true);
    field->SetThousandSeparators(TQelSeparatorStyle::essExit);
    field->SetAsFloat(1234.5L);
    EXPECT_EQ(field->text(), "1.234,5000");
    EXPECT_EQ(ThousandSeparator(), ',');
    EXPECT_EQ(DecimalSeparator(), '.');
    // Text set directly is read with the custom separators too: 9.876,25 is 9876.25.
    field->setText("9.876,25");
    EXPECT_EQ(field->AsFloat(), 9876.25L);
}

TEST_F(FloatEditTest, ScaleDividesTheShownValue)
{
    // A negative scale is stored as its magnitude.
    field->SetScale(-100.0L);
    EXPECT_EQ(field->Scale(), 100.0L);
    field->SetAsFloat(250.0L);
    // 250 divided by 100 shows as 2.5000, while AsFloat still holds 250.
    EXPECT_EQ(field->text(), "2.5000");
    EXPECT_EQ(field->AsScaledFloat(), 2.5L);
    // A zero scale falls back to 1, and the text is redrawn from the unchanged value.
    field->SetScale(0.0L);
    EXPECT_EQ(field->Scale(), 1.0L);
    EXPECT_EQ(field->text(), "250.0000");
}

TEST_F(FloatEditTest, FullAccuracyEditShowsAllDigitsWhileEditing)
{
    field->SetFullAccuracy(true);
    field->SetFullAccuracyEdit(true);
    field->SetDecimalPlaces(2);
    // Unfocused the value shows rounded to two places; on focus every stored digit shows, and
    // leaving rounds the text again while the value stays two thirds.
    field->SetAsFloat(2.0L / 3.0L);
    EXPECT_EQ(field->text(), "0.67");
    showAndFocus(field);
    EXPECT_EQ(field->text(), "0.666666666666666667");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), "0.67");
    EXPECT_EQ(field->AsFloat(), 2.0L / 3.0L);
}

TEST_F(FloatEditTest, ConversionHookReadsTheTextAndItsErrorIsShownOnExit)
{
    field->SetFreeTextInput(true);
    // The hook turns text into a value; here the value is the text's length, and one text throws
    // instead.
    field->OnConvert = [](QObject*, const QString& text, Extended& value) {
        if (text == "boom")
            throw EZeroDivide();
        value = text.size();
    };
    showAndFocus(field);
    field->selectAll();
    QTest::keyClicks(field, "abc");
    // Typed text is converted as it changes: abc gives 3.
    EXPECT_EQ(field->AsFloat(), 3.0L);

    // Earlier messages are cleared so that only the error from the throwing text is counted.
    m_messages.clear();
    field->setText("boom");
    settle();
    ASSERT_EQ(m_messages.size(), 1u);
    // The error raised by the hook is shown after settle with the exception's text and a full
    // stop.
    EXPECT_EQ(m_messages[0].text, "Floating point division by zero.");
}

TEST_F(FloatEditTest, ConversionErrorOnExitIsShownAndTheFocusReturns)
{
    bool failing = false;
    field->SetFreeTextInput(true);
    // The hook succeeds while the text is typed and fails only once failing is set just before
    // Tab, so the error comes from leaving the field.
    field->OnConvert = [&](QObject*, const QString&, Extended& value) {
        if (failing)
            throw EOverflow();
        value = 1;
    };
    int exits = 0;
    field->OnExit = [&](QObject*) { ++exits; };
    showAndFocus(field);
    QTest::keyClicks(field, "9^9^9");
    failing = true;
    QTest::keyClick(field, Qt::Key_Tab);
    settle();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, "Floating point overflow.");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(field->Focused()) << "the field was never left";
    EXPECT_FALSE(next->Focused());
    EXPECT_EQ(exits, 0) << "the exit stops where the value could not be read";
    // The typed text is left as it was.
    EXPECT_EQ(field->text(), "9^9^9");
}

TEST_F(FloatEditTest, NullFieldReadsAsZeroAndLeavesNullOnAWrite)
{
    // A null field shows its marker and reads as zero.
    field->SetNull(true);
    EXPECT_EQ(field->text(), "<empty>");
    EXPECT_EQ(field->AsFloat(), 0.0L);
    // Any write, even of zero, ends the null state and shows the number.
    field->SetAsFloat(0.0L);
    EXPECT_FALSE(field->Null());
    EXPECT_EQ(field->text(), "0.0000");
}

TEST_F(FloatEditTest, BlankWhenZeroShowsNothingForZero)
{
    // A new field holds zero, so it starts blank.
    field->SetBlankWhenZero(true);
    EXPECT_EQ(field->text(), "");
    // A value too small to show at four decimals shows blank as well.
    field->SetAsFloat(1E-4000L);
    EXPECT_EQ(field->text(), "");
    field->SetAsFloat(2.0L);
    EXPECT_EQ(field->text(), "2.0000");
}

TEST_F(FloatEditTest, KeypadDecimalKeyTypesTheDecimalSeparator)
{
    // The keypad's decimal key types the field's custom decimal separator rather than a full stop.
    field->SetNumPadDecimal(true);
    field->SetCustomDecimal(',');
    field->SetCustomThousands('.');
    field->SetCustomSeparators(true);
    showAndFocus(field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_1);
    QTest::keyClick(field, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(field, Qt::Key_5);
    EXPECT_EQ(field->text(), "1,5");
    EXPECT_EQ(field->AsFloat(), 1.5L);
}

TEST_F(FloatEditTest, NumDiffColoursTheTextBySign)
{
    // Taken before NumDiff is switched on, as the colour a zero value must return to.
    const QColor windowText = field->palette().color(QPalette::Text);
    field->ColorSet().SetNumDiff(true);
    field->SetAsFloat(-5.0L);
    // Negative values turn the text pure red, positive ones navy, and zero back to the original
    // colour.
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(255, 0, 0));
    field->SetAsFloat(5.0L);
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0, 0, 128));
    field->SetAsFloat(0.0L);
    EXPECT_EQ(field->palette().color(QPalette::Text), windowText);
}

class PosEditTest : public FieldWindowTest {
protected:
    PosEditTest()
    {
        field = add<TQelPosEdit>();
        // The second edit gives Tab somewhere to move focus.
        add<TQelPosEdit>();
    }
    TQelPosEdit* field;
};

TEST_F(PosEditTest, ZeroPadAndPlusSign)
{
    // A new positive edit shows 0, with no decimals.
    EXPECT_EQ(field->text(), "0");
    field->SetMaxLength(5);
    // Zero padding fills the five places; showing the plus sign gives it one of them, leaving four
    // digits.
    field->SetZeroPad(true);
    field->SetAsInteger(42);
    EXPECT_EQ(field->text(), "00042");
    field->SetShowPosSign(true);
    EXPECT_EQ(field->text(), "+0042");
}

TEST_F(PosEditTest, LengthLimitLeavesAWrittenValueWhole)
{
    // The length limit holds for typing only, so a written three-digit value shows whole and keeps
    // its value.
    field->SetMaxLength(2);
    field->SetAsInt64(123);
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(field->AsInt64(), 123);
}

TEST_F(PosEditTest, PastedTextReadsAsFarAsItIsANumber)
{
    QGuiApplication::clipboard()->setText("12abc");
    showAndFocus(field);
    field->selectAll();
    // Pasted text is kept whole, letters included, and the value is read from the leading digits,
    // 12.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "12abc");
    EXPECT_EQ(field->AsLongWord(), 12u);
}

TEST_F(PosEditTest, WidthsOfTheIntegerProperties)
{
    // Int64 keeps all the bits of 0x1'0000'0005, but the long word keeps only the low 32 bits, 5.
    field->SetAsInt64(0x1'0000'0005LL);
    EXPECT_EQ(field->AsInt64(), 0x1'0000'0005LL);
    EXPECT_EQ(field->AsLongWord(), 5u);
    // 4294967295 fits a long word and an Int64, while the 32-bit signed integer reads the same
    // bits as -1.
    field->SetAsLongWord(4294967295u);
    EXPECT_EQ(field->AsInt64(), 4294967295LL);
    EXPECT_EQ(field->AsInteger(), -1);
}

TEST_F(PosEditTest, BoundsMessageUsesTheIntegerLimit)
{
    field->SetBoundLower(5);
    field->SetBoundUpper(9);
    field->SetBoundsEnabled(true);
    showAndFocus(field);
    field->selectAll();
    // The minus is refused, leaving 3; that is below 5, and the message gives the limit with no
    // decimals.
    QTest::keyClicks(field, "-3");
    EXPECT_EQ(field->text(), "3");
    QTest::keyClick(field, Qt::Key_Tab);
    settle();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, "Your entered Value is below the acceptable limit of 5");
}

}  // namespace
}  // namespace pelbrook
