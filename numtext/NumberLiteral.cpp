// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "numtext/NumberLiteral.h"

#include "numtext/QelkitConvert.h"

#include <array>
#include <optional>
#include <vector>

namespace pelbrook {

namespace {

// The blanks other programs write between digit groups: no-break space, narrow no-break
// space (the French group separator) and thin space.
constexpr std::array<std::string_view, 3> kWideGroupBlanks{"\xc2\xa0", "\xe2\x80\xaf", "\xe2\x80\x89"};
constexpr std::string_view kMinusSign = "\xe2\x88\x92";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'z';
}

std::size_t wideBlankLength(std::string_view text)
{
    for (const std::string_view blank : kWideGroupBlanks)
        if (text.starts_with(blank))
            return blank.size();
    return 0;
}

// A blank thousands separator stands for every blank that can sit between digit groups,
// in UTF-8 or as the Latin-1 no-break space of the widgets' byte text, but never for a tab
// or a line break. (A lone A0 byte cannot follow a digit in UTF-8.)
std::size_t groupSeparatorLength(std::string_view text)
{
    const char thousands = ThousandSeparator();
    if (thousands == ' ')
        return text.starts_with(' ') || text.starts_with('\xa0') ? 1 : wideBlankLength(text);
    return text.starts_with(thousands) ? 1 : 0;
}

// Groups of `inner` digits before a last group of three, the first of one to `inner`:
// 1,234,567 in threes, 12,34,567 in the lakh pattern.
bool groupedBy(const std::vector<std::size_t>& groups, std::size_t inner)
{
    const std::size_t first = groups.front();
    if (first < 1 || first > inner || groups.back() != 3)
        return false;
    for (std::size_t i = 1; i + 1 < groups.size(); ++i)
        if (groups[i] != inner)
            return false;
    return true;
}

// Threes always; where lakh grouping is on, the lakh pattern too: both group the same
// digits, so neither can be misread.
bool atGroupBoundaries(const std::vector<std::size_t>& groups)
{
    return groups.size() == 1 || groupedBy(groups, 3) || (LakhGrouping() && groupedBy(groups, 2));
}

class LiteralScanner {
public:
    explicit LiteralScanner(std::string_view text)
        : m_text(text), m_thousands(ThousandSeparator()), m_decimal(DecimalSeparator())
    {
    }

    NumberLiteral scan()
    {
        const bool strayThousands = integerPart();
        const bool integerDigits = !m_literal.plain.empty();
        std::size_t fractionDigits = 0;
        if (!strayThousands && at(m_decimal)) {
            ++m_at;
            m_literal.plain += '.';
            fractionDigits = digits();
        }
        if (strayThousands || !atGroupBoundaries(m_groups))
            return finished(FloatTextReading::MisplacedThousands);
        if (!integerDigits && fractionDigits == 0)
            return finished(FloatTextReading::NoNumber);
        if (const auto stray = straySeparator())
            return finished(*stray);
        if (!exponent())
            return finished(FloatTextReading::IncompleteExponent);
        if (const auto stray = straySeparator())
            return finished(*stray);
        if (m_exponent && (at('e') || at('E')))
            return finished(FloatTextReading::SecondExponent);
        return finished(FloatTextReading::Read);
    }

private:
    bool at(char c) const { return m_at < m_text.size() && m_text[m_at] == c; }
    bool digitAt(std::size_t i) const { return i < m_text.size() && isDigit(m_text[i]); }

    std::size_t digits()
    {
        const std::size_t start = m_at;
        while (digitAt(m_at))
            m_literal.plain += m_text[m_at++];
        return m_at - start;
    }

    // 1,234,567 -> groups 1 234 567. True when a thousands separator is followed by no
    // digit (1, or ,.); a blank separator there just ends the number.
    bool integerPart()
    {
        m_groups.push_back(digits());
        for (std::size_t length; (length = groupSeparatorLength(m_text.substr(m_at))) != 0;) {
            if (!digitAt(m_at + length)) {
                if (m_thousands == ' ')
                    return false;
                m_at += length;
                return true;
            }
            m_at += length;
            m_groups.push_back(digits());
        }
        return false;
    }

