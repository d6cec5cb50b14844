// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/FeetInches.h"

#include "base/MpfrLibrary.h"
#include "conversion/EveryUnit.h"
#include "conversion/QelkitUnits.h"
#include "numtext/QelkitConvert.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace pelbrook {

namespace {

constexpr Extended kMaxFeet = 1E15L;

// Fractions with a glyph of their own, by numerator and denominator.
struct FractionGlyph {
    int numerator;
    int denominator;
    std::string_view glyph;
};
constexpr std::array<FractionGlyph, 7> kFractionGlyphs{{
    {1, 2, "½"},
    {1, 4, "¼"},
    {3, 4, "¾"},
    {1, 8, "⅛"},
    {3, 8, "⅜"},
    {5, 8, "⅝"},
    {7, 8, "⅞"},
}};
constexpr std::array<std::string_view, 10> kSuperscripts{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
constexpr std::array<std::string_view, 10> kSubscripts{"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
constexpr std::string_view kFractionSlash = "⁄";

std::string digitsIn(int number, const std::array<std::string_view, 10>& digits)
{
    std::string text;
    for (char c : std::to_string(number))
        text += digits[static_cast<std::size_t>(c - '0')];
    return text;
}

// ¼, or ⁵⁄₁₆ where no glyph exists.
std::string fractionText(int numerator, int denominator)
{
    for (const FractionGlyph& f : kFractionGlyphs)
        if (f.numerator == numerator && f.denominator == denominator)
            return std::string(f.glyph);
    return digitsIn(numerator, kSuperscripts) + std::string(kFractionSlash) + digitsIn(denominator, kSubscripts);
}

// The error in two significant digits, trailing zeros dropped: 0.0059, 0.00061, 1.2E-19.
std::string errorText(const RoundingError& error)
{
    std::string digits = error.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text = error.negative ? "−" : "+";
    constexpr long MostDecimals = 18;
    if (error.exponent >= -MostDecimals + static_cast<long>(digits.size()) - 1) {
        // 59 at -3 -> 0.0059
        text += "0";
        text += DecimalSeparator();
        return text.append(static_cast<std::size_t>(-error.exponent - 1), '0') + digits;
    }
    // 12 at -19 -> 1.2E-19
    text += digits.front();
    if (digits.size() > 1)
        text.append(1, DecimalSeparator()).append(digits.substr(1));
    return text + "E" + std::to_string(error.exponent);
}

// An MPFR number wide enough for every value below to be exact.
class ExactNumber {
public:
    ExactNumber() { Mpfr().init2(m_value, 256); }
    ExactNumber(const ExactNumber&) = delete;
    ExactNumber& operator=(const ExactNumber&) = delete;
    ~ExactNumber() { Mpfr().clear(m_value); }
    operator mpfr_ptr() { return m_value; }

private:
    mpfr_t m_value;
};

// Two significant digits of an exact value that is not zero, correctly rounded.
RoundingError twoDigits(mpfr_ptr error)
{
    RoundingError rounded;
    rounded.negative = Mpfr().sgn(error) < 0;
    mpfr_exp_t exponent = 0;
    char* digits = Mpfr().get_str(nullptr, &exponent, 10, 2, error, MPFR_RNDN);
    rounded.digits = digits + (rounded.negative ? 1 : 0);
    Mpfr().free_str(digits);
    rounded.exponent = static_cast<long>(exponent) - 1;  // mpfr gives 0.59 × 10^-2
    return rounded;
}

// Reads the text from its start, one piece at a time.
class Reader {
public:
    explicit Reader(std::string_view text) : m_rest(text) {}

    bool atEnd()
    {
        skipBlanks();
        return m_rest.empty();
    }

    // One of the words, as a whole word when it is a word.
    bool take(std::initializer_list<std::string_view> words)
    {
        skipBlanks();
        for (std::string_view word : words) {
            if (!startsWithNoCase(word))
                continue;
            const bool isWord = word.front() >= 'a' && word.front() <= 'z';
            const bool followedByLetter =
                m_rest.size() > word.size() && std::isalpha(static_cast<unsigned char>(m_rest[word.size()]));
            if (isWord && followedByLetter)
                continue;
            m_rest.remove_prefix(word.size());
            return true;
        }
        return false;
    }

    // Digits with at most one decimal separator; a point that may be a thousands separator
    // (5.5 with a comma for decimals) is no decimal point, so the text is refused.
    std::optional<Extended> number()
    {
        skipBlanks();
        std::string digits;
        bool point = false;
        std::size_t used = 0;
        for (; used < m_rest.size(); ++used) {
            const char c = m_rest[used];
            if (c >= '0' && c <= '9') {
                digits += c;
            } else if (c == DecimalSeparator() && !point) {
                digits += c;
                point = true;
            } else {
                break;
            }
        }
        // Read as numbers are everywhere, not by the C library, whose locale may not agree.
        Extended value = 0;
        if (!ParseFloatText(digits, value))
            return std::nullopt;
        m_rest.remove_prefix(used);
        return value;
    }

    // A fraction: 1/4, ¼ or ⁵⁄₁₆, after an optional '-' joining it to whole inches.
    std::optional<Extended> fraction()
    {
        const std::string_view before = m_rest;
        skipBlanks();
        if (!m_rest.empty() && m_rest.front() == '-')
            m_rest.remove_prefix(1);
        skipBlanks();
        for (const FractionGlyph& f : kFractionGlyphs)
            if (m_rest.starts_with(f.glyph)) {
                m_rest.remove_prefix(f.glyph.size());
                return static_cast<Extended>(f.numerator) / f.denominator;
            }
        if (const auto value = scriptFraction())
            return value;
        if (const auto value = slashFraction())
            return value;
        m_rest = before;
        return std::nullopt;
    }

private:
    // Blanks of any width: the line may be copied with no-break or narrow spaces.
    void skipBlanks()
    {
        for (std::size_t blank; (blank = BlankLength(m_rest)) != 0;)
            m_rest.remove_prefix(blank);
    }

    bool startsWithNoCase(std::string_view word) const
    {
        if (m_rest.size() < word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(m_rest[i])) != static_cast<unsigned char>(word[i]))
                return false;
        return true;
    }

    std::optional<int> scriptDigits(const std::array<std::string_view, 10>& digits)
    {
        int value = 0;
        bool any = false;
        for (bool more = true; more && value < 100000;) {
            more = false;
            for (std::size_t d = 0; d < digits.size(); ++d)
                if (m_rest.starts_with(digits[d])) {
                    m_rest.remove_prefix(digits[d].size());
                    value = value * 10 + static_cast<int>(d);
                    any = more = true;
                }
        }
        return any ? std::optional(value) : std::nullopt;
    }

    std::optional<Extended> ratio(std::optional<int> numerator, std::optional<int> denominator)
    {
        if (!numerator || !denominator || *denominator == 0)
            return std::nullopt;
        return static_cast<Extended>(*numerator) / *denominator;
    }

    std::optional<Extended> scriptFraction()
    {
        const std::string_view before = m_rest;
        const auto numerator = scriptDigits(kSuperscripts);
        if (numerator && m_rest.starts_with(kFractionSlash)) {
            m_rest.remove_prefix(kFractionSlash.size());
            if (const auto value = ratio(numerator, scriptDigits(kSubscripts)))
                return value;
        }
        m_rest = before;
        return std::nullopt;
    }

    std::optional<int> integer()
    {
        int value = 0;
        std::size_t used = 0;
        for (; used < m_rest.size() && used < 6 && m_rest[used] >= '0' && m_rest[used] <= '9'; ++used)
            value = value * 10 + (m_rest[used] - '0');
        if (used == 0)
            return std::nullopt;
        m_rest.remove_prefix(used);
        return value;
    }

    std::optional<Extended> slashFraction()
    {
        const std::string_view before = m_rest;
        const auto numerator = integer();
        if (numerator && (m_rest.starts_with('/') || m_rest.starts_with(kFractionSlash))) {
            m_rest.remove_prefix(m_rest.starts_with('/') ? 1 : kFractionSlash.size());
            if (const auto value = ratio(numerator, integer()))
                return value;
        }
        m_rest = before;
        return std::nullopt;
    }

    std::string_view m_rest;
};

const std::initializer_list<std::string_view> kFootMarks{"feet", "foot", "ft", "'", "′"};
const std::initializer_list<std::string_view> kInchMarks{"inches", "inch", "in", "''", "\"", "″"};

// Whole inches and a fraction, or a fraction alone: 11 1/4, 11-1/4, 6.5, ¼.
std::optional<Extended> inchesPart(Reader& reader)
{
    if (const auto fraction = reader.fraction())
        return fraction;
    const auto whole = reader.number();
    if (!whole)
        return std::nullopt;
    return *whole + reader.fraction().value_or(0);
}

}  // namespace

bool IsFeetInchesDenominator(int denominator)
{
    return denominator == 16 || denominator == 32 || denominator == 64;
}

// Every number below is exact in 256 bits: the value's 64 bits times at most 36 × 64, and
// the difference of the rounded length (below 2^60 marks) and the true one, whose last bit
// lies above 2^-78 wherever the rounded length is not 0 (else the difference is the true
// length itself).
std::optional<FeetInches> ToFeetInches(Extended value, int inchesPerUnit, int denominator)
{
    const Extended magnitude = std::fabs(value) * inchesPerUnit;
    if (!std::isfinite(magnitude) || magnitude > kMaxFeet * 12 || !IsFeetInchesDenominator(denominator))
        return std::nullopt;
    ExactNumber marks;  // the true length in 1/denominator inches
    Mpfr().set_ld(marks, std::fabs(value), MPFR_RNDN);
    Mpfr().mul_si(marks, marks, static_cast<long>(inchesPerUnit) * denominator, MPFR_RNDN);
    ExactNumber nearest;
    Mpfr().round(nearest, marks);  // halves away from zero
    const auto parts = static_cast<std::int64_t>(Mpfr().get_sj(nearest, MPFR_RNDN));
    const std::int64_t perFoot = 12 * static_cast<std::int64_t>(denominator);
    FeetInches length;
    length.feet = parts / perFoot;
    length.inches = static_cast<int>(parts % perFoot / denominator);
    const auto rest = static_cast<int>(parts % denominator);
    const int common = rest == 0 ? denominator : std::gcd(rest, denominator);
    length.numerator = rest / common;
    length.denominator = denominator / common;
    length.negative = value < 0 && parts != 0;
    ExactNumber error;  // shown less true, in inches, for the length's own sign
    Mpfr().sub(error, nearest, marks, MPFR_RNDN);
    Mpfr().div_si(error, error, value < 0 ? -denominator : denominator, MPFR_RNDN);
    if (!Mpfr().zero_p(error))
        length.error = twoDigits(error);
    return length;
}

std::optional<FeetInches> LengthInFeetInches(const CategoryInfo& category, int from, Extended value, int denominator)
{
    using enum TQelDistType;
    if (category.category != TQelUnitCategory::eucDistance)
        return std::nullopt;
    const auto unit = static_cast<TQelDistType>(from);
    if (unit == edtFeet || unit == edtInches || unit == edtYards)
        return ToFeetInches(value, unit == edtFeet ? 12 : unit == edtYards ? 36 : 1, denominator);
    return ToFeetInches(ConvertedValue(category, from, static_cast<int>(edtInches), value), 1, denominator);
}

std::string FeetInchesText(const FeetInches& length)
{
    std::string text = length.negative ? "−" : "";
    if (length.feet != 0)
        text += std::to_string(length.feet) + "′ ";
    text += std::to_string(length.inches);
    if (length.numerator != 0)
        text.append(" ").append(fractionText(length.numerator, length.denominator));
    text += "″";
    if (!length.error.digits.empty())
        text.append(" (").append(errorText(length.error)).append("″)");
    return text;
}

// Every foot and inch mark holds one of these bytes, in either case; 0xE2 leads ′ and ″.
constexpr std::string_view kMarkBytes = "fFiI'\"\xe2";

std::optional<Extended> ReadFeetInches(std::string_view text)
{
    // A length needs a mark, so a plain number (most of a batch) is no length at a glance.
    if (text.find_first_of(kMarkBytes) == std::string_view::npos)
        return std::nullopt;
    Reader reader(text);
    const bool negative = reader.take({"-", "−"});
    Extended inches = 0;
    bool marked = false;
    std::optional<Extended> first = inchesPart(reader);
    if (!first)
        return std::nullopt;
    // '' is an inch mark, so the inch marks are tried before the foot mark '.
    if (reader.take(kInchMarks)) {
        inches = *first;
        marked = true;
    } else if (reader.take(kFootMarks)) {
        inches = *first * 12;
        marked = true;
        if (!reader.atEnd()) {
            const auto rest = inchesPart(reader);
            if (!rest)
                return std::nullopt;
            reader.take(kInchMarks);
            inches += *rest;
        }
    }
    if (!marked || !reader.atEnd())
        return std::nullopt;
    return negative ? -inches : inches;
}

std::optional<Extended> ReadFeetInchesIn(const CategoryInfo& category, int code, std::string_view text)
{
    if (category.category != TQelUnitCategory::eucDistance)
        return std::nullopt;
    const bool feet = code == static_cast<int>(TQelDistType::edtFeet);
    if (!feet && code != static_cast<int>(TQelDistType::edtInches))
        return std::nullopt;
    const std::optional<Extended> inches = ReadFeetInches(text);
    if (!inches || !feet)
        return inches;
    return *inches / 12;
}

}  // namespace pelbrook
