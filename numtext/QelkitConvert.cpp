// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "numtext/QelkitConvert.h"

#include "numtext/DecimalDigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace pelbrook {

namespace {

struct NumberTextState {
    char thousandSeparator = ',';
    char decimalSeparator = '.';
    bool lakhGrouping = false;
    bool blankWhenZero = false;
    bool showPlusSign = false;
};

NumberTextState state;

// ---- shared helpers ---------------------------------------------------------------------

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string without(std::string_view text, char removed)
{
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text)
        if (c != removed)
            kept += c;
    return kept;
}

// ---- number to text ---------------------------------------------------------------------

// Fixed text with the knowledge of whether it came out in exponent form, which trimming
// and grouping must leave alone.
struct FixedText {
    std::string text;
    bool exponentForm = false;
};

std::optional<std::string> nonFiniteText(Extended value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return std::nullopt;
}

// Zero and denormals count as exactly zero, so they show no digits and no sign.
DecimalDigits magnitudeDigits(Extended value)
{
    if (value == 0 || std::fpclassify(value) == FP_SUBNORMAL)
        return {};
    return roundedDigits(std::fabs(value));
}

int shownDecimals(int decimals)
{
    return std::clamp(decimals, 0, kSignificantDigits);
}

// Whether a fixed text is padded with zeros to its number of decimals, or ends at its last
// digit that is not zero (as trimmedFraction would cut it, without the zeros written first).
enum class FractionZeros : std::uint8_t { Padded, Dropped };

// The decimals a number shows: up to `decimals`, or only up to its last digit.
int decimalsShown(const DecimalDigits& number, int decimals, FractionZeros zeros)
{
    if (zeros == FractionZeros::Padded)
        return decimals;
    return std::min(decimals, std::max(static_cast<int>(number.digits.size()) - number.exponent, 0));
}

FixedText fixedText(Extended value, int decimals, FractionZeros zeros)
{
    if (auto text = nonFiniteText(value))
        return {*text};
    const int d = shownDecimals(decimals);
    DecimalDigits number = magnitudeDigits(value);
    const int keep = std::min(number.exponent + d, kSignificantDigits);
    number = cutHalfUp(std::move(number), keep);
    const std::string sign = value < 0 && !number.digits.empty() ? "-" : "";

    if (number.exponent > kSignificantDigits) {
        // 1.5E20 at 3 decimals -> 1.5E020; at 8 decimals -> 1.5E20
        const ExponentStyle style{ExponentSign::NegativeOnly, d >= 1 && d <= 4 ? d : 1};
        const int fractionDigits = static_cast<int>(number.digits.size()) - 1;
        const char separator = state.decimalSeparator;
        return {sign + scientificLayout(number, fractionDigits, style, separator), true};
    }
    // 1234.5 at 2 decimals -> 1234.50 (zeros dropped: 1234.5);  -0.001 at 2 decimals -> 0.00 (0)
    return {sign + fixedLayout(number, decimalsShown(number, d, zeros), state.decimalSeparator)};
}

bool blankForZero(Extended value)
{
    return state.blankWhenZero && IsZero(value);
}

bool plusSignFor(Extended value)
{
    return state.showPlusSign && value > 0;
}

FixedText formatFixed(Extended value, int decimals, FractionZeros zeros)
{
    if (blankForZero(value))
        return {};
    FixedText fixed = fixedText(value, decimals, zeros);
    if (plusSignFor(value))
        fixed.text.insert(0, 1, '+');
    return fixed;
}

// The sign of a grouped text comes from the value, not from its rounded digits, so a
// small negative value shows as -0.00. Not a number has no sign.
std::string_view groupedSign(Extended value)
{
    if (std::isnan(value))
        return "";
    if (!(value >= 0))
        return "-";
    return plusSignFor(value) ? "+" : "";
}

