// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitNumEdit.h"

#include "base/CheckedArithmetic.h"
#include "numtext/QelkitConvert.h"
#include "numtext/SignificantText.h"
#include "ui/QelkitMessages.h"
#include "ui/QelkitNumberText.h"

#include <QScopedValueRollback>

#include <cmath>
#include <string>

namespace pelbrook {

namespace {

// Only the ASCII digits 0 to 9 count; other Unicode digits do not.
bool isDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

// Trimming removes the blanks and control characters at both ends.
QString trimmedText(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Every character at or below U+0020 counts, so "\t >= 5\n" trims to ">= 5"; an all-blank text
    // gives an empty string.
    while (first < last && text[first] <= QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] <= QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// `shown` is the prefix as the field writes it, with a trailing space; `typed` is what is matched
// at the start of entered text.
struct ComparisonPrefix {
    TQelComparisonType type;
    const char* shown;
    const char* typed;
};

// Two-character operators come first so that "<>" is not read as "<".
constexpr ComparisonPrefix ComparisonPrefixes[] = {
    {TQelComparisonType::ecNotEqual, "<> ", "<>"},  {TQelComparisonType::ecLessEq, "<= ", "<="},
    {TQelComparisonType::ecGreaterEq, ">= ", ">="}, {TQelComparisonType::ecEqual, "= ", "="},
    {TQelComparisonType::ecGreater, "> ", ">"},     {TQelComparisonType::ecLess, "< ", "<"},
};

QString shownPrefix(TQelComparisonType type)
{
    for (const ComparisonPrefix& prefix : ComparisonPrefixes)
        if (prefix.type == type)
            return QString::fromLatin1(prefix.shown);
    // A comparison type missing from the table gets no prefix.
    return {};
}

const QString BelowLimitText = QStringLiteral("Your entered Value is below the acceptable limit of ");
const QString AboveLimitText = QStringLiteral("Your entered Value is above the acceptable limit of ");

}  // namespace

// ---- TQelBaseNumericEdit -------------------------------------------------------------------

TQelBaseNumericEdit::TQelBaseNumericEdit(QWidget* parent)
    : TQelBaseEdit(parent), m_customThousands(ThousandSeparator()), m_customDecimal(DecimalSeparator())
{
}

char TQelBaseNumericEdit::thousandsInEffect() const
{
    // The custom separators start as copies of the global ones, so they only differ once changed;
    // with custom separators off, the global ones are always used.
    return m_customSeparators ? m_customThousands : ThousandSeparator();
}

char TQelBaseNumericEdit::decimalInEffect() const
{
    return m_customSeparators ? m_customDecimal : DecimalSeparator();
}

void TQelBaseNumericEdit::SetAutoAdvDecimals(bool on)
{
    // Turning the option on also turns AutoAdvance on; turning it off leaves AutoAdvance as it is.
    m_autoAdvDecimals = on;
    if (on)
        SetAutoAdvance(true);
}

Extended TQelBaseNumericEdit::AsFloat()
{
    // Re-reads the text first, so the result follows what is typed, not the value last set.
    ReadValueFromText();
    return m_floatValue;
}

void TQelBaseNumericEdit::SetAsFloat(Extended value)
{
    // An empty text shows no value, also when the stored one is equal (a cleared field holds 0).
    if (value == m_floatValue && !Null() && !text().isEmpty())
        return;
    // The null flag is cleared before RefreshText so the value is formatted instead of the field
    // being shown as null.
    m_floatValue = value;
    m_null = false;
    RefreshText();
}

QString TQelBaseNumericEdit::zeroPadded(const QString& digits, int signWidth) const
{
    // Without ZeroPad or a positive MaxLength the digits are returned unchanged.
    if (!m_zeroPad || MaxLength() <= 0)
        return digits;
    // One position is kept for a sign: MaxLength 8 with a sign pads "12.50" to "0012.50"; a longer
    // text is not cut.
    const int width = MaxLength() - signWidth;
    return digits.rightJustified(width, QLatin1Char('0'));
}

void TQelBaseNumericEdit::checkBounds(bool below, bool above, const QString& lowerText, const QString& upperText)
{
    // The last error is reset on every check; a value below the lower bound is reported even if it
    // is also above the upper one.
    m_lastError = below ? TQelBoundsValidationtype::evtBelowLower
        : above         ? TQelBoundsValidationtype::evtAboveUpper
                        : TQelBoundsValidationtype::evtNone;
    if (m_lastError == TQelBoundsValidationtype::evtNone)
        return;
    // A handler replaces the default message, which names the bound that was passed.
    if (OnBoundsError)
        OnBoundsError(this, AsString(), m_lastError);
    else
        reportBoundsError(below ? BelowLimitText + lowerText : AboveLimitText + upperText);
}

void TQelBaseNumericEdit::keyDown(int& key, Qt::KeyboardModifiers shift)
{
    // The text before the key, compared in keyUp to see whether the key changed it.
    m_snapshot = text();
    TQelBaseEdit::keyDown(key, shift);
}

void TQelBaseNumericEdit::keyPress(QChar& ch)
{
    const SeparatorScope separators(thousandsInEffect(), decimalInEffect());
    // The handler may change the character or clear it, and a cleared character is dropped.
    if (OnKeyPress)
        OnKeyPress(this, ch);
    if (ch.isNull())
        return;
    if (m_keypadDecimal) {
        // One-shot flag: only the next character is turned into the decimal separator.
        m_keypadDecimal = false;
        ch = QLatin1Char(DecimalSeparator());
    }
    // A read-only field changes by no key: the sign and separator steps are for edits.
    if (!ReadOnly() && AcceptsChar(ch) && !FreeTextInput()) {
        // With sign toggling, "+" and "-" set the sign wherever the caret is instead of being
        // typed.
        if ((ch == QLatin1Char('+') || ch == QLatin1Char('-')) && m_useSignToggling)
            typeSign(ch);
        else if (ch == QLatin1Char(DecimalSeparator())) {
            // The selection goes first, so a separator inside it does not block a new one; a
            // second separator in the text is dropped.
            deleteSelectionOrNull();
            if (text().contains(ch))
                ch = QChar();
        } else if (isDigit(ch) && m_forceDecimals && refusesDecimalDigit())
            ch = QChar();
    }
    // Whatever is left after the handler and the checks above is typed as usual.
    if (!ch.isNull())
        ProcessKeyChar(ch);
}

// "+" and "-" set the sign of the value wherever the caret is; in an empty text "-" is typed,
// and "+" only when the field shows plus signs.
void TQelBaseNumericEdit::typeSign(QChar& ch)
{
    const bool negative = ch == QLatin1Char('-');
    deleteSelectionOrNull();
    // With text present, the key itself is dropped and the sign is applied to the value, which
    // re-reads, flips and reformats the text.
    if (!text().isEmpty()) {
        ch = QChar();
        applySign(negative);
    } else if (!negative && !m_showPosSign) {
        ch = QChar();
    }
    // The field is marked modified in every case, even when the key typed nothing.
    setModified(true);
}

// With ForceDecimals, no digit goes beyond DecimalPlaces decimals; a digit typed right after
// the decimal separator always passes.
bool TQelBaseNumericEdit::refusesDecimalDigit() const
{
    const qsizetype separator = text().indexOf(QLatin1Char(DecimalSeparator()));
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    // DecimalPlaces 2 and text "3.14": a caret at 4 is refused (4 > 2 and 2 decimals are already
    // there); a caret at 2, right after the separator, passes.
    return separator >= 0 && caret > separator + 1 && text().size() - separator - 1 >= m_decimalPlaces;
}

bool TQelBaseNumericEdit::hasFullDecimals() const
{
    const qsizetype separator = text().indexOf(QLatin1Char(DecimalSeparator()));
    // "3.1" at 2 decimals is not full (1 < 2); "3.10" is.
    return separator >= 0 && text().size() - separator - 1 >= m_decimalPlaces;
}

bool TQelBaseNumericEdit::keyUp(int key, Qt::KeyboardModifiers shift)
{
    bool swallowed = TQelBaseEdit::keyUp(key, shift);
    // Regrouping runs only in the automatic style and only when the key changed the text; the
    // suppress flag is held true for it and restored afterwards.
    if (m_thousandSeparators == TQelSeparatorStyle::essAuto && text() != m_snapshot) {
        QScopedValueRollback<bool> noRefresh(m_suppressRefresh, true);
        RegroupTypedText();
    }
    // Once the decimals are full, an advance key moves on and counts as swallowed.
    if (m_autoAdvDecimals && isAdvanceKey(key, shift) && hasFullDecimals()) {
        moveFocus(true);
        swallowed = true;
    }
    return swallowed;
}

void TQelBaseNumericEdit::RegroupTypedText()
{
    const SeparatorScope separators(thousandsInEffect(), decimalInEffect());
    const int caret = cursorPosition();
    const qsizetype lengthBefore = text().size();
    QString ungrouped = text();
    ungrouped.remove(QLatin1Char(ThousandSeparator()));
    // A text made only of thousands separators is left as typed.
    if (ungrouped.isEmpty())
        return;
    SetAsString(NumberText(InsertThousandSeparators(NumberBytes(ungrouped), m_lakhFormatting)));
    // The caret moves by the change in length: "1234" with the caret at 4 becomes "1,234" with the
    // caret at 5.
    setCursorPosition(caret + int(text().size() - lengthBefore));
}

void TQelBaseNumericEdit::enterField()
{
    TQelBaseEdit::enterField();
    // Taken after the base class, so it holds the text as the field shows it on entry.
    m_snapshot = text();
}

// ---- TQelPosFloatEdit ----------------------------------------------------------------------

TQelPosFloatEdit::TQelPosFloatEdit(QWidget* parent) : TQelBaseNumericEdit(parent)
{
    // Makes the initial text match the initial value.
    RefreshText();
}

void TQelPosFloatEdit::SetFullAccuracy(bool on)
{
    m_fullAccuracy = on;
    // Turning full accuracy off sets the stored value to what the text shows.
    if (!on)
        ReadValueFromText();
}

void TQelPosFloatEdit::SetScale(Extended scale)
{
    // Only the magnitude is kept, and zero becomes 1, so -100 is stored as 100 and AsScaledFloat
    // never divides by zero.
    Extended magnitude = std::fabs(scale);
    if (IsZero(magnitude))
        magnitude = 1;
    setAndRefresh(m_scale, magnitude);
}

Extended TQelPosFloatEdit::AsScaledFloat() const
{
    // The stored value is the shown value times the scale: at scale 100, a stored 250 shows as
    // 2.5.
    return checkedDiv(m_floatValue, m_scale);
}

void TQelPosFloatEdit::SetAsScaledFloat(Extended value)
{
    SetAsFloat(checkedMul(value, m_scale));
}

bool TQelPosFloatEdit::NegAsBrackets() const
{
    // When the UI controller governs formatting, its setting wins over the field's own.
    return usesController(TQelUIUsageType::eutFormat) ? UICtrl()->NegAsBrackets() : m_negAsBrackets;
}

bool TQelPosFloatEdit::inFullEditMode() const
{
    // Full-edit text is shown only while an editable field with both full-accuracy options has the
    // focus.
    return !ReadOnly() && hasFocus() && m_fullAccuracy && m_fullAccuracyEdit;
}

// 1234567.891 at 8 decimals, grouped -> 1,234,567.89100000
// -12.5 at 2 decimals, zero-padded to 8 -> -0012.50
// 5 with ShowComparisonType and ecGreaterEq -> >= 5.0000
QString TQelPosFloatEdit::FormatValue(Extended value) const
{
    const bool fullEdit = inFullEditMode();
    // In full edit no significant figures apply, so all 18 decimals are used.
    return formatValue(value, fullEdit, fullEdit ? 0 : m_significantFigures);
}

QString TQelPosFloatEdit::FormatValue(Extended value, int figures) const
{
    return formatValue(value, false, figures);
}

QString TQelPosFloatEdit::formatValue(Extended value, bool fullEdit, int figures) const
{
    const int decimals = fullEdit ? 18 : DecimalPlaces();
    const bool trimmed = fullEdit || m_trimTrailingZeroes;
    // The plus switch is off here; the plus sign is added below instead.
    const TextSwitchScope switches(BlankWhenZero(), false);
    const SeparatorScope separators(thousandsInEffect(), decimalInEffect());

    // Written as !(value >= 0), so a NaN also takes the negative branch.
    const bool negative = !(value >= 0);
    const Extended magnitude = std::fabs(value);
    std::string digits;
    if (figures > 0)
        digits = FloatToSignificantText(magnitude, figures, ShowThousandSeparators(), LakhFormatting());
    else if (ShowThousandSeparators())
        digits = trimmed ? FloatToGroupedTextTrimmed(magnitude, decimals, LakhFormatting())
                         : FloatToGroupedText(magnitude, decimals, LakhFormatting());
    else
        digits = trimmed ? FloatToFixedTextTrimmed(magnitude, decimals) : FloatToFixedText(magnitude, decimals);
    // No digits means an empty text, with no sign, brackets or prefix.
    if (digits.empty())
        return {};

    // Zero never gets a plus sign.
    const bool plus = !negative && value > 0 && ShowPosSign();
    const bool brackets = negative && NegAsBrackets();
    QString shown = zeroPadded(NumberText(digits), negative || plus ? 1 : 0);
    if (brackets)
        shown = QLatin1Char('(') + shown + QLatin1Char(')');
    else if (negative)
        shown.prepend(QLatin1Char('-'));
    else if (plus)
        shown.prepend(QLatin1Char('+'));
    // The prefix goes in front of the sign and is not counted by the zero padding: ">= -0012.50".
    if (m_showComparisonType)
        shown.prepend(shownPrefix(m_comparisonType));
    return shown;
}

// The text shows the stored value when it is the value's text in the current mode or, for a
// field edited in full, its full-edit text: the field is left still showing that one, and
// its 18 digits must not replace the 64-bit value.
bool TQelPosFloatEdit::showsStoredValue(const QString& shown) const
{
    const Extended scaled = AsScaledFloat();
    // The second test lets a field left showing its full-edit text keep the exact stored value.
    return shown == FormatValue(scaled) || (m_fullAccuracyEdit && shown == formatValue(scaled, true, 0));
}

void TQelPosFloatEdit::RefreshText()
{
    if (Null())
        TQelBaseNumericEdit::RefreshText();
    else
        SetAsString(FormatValue(AsScaledFloat()));
}

void TQelPosFloatEdit::takeComparisonPrefix(QString& text)
{
    // Two-character prefixes are tested first; the prefix found sets the comparison type and is
    // cut off with the blanks after it. A text with no prefix keeps the current type.
    for (const ComparisonPrefix& prefix : ComparisonPrefixes) {
        const QLatin1String typed(prefix.typed);
        if (text.startsWith(typed)) {
            m_comparisonType = prefix.type;
            text = trimmedText(text.mid(typed.size()));
            return;
        }
    }
}

// The value the text stands for, unscaled: the OnConvert handler's or the parsed number.
Extended TQelPosFloatEdit::convertedText(const QString& text)
{
    // Without an OnConvert handler, unreadable text gives 0.
    if (!OnConvert)
        return TextToFloatOrZero(NumberBytes(text));
    Extended value = 0;
    OnConvert(this, text, value);
    return value;
}

void TQelPosFloatEdit::ReadValueFromText()
{
    // A null field reads as empty text.
    const QString shown = Null() ? QString() : trimmedText(text());
    QString number = shown;
    if (m_showComparisonType)
        takeComparisonPrefix(number);
    // The groups are read as the field writes them.
    const SeparatorScope separators(thousandsInEffect(), decimalInEffect(), LakhFormatting());
    // Full accuracy keeps the stored value while the text still shows it, and replaces it only
    // when the text shows a different value; without full accuracy the value is always re-read and
    // scaled.
    if (Null()) {
        m_floatValue = 0;
    } else if (m_fullAccuracy) {
        // The stored value is kept as long as the text still shows it.
        if (OnConvert) {
            const Extended value = convertedText(number);
            if (!showsStoredValue(FormatValue(value)))
                m_floatValue = checkedMul(value, m_scale);
        } else if (!showsStoredValue(shown)) {
            m_floatValue = checkedMul(TextToFloatOrZero(NumberBytes(number)), m_scale);
        }
    } else {
        m_floatValue = checkedMul(convertedText(number), m_scale);
    }
    // The sign is updated after every read, also for a null field, which reads as 0.
    SetValueSign(floatSign(m_floatValue));
}

void TQelPosFloatEdit::ValidateBounds()
{
    if (!BoundsEnabled())
        return;
    const SeparatorScope separators(thousandsInEffect(), decimalInEffect());
    // The upper test is written as !(value <= upper), so a NaN counts as above the bound but not
    // below it; both bounds are shown at DecimalPlaces decimals.
    checkBounds(m_floatValue < m_boundLower, !(m_floatValue <= m_boundUpper),
                NumberText(FloatToFixedText(m_boundLower, DecimalPlaces())),
                NumberText(FloatToFixedText(m_boundUpper, DecimalPlaces())));
}

bool TQelPosFloatEdit::AcceptsChar(QChar ch) const
{
    if (FreeTextInput())
        return true;
    // "-" is not accepted here; TQelFloatEdit adds it.
    if (isDigit(ch) || ch == QLatin1Char('+'))
        return true;
    if (m_showComparisonType && (ch == QLatin1Char('<') || ch == QLatin1Char('=') || ch == QLatin1Char('>')))
        return true;
    if (AllowThouSepInput() && ch == QLatin1Char(thousandsInEffect()))
        return true;
    return AllowDecSepInput() && ch == QLatin1Char(decimalInEffect());
}

void TQelPosFloatEdit::applySign(bool negative)
{
    ReadValueFromText();
    // The sign flips only when it differs, so zero stays zero.
    if (negative ? m_floatValue > 0 : m_floatValue < 0)
        m_floatValue = -m_floatValue;
    RefreshText();
}

void TQelPosFloatEdit::enterField()
{
    // Shows the full-edit text before the base class takes the entry snapshot.
    if (!ReadOnly() && m_fullAccuracy && m_fullAccuracyEdit)
        RefreshText();
    TQelBaseNumericEdit::enterField();
}

// ---- TQelFloatEdit -------------------------------------------------------------------------

bool TQelFloatEdit::AcceptsChar(QChar ch) const
{
    if (TQelPosFloatEdit::AcceptsChar(ch))
        return true;
    // Negative input adds "-" and, when negatives are shown in brackets, "(" and ")".
    if (!AllowNegInput())
        return false;
    return ch == QLatin1Char('-') || (NegAsBrackets() && (ch == QLatin1Char('(') || ch == QLatin1Char(')')));
}

// ---- TQelPosEdit ---------------------------------------------------------------------------

TQelPosEdit::TQelPosEdit(QWidget* parent) : TQelBaseNumericEdit(parent)
{
    RefreshText();
}

std::int64_t TQelPosEdit::AsInt64()
{
    // Re-reads the text first, like AsFloat.
    ReadValueFromText();
    return m_intValue;
}

std::int32_t TQelPosEdit::AsInteger()
{
    return static_cast<std::int32_t>(AsInt64());
}

std::uint32_t TQelPosEdit::AsLongWord()
{
    // Converts to unsigned, so -1 reads as 4294967295.
    return static_cast<std::uint32_t>(AsInt64());
}

void TQelPosEdit::SetAsInt64(std::int64_t value)
{
    // Setting the same value is skipped only while the field is not null.
    if (value == m_intValue && !Null())
        return;
    m_intValue = value;
    m_null = false;
    RefreshText();
}

// 42 zero-padded to 5 -> 00042, with a plus sign +0042; 1234567 in lakh groups -> 12,34,567
void TQelPosEdit::RefreshText()
{
    if (Null()) {
        TQelBaseNumericEdit::RefreshText();
        return;
    }
    const TextSwitchScope switches(BlankWhenZero(), ShowPosSign());
    const SeparatorScope separators(thousandsInEffect(), DecimalSeparator());
    QString shown = NumberText(ShowThousandSeparators() ? Int64ToGroupedText(m_intValue, LakhFormatting())
                                                        : Int64ToText(m_intValue));
    if (!shown.isEmpty()) {
        // A leading sign stays in front and the digits behind it are padded one shorter.
        const bool hasSign = shown.front() == QLatin1Char('-') || shown.front() == QLatin1Char('+');
        shown = hasSign ? shown.front() + zeroPadded(shown.mid(1), 1) : zeroPadded(shown, 0);
    }
    SetAsString(shown);
}

void TQelPosEdit::ReadValueFromText()
{
    if (Null()) {
        m_intValue = 0;
    } else {
        const SeparatorScope separators(thousandsInEffect(), DecimalSeparator(), LakhFormatting());
        // Read with the field's thousands separator and lakh grouping; text that does not parse
        // gives 0.
        m_intValue = TextToInt64OrZero(NumberBytes(text()));
    }
    SetValueSign(m_intValue < 0 ? -1 : (m_intValue > 0 ? 1 : 0));
}

void TQelPosEdit::ValidateBounds()
{
    if (BoundsEnabled())
        checkBounds(m_intValue<m_boundLower, m_intValue> m_boundUpper, NumberText(IntToText(m_boundLower)),
                    NumberText(IntToText(m_boundUpper)));
}

bool TQelPosEdit::AcceptsChar(QChar ch) const
{
    if (FreeTextInput())
        return true;
    if (isDigit(ch) || ch == QLatin1Char('+'))
        return true;
    // Integer fields take no decimal separator, and "-" is not accepted here.
    return AllowThouSepInput() && ch == QLatin1Char(thousandsInEffect());
}

void TQelPosEdit::applySign(bool negative)
{
    ReadValueFromText();
    // The sign flips only when it differs, so zero stays zero.
    if (negative ? m_intValue > 0 : m_intValue < 0)
        m_intValue = -m_intValue;
    RefreshText();
}

}  // namespace pelbrook
