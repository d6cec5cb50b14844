// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/QelkitConvertors.h"

#include "base/CheckedArithmetic.h"
#include "base/MathError.h"
#include "conversion/OwnUnits.h"

#include <algorithm>
#include <stdexcept>

namespace pelbrook {

TQelBaseConvertor::TQelBaseConvertor(const CategoryInfo& category)
    : m_category(&category), m_hidden(category.Units().size(), false)
{
}

TQelBaseConvertor::~TQelBaseConvertor()
{
    if (m_store)
        m_store->RemoveFreeNotification(this);
}

void TQelBaseConvertor::SetValueIn(Extended value)
{
    if (value == m_valueIn)
        return;
    m_valueIn = value;
    Recalculate();
}

void TQelBaseConvertor::CheckUnitCode(int code) const
{
    if (code < 0 || code >= NoUnits())
        throw std::out_of_range("unit code " + std::to_string(code) + " out of range");
}

void TQelBaseConvertor::SetUnitCode(int& unit, int code)
{
    CheckUnitCode(code);
    if (code == unit)
        return;
    unit = code;
    m_chain = ConversionSteps(*m_category, m_unitIn, m_unitOut);
    Recalculate();
}

void TQelBaseConvertor::SetUnitInCode(int code)
{
    SetUnitCode(m_unitIn, code);
}
void TQelBaseConvertor::SetUnitOutCode(int code)
{
    SetUnitCode(m_unitOut, code);
}

void TQelBaseConvertor::SetStoreCtrl(TQelStoreCtrl* store)
{
    if (store == m_store)
        return;
    if (m_store)
        m_store->RemoveFreeNotification(this);
    m_store = store;
    if (m_store)
        m_store->FreeNotification(this);
}

void TQelBaseConvertor::StoreDestroyed()
{
    SetStoreCtrl(nullptr);
}

void TQelBaseConvertor::UnitsInstalled(int removed)
{
    if (!m_category)
        return;
    std::vector<bool> hidden(m_category->Units().size(), false);
    for (std::size_t code = 0; code < m_hidden.size(); ++code)
        if (const int now = CodeAfterRemoval(static_cast<int>(code), removed); now >= 0 && now < NoUnits())
            hidden[static_cast<std::size_t>(now)] = m_hidden[code];
    m_hidden = std::move(hidden);
    for (int* unit : {&m_unitIn, &m_unitOut})
        if (*unit = CodeAfterRemoval(*unit, removed); *unit < 0 || *unit >= NoUnits())
            *unit = m_category->baseCode;
    m_chain = ConversionSteps(*m_category, m_unitIn, m_unitOut);
    Recalculate();
}

int TQelBaseConvertor::GetNoUnits() const
{
    return m_category ? static_cast<int>(m_category->Units().size()) : 0;
}

int TQelBaseConvertor::GetNoHiddenUnits() const
{
    return static_cast<int>(std::count(m_hidden.begin(), m_hidden.end(), true));
}

void TQelBaseConvertor::Recalculate()
{
    if (!m_category)
        return;
    // The output changes only once both procedures have succeeded.
    const Outcome outcome = Run(m_unitIn, m_unitOut, m_chain, m_valueIn);
    if (outcome.refusal)
        throw EMathError(outcome.refusal);
    m_valueOut = outcome.value;
}

Extended TQelBaseConvertor::Convert(int from, int to, Extended value) const
{
    const Outcome outcome = TryConvert(from, to, value);
    if (outcome.refusal)
        throw EMathError(outcome.refusal);
    return outcome.value;
}

TQelBaseConvertor::Outcome TQelBaseConvertor::TryConvert(int from, int to, Extended value) const
{
    CheckUnitCode(from);
    CheckUnitCode(to);
    return Run(from, to, ConversionSteps(*m_category, from, to), value);
}

TQelBaseConvertor::Outcome TQelBaseConvertor::Run(int from, int to, const ConversionChain& chain, Extended value) const
{
    if (const char* refusal = RefuseInBase(from, to, value))
        return {0, refusal};
    return {chain.Apply(value), nullptr};
}

const char* TQelBaseConvertor::RefuseInBase(int, int, Extended) const
{
    return nullptr;
}

Extended TQelBaseConvertor::InBase(int code, Extended value) const
{
    return m_category->Units()[static_cast<std::size_t>(code)].toBase.Run(value);
}

std::vector<TQelUnitListEntry> TQelBaseConvertor::GetUnitList(bool includeHidden) const
{
    std::vector<TQelUnitListEntry> list;
    if (!m_category)
        return list;
    const auto names = UnitNameTable(m_category->category);
    for (std::size_t code = 0; code < m_hidden.size(); ++code)
        if (includeHidden || !m_hidden[code])
            list.push_back({names[code], static_cast<int>(code)});
    return list;
}

std::string TQelBaseConvertor::HiddenKey(std::size_t code) const
{
    return std::string("Hide ") + m_category->keyTag + " " + std::to_string(code);
}

template <class Work>
void TQelBaseConvertor::WithOpenStore(Work work)
{
    if (!m_category || !m_store || m_store->StorageType() == TQelRegIniType::eriNeither)
        return;
    m_store->Open();
    try {
        work(*m_store);
    } catch (...) {
        m_store->Close();
        throw;
    }
    m_store->Close();
}

void TQelBaseConvertor::LoadHiddenUnits()
{
    WithOpenStore([this](TQelStoreCtrl& store) {
        for (std::size_t code = 0; code < m_hidden.size(); ++code)
            m_hidden[code] = store.ReadBool(HiddenKey(code), false);
    });
}

void TQelBaseConvertor::SaveHiddenUnits()
{
    WithOpenStore([this](TQelStoreCtrl& store) {
        for (std::size_t code = 0; code < m_hidden.size(); ++code)
            store.WriteBool(HiddenKey(code), m_hidden[code]);
    });
}

// ---- Temperature -------------------------------------------------------------------------

namespace {

using enum TQelTempType;

constexpr Extended kAbsoluteZeroC = -273.15L;
constexpr Extended kAbsoluteZeroF = -459.67L;
constexpr Extended kTolerance = 0.01L;

const char* RefuseBelow(Extended value, Extended limit, const char* message)
{
    return value < limit ? message : nullptr;
}

Extended CelsiusLimit()
{
    return checkedSub(kAbsoluteZeroC, kTolerance);
}

const char* RefuseBelowFahrenheitZero(Extended v)
{
    return RefuseBelow(v, checkedSub(kAbsoluteZeroF, kTolerance), "Temperature cannot be below -459.67 F");
}

// The test of the value in the unit itself, before any conversion.
const char* RefuseInUnit(TQelTempType unit, Extended v)
{
    switch (unit) {
    case ettKelvin:
        return RefuseBelow(v, -kTolerance, "Temperature cannot be below 0 Kelvin");
    case ettFahrenheit:
        return RefuseBelowFahrenheitZero(v);
    case ettReaumur:
        return RefuseBelow(v, checkedSub(checkedMul(kAbsoluteZeroC, 0.8L), kTolerance),
                           "Temperature cannot be below 0 Rankine");
    case ettRankine:
        // Rankine goes through Fahrenheit, whose test applies to the value in Fahrenheit.
        if (const char* refusal = RefuseBelow(v, -kTolerance, "Temperature cannot be below 0 Rankine"))
            return refusal;
        return RefuseBelowFahrenheitZero(checkedAdd(v, kAbsoluteZeroF));
    case ettCelsius:
    case ettRomer:
    case ettDelisle:
    case ettNewton:
        break;
    }
    return nullptr;
}

}  // namespace

// The tests of Kelvin, Fahrenheit, Réaumur and Rankine look at the input, those of Rømer,
// Delisle and Newton at the Celsius value; every unit out of Celsius tests that value, and
// so does Celsius to itself, for no temperature lies below absolute zero.
const char* TQelTempConvertor::RefuseInBase(int from, int to, Extended v) const
{
    const auto unit = static_cast<TQelTempType>(from);
    if (const char* refusal = RefuseInUnit(unit, v))
        return refusal;
    const Extended celsius = InBase(from, v);
    if (unit == ettRomer || unit == ettDelisle || unit == ettNewton)
        if (const char* refusal = RefuseBelow(celsius, CelsiusLimit(), "Temperature cannot be below 0 Rankine"))
            return refusal;
    if (static_cast<TQelTempType>(to) != ettCelsius || from == to)
        return RefuseBelow(celsius, CelsiusLimit(), "Temperature cannot be below -273.15 C");
    return nullptr;
}

// ---- Fuel consumption --------------------------------------------------------------------

namespace {

// Litres per 100 km, and a user's unit defined through it, take the reciprocal.
bool isReciprocal(const CategoryInfo& category, int code)
{
    const auto steps = category.Units()[static_cast<std::size_t>(code)].toBase.steps();
    return std::any_of(steps.begin(), steps.end(), [](const Step& step) { return step.op == Step::Op::DivideInto; });
}

}  // namespace

// A reciprocal unit's chain is taken only of a value that is not zero, and no value that is
// zero in kilometres per litre is turned into one.
const char* TQelFuelConvertor::RefuseInBase(int from, int to, Extended v) const
{
    if (isReciprocal(*Category(), from) && IsZero(v))
        return "Litres per 100 KM cannot be 0!";
    if (isReciprocal(*Category(), to) && IsZero(InBase(from, v)))
        return "Kilometres per Litre cannot be 0!";
    return nullptr;
}

// ---- Factory -----------------------------------------------------------------------------

std::unique_ptr<TQelBaseConvertor> CreateConvertor(TQelUnitCategory category)
{
    using enum TQelUnitCategory;
    switch (category) {
    case eucTemperature:
        return std::make_unique<TQelTempConvertor>();
    case eucDistance:
        return std::make_unique<TQelDistConvertor>();
    case eucMass:
        return std::make_unique<TQelMassConvertor>();
    case eucArea:
        return std::make_unique<TQelAreaConvertor>();
    case eucVolume:
        return std::make_unique<TQelVolConvertor>();
    case eucPressure:
        return std::make_unique<TQelPressureConvertor>();
    case eucVelocity:
        return std::make_unique<TQelVelocityConvertor>();
    case eucAcceleration:
        return std::make_unique<TQelAccelConvertor>();
    case eucForce:
        return std::make_unique<TQelForceConvertor>();
    case eucEnergy:
        return std::make_unique<TQelEnergyConvertor>();
    case eucPower:
        return std::make_unique<TQelPowerConvertor>();
    case eucFuelConsumption:
        return std::make_unique<TQelFuelConvertor>();
    case eucFlow:
        return std::make_unique<TQelFlowConvertor>();
    case eucFlowMass:
        return std::make_unique<TQelFlowMassConvertor>();
    case eucTorque:
        return std::make_unique<TQelTorqueConvertor>();
    case eucRadioactivity:
        return std::make_unique<TQelRActiveConvertor>();
    case eucAngles:
        return std::make_unique<TQelAngleConvertor>();
    case eucIllumination:
        return std::make_unique<TQelIlluminationConvertor>();
    case eucLuminousIntensity:
        return std::make_unique<TQelLuminousConvertor>();
    case eucTime:
        return std::make_unique<TQelTimeConvertor>();
    case eucQuantity:
        return std::make_unique<TQelQuantityConvertor>();
    default:
        return nullptr;
    }
}

}  // namespace pelbrook