FixedText formatGrouped(Extended value, int decimals, bool lakh)
{
    if (blankForZero(value))
        return {};
    FixedText fixed = fixedText(std::fabs(value), decimals, FractionZeros::Padded);
    if (!fixed.exponentForm) {
        // 1234567.5 -> "1234567" ".5" -> 1,234,567.5
        const std::string_view text = fixed.text;
        const std::size_t point = std::min(text.find(state.decimalSeparator), text.size());
        fixed.text =
            groupDigits(text.substr(0, point), lakh, state.thousandSeparator) + std::string(text.substr(point));
    }
    fixed.text.insert(0, groupedSign(value));
    return fixed;
}

// 12.5000 -> 12.5;  12.000 -> 12;  1E20 stays, and so does a text without decimals.
// Never cuts into the integer part, even when the decimal separator is itself a "0".
std::string trimmedFraction(FixedText fixed, int decimals)
{
    std::string& text = fixed.text;  // moved out, not copied: the fixed text is this call's own
    const std::size_t point = text.find(state.decimalSeparator);
    if (decimals <= 0 || fixed.exponentForm || point == std::string::npos)
        return std::move(text);
    text.resize(std::max(text.find_last_not_of('0') + 1, point + 1));
    if (text.back() == state.decimalSeparator)
        text.pop_back();
    return std::move(text);
}

std::string decimalDigitsOf(std::uint64_t magnitude)
{
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    return std::string(digits.data(), written.ptr);
}