    // A separator after the fraction or the exponent: 1.2.3, 1.234,5, 1e3.5.
    std::optional<FloatTextReading> straySeparator()
    {
        if (at(m_decimal)) {
            ++m_at;
            return FloatTextReading::MisplacedDecimal;
        }
        if (m_thousands != ' ' && at(m_thousands)) {
            ++m_at;
            return FloatTextReading::MisplacedThousands;
        }
        if (at('.') || at(',')) {
            ++m_at;
            return FloatTextReading::UnknownSeparator;
        }
        return std::nullopt;
    }

    // False for an exponent mark without digits. A mark followed by a letter is no mark: the
    // number ends before it.
    bool exponent()
    {
        if (!at('e') && !at('E'))
            return true;
        std::size_t next = m_at + 1;
        if (next < m_text.size() && isLetter(m_text[next]))
            return true;
        std::string mark = "e";
        if (next < m_text.size() && (m_text[next] == '+' || m_text[next] == '-'))
            mark += m_text[next++];
        m_at = next;
        if (!digitAt(m_at))
            return false;
        m_literal.plain += mark;
        digits();
        m_exponent = true;
        return true;
    }

    // A misplaced separator is quoted with the whole number around it: 1.234,5 rather than 1.234,
    void takeRestOfNumber()
    {
        while (m_at < m_text.size()
               && (isDigit(m_text[m_at]) || at(m_decimal) || at('.') || at(',')
                   || (m_thousands != ' ' && at(m_thousands))))
            ++m_at;
    }

    // 1e2e3 is quoted whole.
    void takeSecondExponent()
    {
        ++m_at;
        if (at('+') || at('-'))
            ++m_at;
        while (digitAt(m_at))
            ++m_at;
    }

    NumberLiteral finished(FloatTextReading reading)
    {
        if (reading == FloatTextReading::MisplacedThousands || reading == FloatTextReading::MisplacedDecimal
            || reading == FloatTextReading::UnknownSeparator)
            takeRestOfNumber();
        if (reading == FloatTextReading::SecondExponent)
            takeSecondExponent();
        m_literal.length = m_at;
        m_literal.reading = reading;
        if (reading != FloatTextReading::Read)
            m_literal.plain.clear();
        return std::move(m_literal);
    }

    std::string_view m_text;
    const char m_thousands;
    const char m_decimal;
    std::size_t m_at = 0;
    bool m_exponent = false;
    std::vector<std::size_t> m_groups;
    NumberLiteral m_literal;
};

}  // namespace

std::string DescribeReading(FloatTextReading reading, std::string_view quotedText)
{
    const auto in = [&](std::string_view problem) { return std::string(problem) + " in " + std::string(quotedText); };
    switch (reading) {
    case FloatTextReading::Read:
        break;
    case FloatTextReading::NoNumber:
        return in("no number");
    case FloatTextReading::OutOfRange:
        return in("Floating point overflow");
    case FloatTextReading::TooSmall:
        return in("Floating point underflow");
    case FloatTextReading::MisplacedThousands:
        return in("misplaced thousands separator") + " (the decimal separator is '" + DecimalSeparator() + "')";
    case FloatTextReading::MisplacedDecimal:
        return in("misplaced decimal separator");
    case FloatTextReading::UnknownSeparator:
        return in("unknown separator") + " (the decimal separator is '" + DecimalSeparator() + "')";
    case FloatTextReading::BlankBetweenDigits:
        return in("blank between digits");
    case FloatTextReading::IncompleteExponent:
        return in("incomplete exponent");
    case FloatTextReading::SecondExponent:
        return in("second exponent");
    }
    return {};
}

std::size_t BlankLength(std::string_view text)
{
    if (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        return 1;
    return wideBlankLength(text);
}

std::size_t MinusLength(std::string_view text)
{
    if (text.starts_with('-'))
        return 1;
    return text.starts_with(kMinusSign) ? kMinusSign.size() : 0;
}

NumberLiteral ScanNumberLiteral(std::string_view text)
{
    return LiteralScanner(text).scan();
}

}  // namespace pelbrook
