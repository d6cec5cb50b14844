// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "base/MathError.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelbrook {

// The measurement categories; 21 of the 36 have a convertor. The codes are fixed.
enum class TQelUnitCategory : std::uint8_t {
    eucTemperature,
    eucDistance,
    eucMass,
    eucArea,
    eucVolume,
    eucPressure,
    eucVelocity,
    eucAcceleration,
    eucForce,
    eucEnergy,
    eucPower,
    eucFuelConsumption,
    eucFlow,
    eucFlowMass,
    eucTorque,
    eucRadioactivity,
    eucAngles,
    eucIllumination,
    eucLuminousIntensity,
    eucLuminance,
    eucLuminousFlux,
    eucAngularVelocity,
    eucDensity,
    eucTime,
    eucComputerStorage,
    eucDataRate,
    eucAngularAcceleration,
    eucViscosityDynamic,
    eucViscosityKinetic,
    eucElectricCharge,
    eucElectricCurrent,
    eucQuantity,
    eucMagneticFlux,
    eucMagneticFluxDensity,
    eucRadiationAbsorption,
    eucRadiationDose,
};
inline constexpr int kCategoryCount = 36;

// A constant the tables compute, with the form they write it in: "(1/3600)", "[1÷0.0254÷12]".
struct Constant {
    Extended value;
    const char* written;
};

// The extended value nearest p/q, written (p/q): one constant, not two steps.
template <long long P, long long Q>
struct FractionText {
    static constexpr std::size_t digits(long long n) { return n < 10 ? 1 : 1 + digits(n / 10); }
    static constexpr auto text = [] {
        std::array<char, digits(P) + digits(Q) + 4> t{};
        std::size_t at = t.size() - 2;
        t[at] = ')';
        for (long long n = Q; n > 0 || at == t.size() - 2; n /= 10)
            t[--at] = static_cast<char>('0' + n % 10);
        t[--at] = '/';
        for (long long n = P; n > 0 || t[at] == '/'; n /= 10)
            t[--at] = static_cast<char>('0' + n % 10);
        t[--at] = '(';
        return t;
    }();
};
template <long long P, long long Q>
inline constexpr Constant Fraction{static_cast<Extended>(P) / Q, FractionText<P, Q>::text.data()};

// One step of a conversion chain: the running value v and a constant k give v × k, v ÷ k,
// v + k, v − k, k − v or k ÷ v. The last four serve the temperature and fuel formulas.
// `written` is the constant as the table writes it when that is not its own digits.
struct Step {
    enum class Op : std::uint8_t { Mul, Div, Add, Sub, SubtractFrom, DivideInto };
    constexpr Step() = default;
    constexpr Step(Op op, Extended k, const char* written = nullptr)
        : op(op), kSplit(Splits(k)), kHigh(kSplit ? static_cast<double>(k) : 0),
          kLow(kSplit ? static_cast<double>(k - kHigh) : 0), written(written), k(k)
    {
    }
    Op op = Op::Mul;
    // k once more as the exact sum of two doubles, where there is one (for every constant of
    // the tables): the FPU loads and adds two doubles faster than it loads one 80-bit value.
    bool kSplit = false;
    double kHigh = 0;
    double kLow = 0;
    const char* written = nullptr;
    Extended k = 0;

    // True when the value is the sum of the double nearest it and the double nearest the
    // rest. The range test comes first: a value beyond a double's range has no double.
    static constexpr bool Splits(Extended value)
    {
        constexpr Extended largest = std::numeric_limits<double>::max();
        if (!(value >= -largest && value <= largest))
            return false;
        const double high = static_cast<double>(value);
        return high + static_cast<Extended>(static_cast<double>(value - high)) == value;
    }

    // The step that undoes this one with the same constant; k − v and k ÷ v undo themselves.
    constexpr Step Inverse() const
    {
        switch (op) {
        case Op::Mul:
            return {Op::Div, k, written};
        case Op::Div:
            return {Op::Mul, k, written};
        case Op::Add:
            return {Op::Sub, k, written};
        case Op::Sub:
            return {Op::Add, k, written};
        case Op::SubtractFrom:
        case Op::DivideInto:
            break;
        }
        return *this;
    }

    // True when `next` undoes this step exactly in words: × c then ÷ c, + c then − c and
    // the other way round, with the identical constant.
    constexpr bool UndoneBy(const Step& next) const
    {
        return op != Op::SubtractFrom && op != Op::DivideInto && next.op == Inverse().op && next.k == k;
    }

    // k as the FPU loads it fastest.
    Extended Operand() const { return kSplit ? kHigh + Extended{kLow} : k; }