std::uint64_t magnitudeOf(std::int64_t value)
{
    // Unsigned negation, so the most negative value has a magnitude too.
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

bool blankForZero(std::int64_t value)
{
    return state.blankWhenZero && value == 0;
}

std::string withSign(std::int64_t value, const std::string& digits)
{
    if (value < 0)
        return '-' + digits;
    return state.showPlusSign && value > 0 ? '+' + digits : digits;
}

// ---- text to number ---------------------------------------------------------------------

// A matched number: value = digits x 10^scale.
struct DecimalMantissa {
    std::string digits;
    std::int64_t scale = 0;
};

// Takes an optional "+" or "-" off the front; true for "-".
bool takeSign(std::string_view& text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

// Exponent digits beyond any extended range only need to stay beyond it.
std::int64_t saturatedExponent(std::string_view digits)
{
    constexpr std::int64_t kCap = 1'000'000'000'000'000;
    std::int64_t exponent = 0;
    for (const char c : digits)
        exponent = std::min(exponent * 10 + (c - '0'), kCap);
    return exponent;
}

// 1234.5e-3 -> 12345 x 10^-4, from the plain text of a number literal.
DecimalMantissa mantissaOf(std::string_view plain)
{
    const std::size_t mark = std::min(plain.find('e'), plain.size());
    std::string_view exponent = plain.substr(std::min(mark + 1, plain.size()));
    const bool negativeExponent = takeSign(exponent);
    const std::string_view number = plain.substr(0, mark);
    const std::size_t point = std::min(number.find('.'), number.size());
    const std::string_view fraction = number.substr(std::min(point + 1, number.size()));

    DecimalMantissa mantissa;
    mantissa.digits.reserve(number.size());
    mantissa.digits.append(number.substr(0, point)).append(fraction);
    const std::int64_t power = saturatedExponent(exponent);
    mantissa.scale = (negativeExponent ? -power : power) - static_cast<std::int64_t>(fraction.size());
    return mantissa;
}

// A digit, the decimal separator or a thousands separator other than a blank.
bool startsNumber(std::string_view text)
{
    const char c = text.front();
    return isDigit(c) || c == state.decimalSeparator || (c == state.thousandSeparator && c != ' ');
}

// A bracket is a negative mark around the number, never inside it: 1(2)3 is no 123.
bool bracketInsideNumber(std::string_view text)
{
    const std::size_t first = text.find_first_of("0123456789");
    if (first == std::string_view::npos)
        return false;
    const std::size_t last = text.find_last_of("0123456789");
    return text.substr(first, last - first).find_first_of("()") != std::string_view::npos;
}

// After a number the parser takes nothing but a blank and more digits, which it refuses.
FloatTextReading leftOver(std::string_view rest)
{
    std::size_t blank = 0;
    for (std::size_t length; (length = BlankLength(rest.substr(blank))) != 0;)
        blank += length;
    return blank > 0 && blank < rest.size() && isDigit(rest[blank]) ? FloatTextReading::BlankBetweenDigits
                                                                    : FloatTextReading::NoNumber;
}

// Up to 19 digits (below 2^64) and a power of ten up to 10^27 (5^27 is below 2^64) are both
// exact in an extended value, so their one product or quotient is rounded once: the same
// value the C library's correctly rounded reading gives, without building its text.
bool exactlyScaled(std::string_view digits, std::int64_t scale, Extended& value)
{
    constexpr std::size_t kExactDigits = 19;
    constexpr std::int64_t kExactPowers = 27;
    if (digits.size() > kExactDigits || scale > kExactPowers || scale < -kExactPowers)
        return false;
    std::uint64_t whole = 0;
    for (const char c : digits)
        whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    Extended power = 1;
    for (std::int64_t place = 0; place < (scale < 0 ? -scale : scale); ++place)
        power *= 10;
    const auto exact = static_cast<Extended>(whole);
    value = scale < 0 ? exact / power : exact * power;
    return true;
}

// The magnitude, correctly rounded by the C library; the text handed to it has no decimal
// point, so the process locale cannot change its reading. Refused past the extended range,
// and below it where a number that is not zero would read as zero.
FloatTextReading extendedMagnitude(DecimalMantissa mantissa, Extended& magnitude)
{
    // Beyond these the magnitude is past the largest extended value, or far enough below
    // the smallest denormal to round to zero.
    constexpr std::int64_t kOverflowPlace = 4933;
    constexpr std::int64_t kUnderflowPlace = -4955;

    std::string& digits = mantissa.digits;
    const std::size_t first = digits.find_first_not_of('0');
    magnitude = 0;
    if (first == std::string::npos)
        return FloatTextReading::Read;
    const std::size_t last = digits.find_last_not_of('0');
    mantissa.scale += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(first, last + 1 - first);

    const std::int64_t place = static_cast<std::int64_t>(digits.size()) + mantissa.scale;
    if (place > kOverflowPlace)
        return FloatTextReading::OutOfRange;
    if (place < kUnderflowPlace)
        return FloatTextReading::TooSmall;
    if (exactlyScaled(digits, mantissa.scale, magnitude))
        return FloatTextReading::Read;
    digits += 'e' + std::to_string(mantissa.scale);
    const Extended value = std::strtold(digits.c_str(), nullptr);
    if (std::isinf(value))
        return FloatTextReading::OutOfRange;
    if (value == 0)
        return FloatTextReading::TooSmall;
    magnitude = value;
    return FloatTextReading::Read;
}

// A mantissa and the sign read in front of it or around it.
struct SignedMantissa {
    DecimalMantissa mantissa;
    bool negative = false;
};

// The value of the mantissa with its sign; 0 when it is out of range.
FloatTextReading signedValue(SignedMantissa number, Extended& value)
{
    Extended magnitude = 0;
    const FloatTextReading reading = extendedMagnitude(std::move(number.mantissa), magnitude);
    if (reading == FloatTextReading::Read)
        value = number.negative ? -magnitude : magnitude;
    return reading;
}

// -12.25, 7, .5: digits with at most one decimal separator and a minus in front, the form
// nearly every number in a batch has, read in one pass. The general reading comes to the
// same mantissa for them, as nothing in them is a blank, bracket, mark or group separator;
// a decimal separator other than '.' or ',', or one the thousands separator shares, is
// left to the general reading.
std::optional<SignedMantissa> plainDecimal(std::string_view text)
{
    const char decimal = state.decimalSeparator;
    if ((decimal != '.' && decimal != ',') || decimal == state.thousandSeparator)
        return std::nullopt;
    SignedMantissa number;
    number.negative = text.starts_with('-');
    text.remove_prefix(number.negative ? 1 : 0);
    number.mantissa.digits.reserve(text.size());
    bool point = false;
    for (const char c : text) {
        if (isDigit(c)) {
            number.mantissa.digits += c;
            number.mantissa.scale -= point ? 1 : 0;
        } else if (c == decimal && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (number.mantissa.digits.empty())
        return std::nullopt;
    return number;
}

// The text with each U+2212 as "-", so the marks and signs below see one minus.
std::string withAsciiMinus(std::string_view text)
{
    std::string ascii;
    ascii.reserve(text.size());
    while (!text.empty()) {
        const std::size_t minus = MinusLength(text);
        ascii += minus > 0 ? '-' : text.front();
        text.remove_prefix(std::max<std::size_t>(minus, 1));
    }
    return ascii;
}

// ---- integer texts ----------------------------------------------------------------------

struct IntegerRead {
    std::int64_t value = 0;
    bool wholeText = false;  // at least one digit, and nothing left over
};

constexpr std::array<std::string_view, 4> kHexPrefixes{"$", "0x", "0X", "x"};

int hexBaseAfterPrefix(std::string_view& text)
{
    for (const std::string_view prefix : kHexPrefixes) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            return 16;
        }
    }
    return 10;
}

int digitValue(char c, int base)
{
    if (isDigit(c))
        return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    if (base == 16 && lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return -1;
}

std::int64_t saturatedInt64(std::uint64_t magnitude, bool negative)
{
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative)
        return magnitude > kMax ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    return static_cast<std::int64_t>(std::min(magnitude, kMax));
}

// Thousands separators count only between groups, in integers as in every number read:
// 1,5 is no 15, nor is 12 34 under a blank separator 1234.
bool misgrouped(std::string_view text)
{
    std::string_view rest = trimmed(text);
    takeSign(rest);
    return !rest.empty() && startsNumber(rest)
        && ScanNumberLiteral(rest).reading == FloatTextReading::MisplacedThousands;
}

IntegerRead readInteger(std::string_view text)
{
    if (misgrouped(text))
        return {};
    // Past this no further digit is read; the few values above the 64-bit range that the
    // last digit can still reach are held at its ends instead of wrapping round.
    constexpr std::uint64_t kReadLimit = 922337203685477580;

    const std::string plain = StripThousandSeparators(text);
    std::string_view rest = plain;
    const bool negative = takeSign(rest);
    const int base = hexBaseAfterPrefix(rest);

    std::uint64_t magnitude = 0;
    std::size_t read = 0;
    for (; read < rest.size() && magnitude <= kReadLimit; ++read) {
        const int digit = digitValue(rest[read], base);
        if (digit < 0)
            break;
        magnitude = magnitude * base + digit;
    }
    return {saturatedInt64(magnitude, negative), read > 0 && read == rest.size()};
}

}  // namespace

// ---- process-wide state -----------------------------------------------------------------

char ThousandSeparator()
{
    return state.thousandSeparator;
}

void SetThousandSeparator(char separator)
{
    state.thousandSeparator = separator;
}

char DecimalSeparator()
{
    return state.decimalSeparator;
}

void SetDecimalSeparator(char separator)
{
    state.decimalSeparator = separator;
}

bool LakhGrouping()
{
    return state.lakhGrouping;
}

void SetLakhGrouping(bool on)
{
    state.lakhGrouping = on;
}

bool TextBlankWhenZero()
{
    return state.blankWhenZero;
}

void SetTextBlankWhenZero(bool on)
{
    state.blankWhenZero = on;
}

bool TextShowPlusSign()
{
    return state.showPlusSign;
}

void SetTextShowPlusSign(bool on)
{
    state.showPlusSign = on;
}

SeparatorScope::SeparatorScope()
    : m_thousands(state.thousandSeparator), m_decimal(state.decimalSeparator), m_lakh(state.lakhGrouping)
{
}

SeparatorScope::SeparatorScope(char thousands, char decimal) : SeparatorScope()
{
    state.thousandSeparator = thousands;
    state.decimalSeparator = decimal;
}

SeparatorScope::SeparatorScope(char thousands, char decimal, bool lakh) : SeparatorScope(thousands, decimal)
{
    state.lakhGrouping = lakh;
}

SeparatorScope::~SeparatorScope()
{
    state.thousandSeparator = m_thousands;
    state.decimalSeparator = m_decimal;
    state.lakhGrouping = m_lakh;
}

TextSwitchScope::TextSwitchScope(bool blankWhenZero, bool showPlusSign)
    : m_blankWhenZero(state.blankWhenZero), m_showPlusSign(state.showPlusSign)
{
    state.blankWhenZero = blankWhenZero;
    state.showPlusSign = showPlusSign;
}

TextSwitchScope::~TextSwitchScope()
{
    state.blankWhenZero = m_blankWhenZero;
    state.showPlusSign = m_showPlusSign;
}

int floatSign(Extended value)
{
    if (value <= -ZeroTolerance)
        return -1;
    return IsZero(value) ? 0 : 1;
}

// ---- number to text ---------------------------------------------------------------------

std::string IntToText(std::int32_t value)
{
    return Int64ToText(value);
}

std::string Int64ToText(std::int64_t value)
{
    if (blankForZero(value))
        return {};
    return withSign(value, decimalDigitsOf(magnitudeOf(value)));
}

std::string Int64ToGroupedText(std::int64_t value, bool lakh)
{
    if (blankForZero(value))
        return {};
    std::string digits = decimalDigitsOf(magnitudeOf(value));
    GroupDigits(digits, lakh);
    return withSign(value, digits);
}

void GroupDigits(std::string& digits, bool lakh)
{
    digits = groupDigits(digits, lakh, state.thousandSeparator);
}

std::string FloatToFixedText(Extended value, int decimals)
{
    return formatFixed(value, decimals, FractionZeros::Padded).text;
}

std::string FloatToFixedTextTrimmed(Extended value, int decimals)
{
    // A digit as the decimal separator, only ever a mistake, is cut from the padded text as
    // it always was; with any other the text without its fraction zeros is the same text.
    const FractionZeros zeros = isDigit(state.decimalSeparator) ? FractionZeros::Padded : FractionZeros::Dropped;
    return trimmedFraction(formatFixed(value, decimals, zeros), decimals);
}

std::string FloatToGroupedText(Extended value, int decimals, bool lakh)
{
    return formatGrouped(value, decimals, lakh).text;
}

std::string FloatToGroupedTextTrimmed(Extended value, int decimals, bool lakh)
{
    return trimmedFraction(formatGrouped(value, decimals, lakh), decimals);
}

std::string FloatToExponentText(Extended value, int decimals)
{
    // 1234.5 at 4 decimals -> 1.2345E+3;  0.125 at 2 decimals -> 1.25E-1
    if (blankForZero(value))
        return {};
    if (auto text = nonFiniteText(value))
        return *text;
    const int precision = std::clamp(shownDecimals(decimals) + 1, 2, kSignificantDigits);
    const DecimalDigits number = cutHalfUp(magnitudeDigits(value), precision);
    const std::string sign = value < 0 && !number.digits.empty() ? "-" : "";
    return sign + scientificLayout(number, precision - 1, {ExponentSign::Always, 1}, state.decimalSeparator);
}

std::string InsertThousandSeparators(std::string_view text, bool lakh)
{
    // -1234567.891 -> -1,234,567.891;  1E20 and 1E4000 stay as they are. Walks leftwards
    // from the decimal separator or the exponent letter, whichever comes first, collecting
    // the result back to front; the exponent is never grouped.
    const std::string plain = StripThousandSeparators(text);
    const std::string integerEnds{state.decimalSeparator, 'E', 'e'};
    const std::size_t end = std::min(plain.find_first_of(integerEnds), plain.size());

    std::string reversed;
    reversed.reserve(end + end / 2);
    int run = 0;
    int groupSize = 3;
    for (std::size_t i = end; i-- > 0;) {
        const char c = plain[i];
        if (!isDigit(c)) {
            run = 0;
        } else if (++run > groupSize) {
            reversed += state.thousandSeparator;
            run = 1;
            if (lakh)
                groupSize = 2;
        }
        reversed += c;
    }
    return std::string(reversed.rbegin(), reversed.rend()) + plain.substr(end);
}

// ---- text to number ---------------------------------------------------------------------

std::string StripThousandSeparators(std::string_view text)
{
    return std::string(trimmed(without(text, state.thousandSeparator)));
}

std::string StripNegativeMarks(std::string_view text, bool& negative)
{
    // (5), -(5), --5 and 5- are all negative five: negativity is a flag, not a count.
    std::string unbracketed(trimmed(text));
    const std::size_t withBrackets = unbracketed.size();
    std::erase_if(unbracketed, [](char c) { return c == '(' || c == ')'; });
    negative = unbracketed.size() != withBrackets;

    std::string_view rest = trimmed(unbracketed);
    const std::size_t unsignedSize = rest.size();
    rest.remove_prefix(std::min(rest.find_first_not_of('-'), rest.size()));
    rest.remove_suffix(rest.size() - std::min(rest.find_last_not_of('-') + 1, rest.size()));
    negative = negative || rest.size() != unsignedSize;
    return std::string(trimmed(rest));
}

FloatTextReading ReadFloatText(std::string_view text, Extended& value)
{
    // (1,234.5) -> -1234.5;  50% -> 50;  12.- -> -12;  1,5, 3.5E+ and 1E5000 refused
    value = 0;
    if (std::optional<SignedMantissa> plain = plainDecimal(text))
        return signedValue(std::move(*plain), value);
    if (bracketInsideNumber(text))
        return FloatTextReading::NoNumber;
    bool negative = false;
    const std::string unsignedText = StripNegativeMarks(withAsciiMinus(text), negative);

    // Percent and plus signs go at the end only: 5%0 is no 50.
    std::string_view rest = unsignedText;
    while (rest.ends_with('+') || rest.ends_with('%'))
        rest = trimmed(rest.substr(0, rest.size() - 1));
    // A minus sign left after the marks is one more mark, not a second negation.
    negative = takeSign(rest) || negative;
    if (rest.empty() || !startsNumber(rest))
        return FloatTextReading::NoNumber;
    const NumberLiteral literal = ScanNumberLiteral(rest);
    if (literal.reading != FloatTextReading::Read)
        return literal.reading;
    if (literal.length < rest.size())
        return leftOver(rest.substr(literal.length));
    return signedValue({mantissaOf(literal.plain), negative}, value);
}

bool ParseFloatText(std::string_view text, Extended& value)
{
    return ReadFloatText(text, value) == FloatTextReading::Read;
}

Extended TextToFloatOrZero(std::string_view text)
{
    return TextToFloatDef(text, 0);
}

Extended TextToFloatDef(std::string_view text, Extended defaultValue)
{
    Extended value = 0;
    return ParseFloatText(text, value) ? value : defaultValue;
}

Extended TextToFloatRangeDef(std::string_view text, Extended defaultValue)
{
    constexpr Extended kLimit = 1.7E308L;
    Extended value = 0;
    if (!ParseFloatText(text, value) || value > kLimit || value < -kLimit)
        return defaultValue;
    return value;
}

std::int64_t TextToInt64OrZero(std::string_view text)
{
    return readInteger(text).value;
}

std::int32_t TextToIntClamped(std::string_view text)
{
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(TextToInt64OrZero(text), kMin, kMax));
}

std::int32_t TextToIntDef(std::string_view text, std::int32_t defaultValue)
{
    const IntegerRead read = readInteger(text);
    const bool fits = read.value >= std::numeric_limits<std::int32_t>::min()
        && read.value <= std::numeric_limits<std::int32_t>::max();
    return read.wholeText && fits ? static_cast<std::int32_t>(read.value) : defaultValue;
}

}  // namespace pelbrook
