// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/QelkitConvertors.h"

#include "base/CheckedArithmetic.h"
#include "base/MathError.h"
#include "conversion/OwnUnits.h"

#include <algorithm>
#include <stdexcept>

namespace pelbrook {

// Units in and out both start at code 0, so the chain is built for unit 0 to itself. Recalculate
// is not called, so ValueOut stays 0.
TQelBaseConvertor::TQelBaseConvertor(const CategoryInfo& category)
    : m_category(&category), m_hidden(category.Units().size(), false)
{
    UnitsChanged();
}

// Must follow every change of m_unitIn, m_unitOut or the category's table. Recalculate reads only
// m_chain and m_tests.
void TQelBaseConvertor::UnitsChanged()
{
    m_chain = ConversionSteps(*m_category, m_unitIn, m_unitOut);
    m_tests = m_category->Tests(m_unitIn, m_unitOut);
}

TQelBaseConvertor::~TQelBaseConvertor()
{
    if (m_store)
        m_store->RemoveFreeNotification(this);
}

// NoUnits is 0 for the bare base class, so every code is refused there, and m_category is never
// dereferenced by the callers that check first.
void TQelBaseConvertor::CheckUnitCode(int code) const
{
    if (code < 0 || code >= NoUnits())
        throw std::out_of_range("unit code " + std::to_string(code) + " out of range");
}

// The check comes before the assignment, so a bad code leaves the unit as it was. If Recalculate
// then refuses the value, the new unit stays set and ValueOut keeps its old result.
void TQelBaseConvertor::SetUnitCode(int& unit, int code)
{
    CheckUnitCode(code);
    if (code == unit)
        return;
    unit = code;
    UnitsChanged();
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

// The early return keeps the same store from being registered twice. The old store is unlinked
// before the new one is linked.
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

// Each old hidden flag moves to the code CodeAfterRemoval gives it, and a code that maps outside
// the new range loses its flag. New units start shown.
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
    // The chain must be rebuilt from the new table before Recalculate runs it.
    UnitsChanged();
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

Extended TQelBaseConvertor::Convert(int from, int to, Extended value) const
{
    const Outcome outcome = TryConvert(from, to, value);
    if (outcome.refusal)
        throw EMathError(outcome.refusal);
    return outcome.value;
}

// Builds its own chain and tests for this pair rather than using m_chain, so the convertor's
// properties are untouched.
TQelBaseConvertor::Outcome TQelBaseConvertor::TryConvert(int from, int to, Extended value) const
{
    CheckUnitCode(from);
    CheckUnitCode(to);
    Outcome outcome;
    outcome.refusal = Run(ConversionSteps(*m_category, from, to), m_category->Tests(from, to), value, outcome.value);
    return outcome;
}

// The name table must hold at least m_hidden.size() names, since it is read by code up to that
// size.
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

// For keyTag "Dist" and code 3, this gives "Hide Dist 3".
std::string TQelBaseConvertor::HiddenKey(std::size_t code) const
{
    return std::string("Hide ") + m_category->keyTag + " " + std::to_string(code);
}

// Does nothing without a category, without a store, or when the store's type is eriNeither. On an
// exception the store is closed before rethrowing.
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

// A key that is absent reads as false, so the unit is shown.
void TQelBaseConvertor::LoadHiddenUnits()
{
    WithOpenStore([this](TQelStoreCtrl& store) {
        for (std::size_t code = 0; code < m_hidden.size(); ++code)
            m_hidden[code] = store.ReadBool(HiddenKey(code), false);
    });
}

// Writes a key for every code, including shown units, so a later load reads back exactly this
// state.
void TQelBaseConvertor::SaveHiddenUnits()
{
    WithOpenStore([this](TQelStoreCtrl& store) {
        for (std::size_t code = 0; code < m_hidden.size(); ++code)
            store.WriteBool(HiddenKey(code), m_hidden[code]);
    });
}

// ---- Factory -----------------------------------------------------------------------------

std::unique_ptr<TQelBaseConvertor> CreateConvertor(TQelUnitCategory category)
{
    using enum TQelUnitCategory;
    // The 21 cases are the categories of ConvertibleCategories. Any other code takes the default
    // branch and returns nullptr.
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