    Extended Apply(Extended v) const
    {
        const Extended c = Operand();
        switch (op) {
        case Op::Mul:
            return v * c;
        case Op::Div:
            return v / c;
        case Op::Add:
            return v + c;
        case Op::Sub:
            return v - c;
        case Op::SubtractFrom:
            return c - v;
        case Op::DivideInto:
            return c / v;
        }
        return v;
    }
};
constexpr Step Mul(Extended k)
{
    return {Step::Op::Mul, k};
}
constexpr Step Div(Extended k)
{
    return {Step::Op::Div, k};
}
constexpr Step Mul(Constant k)
{
    return {Step::Op::Mul, k.value, k.written};
}
constexpr Step Div(Constant k)
{
    return {Step::Op::Div, k.value, k.written};
}
constexpr Step Add(Extended k)
{
    return {Step::Op::Add, k};
}
constexpr Step Sub(Extended k)
{
    return {Step::Op::Sub, k};
}
constexpr Step SubtractFrom(Extended k)
{
    return {Step::Op::SubtractFrom, k};
}
constexpr Step DivideInto(Extended k)
{
    return {Step::Op::DivideInto, k};
}

// The running value after every step, overflow and all. Most steps multiply: a test the
// processor foresees takes them past the switch's indirect jump.
inline Extended RunSteps(std::span<const Step> steps, Extended value)
{
    for (const Step& step : steps) {
        if (step.op == Step::Op::Mul) [[likely]]
            value *= step.Operand();
        else
            value = step.Apply(value);
    }
    return value;
}

// Raises EOverflow when a chain took a finite value out of the extended range. Every
// constant is finite and non-zero, so an infinity that one step produces stays infinite
// through the rest of the chain: a single check at the end finds any overflow. (k ÷ v is
// taken only of a value that is not zero, which its convertor has made sure of.)
inline Extended CheckedChainResult(Extended result, Extended value)
{
    if (std::isinf(result) && std::isfinite(value))
        throw EOverflow();
    return result;
}

// A chain of steps carried out left to right, each rounded to 64 bits; never folded.
class Steps {
public:
    static constexpr std::size_t kMax = 10;

    constexpr Steps() = default;
    constexpr Steps(std::initializer_list<Step> steps)
    {
        for (const Step& s : steps)
            m_steps[m_count++] = s;
    }

    // The inverse chain, step by step in reverse order with the same constants.
    constexpr Steps Reversed() const
    {
        Steps r;
        for (std::size_t i = m_count; i-- > 0;)
            r.m_steps[r.m_count++] = m_steps[i].Inverse();
        return r;
    }

    // This chain followed by the other; raises std::length_error past kMax steps.
    constexpr Steps Then(const Steps& next) const
    {
        if (m_count + next.m_count > kMax)
            throw std::length_error("a chain of more than ten steps");
        Steps r = *this;
        for (const Step& s : next.steps())
            r.m_steps[r.m_count++] = s;
        return r;
    }

    Extended Run(Extended value) const { return RunSteps(steps(), value); }
    Extended Apply(Extended value) const { return CheckedChainResult(Run(value), value); }

    constexpr std::size_t size() const { return m_count; }
    constexpr const Step& operator[](std::size_t i) const { return m_steps[i]; }
    constexpr std::span<const Step> steps() const { return {m_steps.data(), m_count}; }

private:
    std::array<Step, kMax> m_steps{};
    std::size_t m_count = 0;
};

// The steps of one conversion in two runs: what is left of the From unit's chain into the
// base unit, then what is left of the To unit's chain out of it.
struct ConversionChain {
    std::span<const Step> in;
    std::span<const Step> out;
    std::span<const Step> toBase;  // the From unit's whole chain into the base unit

    std::size_t size() const { return in.size() + out.size(); }
    std::vector<Step> steps() const;
    // The value in the base unit, given what `in` made of it: that very value when nothing of
    // the From unit's chain was left out, else the whole chain's own result.
    Extended InBase(Extended value, Extended afterIn) const
    {
        return in.size() == toBase.size() ? afterIn : RunSteps(toBase, value);
    }
};

inline constexpr Steps Unchanged{};
struct ReverseTag {};
inline constexpr ReverseTag Reverse{};

// One unit of a category: its code, enumerator, international name and its two chains.
struct UnitRow {
    template <class Unit>
    constexpr UnitRow(Unit code, const char* enumerator, const char* name, Steps to, Steps from)
        : code(static_cast<std::uint8_t>(code)), enumerator(enumerator), name(name), toBase(to), fromBase(from)
    {
    }
    template <class Unit>
    constexpr UnitRow(Unit code, const char* enumerator, const char* name, Steps to, ReverseTag)
        : UnitRow(code, enumerator, name, to, to.Reversed())
    {
    }

    std::uint8_t code;
    const char* enumerator;
    const char* name;
    Steps toBase;
    Steps fromBase;
};

// True when the enumeration has an enumerator of this value. The compiler names the
// enumerator in the signature of a function templated on the value, and writes a cast,
// "(pelbrook::TQelDistType)68", for a value without one.
template <auto Value>
constexpr bool IsEnumerator()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "Value = ";
    return signature[signature.find(marker) + marker.size()] != '(';
}

template <class Unit, std::size_t... Values>
constexpr std::size_t CountEnumerators(std::index_sequence<Values...>)
{
    return (std::size_t{IsEnumerator<static_cast<Unit>(Values)>()} + ...);
}

// How many enumerators a one-byte unit enumeration has, whatever their values.
template <class Unit>
inline constexpr std::size_t kEnumeratorCount = CountEnumerators<Unit>(std::make_index_sequence<256>{});

// True when row i carries code i and every enumerator has its row: the tables are indexed
// by code, and an enumerator added without a row must not compile.
template <class Unit, std::size_t N>
constexpr bool RowsMatchEnumeration(const std::array<UnitRow, N>& rows)
{
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].code != i)
            return false;
    return N == kEnumeratorCount<Unit>;
}

// The unit tables of the categories with user's own units installed, the built-in rows
// first; empty for the others. InstallOwnUnits alone writes them.
extern constinit std::array<std::span<const UnitRow>, kCategoryCount> gInstalledUnits;

// One test a category makes of a value before converting it: the value is refused, with the
// message, when it lies below the limit, or when it is zero (within ZeroTolerance).
struct RefusalTest {
    enum class Kind : std::uint8_t { None, Below, Zero };
    Kind kind = Kind::None;
    Extended limit = 0;
    const char* message = nullptr;

    explicit operator bool() const { return kind != Kind::None; }
    bool Refuses(Extended value) const
    {
        switch (kind) {
        case Kind::None:
            break;
        case Kind::Below:
            return value < limit;
        case Kind::Zero:
            return IsZero(value);
        }
        return false;
    }
};

// A category's tests for converting from one unit to another (below absolute zero, a zero
// fuel value), worked out once the two units are chosen: first of the value in the From
// unit, before any step is taken (no reciprocal of a zero), then of its value in the base
// unit, whatever steps cancel. A unit to itself is tested as a conversion through the base
// unit would be.
struct RefusalTests {
    RefusalTest inUnit;
    RefusalTest inBase;
};
using Refusal = RefusalTests (*)(int from, int to);

// What the library knows of a category that has a convertor.
struct CategoryInfo {
    TQelUnitCategory category;
    const char* enumerator;  // "eucDistance"
    const char* keyTag;      // "Dist", for the hidden-unit keys
    std::uint8_t baseCode;
    std::span<const UnitRow> builtInUnits;
    Refusal refusal = nullptr;  // only temperature and fuel consumption refuse values

    // Every unit in code order: the built-in ones, then the user's own units installed now
    // (InstallOwnUnits). Inline: every conversion asks for its rows.
    std::span<const UnitRow> Units() const
    {
        const std::span<const UnitRow> installed = gInstalledUnits[static_cast<std::size_t>(category)];
        return installed.empty() ? builtInUnits : installed;
    }
    // The tests of a value converted from one unit to another; none in most categories.
    RefusalTests Tests(int from, int to) const { return refusal ? refusal(from, to) : RefusalTests{}; }
};

// The steps that take a value from one unit of the category to another: none from a unit to
// itself; else the From unit's chain into the base unit and the To unit's chain out of it,
// where the two meet each step undone by the next (× c ÷ c, + c − c) left out, repeatedly.
ConversionChain ConversionSteps(const CategoryInfo& category, int from, int to);

// The tables of the 21 categories, one file each under units/.
extern const CategoryInfo kTemperatureCategory;
extern const CategoryInfo kFuelConsumptionCategory;
extern const CategoryInfo kDistanceCategory;
extern const CategoryInfo kMassCategory;
extern const CategoryInfo kVolumeCategory;
extern const CategoryInfo kAreaCategory;
extern const CategoryInfo kPressureCategory;
extern const CategoryInfo kVelocityCategory;
extern const CategoryInfo kAccelerationCategory;
extern const CategoryInfo kForceCategory;
extern const CategoryInfo kEnergyCategory;
extern const CategoryInfo kPowerCategory;
extern const CategoryInfo kFlowCategory;
extern const CategoryInfo kTorqueCategory;
extern const CategoryInfo kRadioactivityCategory;
extern const CategoryInfo kFlowMassCategory;
extern const CategoryInfo kAnglesCategory;
extern const CategoryInfo kTimeCategory;
extern const CategoryInfo kIlluminationCategory;
extern const CategoryInfo kLuminousIntensityCategory;
extern const CategoryInfo kQuantityCategory;

// The 21 categories with a convertor, in category-code order.
std::span<const CategoryInfo> ConvertibleCategories();
// The category's info, or nullptr for a category without a convertor.
const CategoryInfo* FindCategory(TQelUnitCategory category);

// Enumerator name of every category code ("eucDistance").
const char* CategoryEnumerator(TQelUnitCategory category);

// Process-wide display names, read when a name is needed, written by the loaders.
std::span<std::string> UnitNameTable(TQelUnitCategory category);
// Gives the category's name table room for `count` names, keeping those below it.
void SetUnitNameCount(TQelUnitCategory category, std::size_t count);
std::span<std::string> CategoryNameTable();

// Fills the name tables with the library's own default names, as they are at first use.
void LoadLibraryDefaultNames();
// Every built-in unit and category name is about to be written: the defaults need not go in
// first if they have not yet.
void SkipDefaultNames();

}  // namespace pelbrook
