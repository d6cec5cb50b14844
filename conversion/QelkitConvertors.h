// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "base/QelkitStore.h"
#include "conversion/QelkitConversion.h"
#include "conversion/QelkitUnits.h"

#include <memory>
#include <string>
#include <vector>

namespace pelbrook {

// One entry of a unit list: the display name and the unit code attached to it.
struct TQelUnitListEntry {
    std::string name;
    int code;
};

// Converts one value between two units of a category through the category's base unit.
// Writing a property that changes something recomputes; reading ValueOut never does.
class TQelBaseConvertor : private TQelStoreLink {
public:
    TQelBaseConvertor() = default;
    TQelBaseConvertor(const TQelBaseConvertor&) = delete;
    TQelBaseConvertor& operator=(const TQelBaseConvertor&) = delete;
    virtual ~TQelBaseConvertor();

    int NoUnits() const { return GetNoUnits(); }
    int NoHiddenUnits() const { return GetNoHiddenUnits(); }
    Extended ValueIn() const { return m_valueIn; }
    // Inline: an 80-bit argument passed to a call goes through memory, which costs a
    // conversion as much again.
    void SetValueIn(Extended value)
    {
        if (value == m_valueIn)
            return;
        m_valueIn = value;
        Recalculate();
    }
    Extended ValueOut() const { return m_valueOut; }
    // The convertor component's own version, which stays apart from the program's.
    std::string Version() const { return "6.0.3"; }
    TQelStoreCtrl* StoreCtrl() const { return m_store; }
    void SetStoreCtrl(TQelStoreCtrl* store);

    // The units by code, for callers that hold codes rather than enumerators.
    int UnitInCode() const { return m_unitIn; }
    void SetUnitInCode(int code);
    int UnitOutCode() const { return m_unitOut; }
    void SetUnitOutCode(int code);

    bool UnitHidden(int code) const { return m_hidden.at(static_cast<std::size_t>(code)); }
    void SetUnitHidden(int code, bool hidden) { m_hidden.at(static_cast<std::size_t>(code)) = hidden; }

    // The units in code order, hidden ones only when asked for, named from the name table.
    std::vector<TQelUnitListEntry> GetUnitList(bool includeHidden) const;

    // The category's table; nullptr for the bare base class.
    const CategoryInfo* Category() const { return m_category; }

    // The value converted from one unit to another by ConversionSteps, after the category's
    // tests on the value and on its value in the base unit; raises EMathError when refused
    // and std::out_of_range for a code that names no unit. Keeps nothing: the properties
    // above stay as they are.
    Extended Convert(int from, int to, Extended value) const;

    // A conversion, or the message of the category's refusal of the value.
    struct Outcome {
        Extended value = 0;
        const char* refusal = nullptr;  // the EMathError message Convert raises instead
    };
    // Convert's result, with a refused value reported rather than raised, so that callers
    // meeting many refused values (a batch) pay no exception for each; raises as Convert
    // does only where a step overflows or a code names no unit.
    Outcome TryConvert(int from, int to, Extended value) const;

    // The category's units were installed again (InstallOwnUnits): the unit count and the
    // chain come from the new table, the hidden flags follow their codes (the removed unit's
    // flag goes, those above it move down, a new unit is shown) and a removed From or To
    // unit becomes the base unit; then it recalculates as a change of unit does. `removed`
    // is the code of the unit taken out of this category, or -1.
    void UnitsInstalled(int removed = -1);

    virtual int GetNoUnits() const;
    virtual int GetNoHiddenUnits() const;
    // Inline as well, so that a new value goes from SetValueIn's test through the chain
    // without being stored and read back in between.
    void Recalculate()
    {
        if (!m_category)
            return;
        // The output changes only once both procedures have succeeded.
        if (const char* refusal = Run(m_chain, m_tests, m_valueIn, m_valueOut))
            throw EMathError(refusal);
    }
    virtual void LoadHiddenUnits();
    virtual void SaveHiddenUnits();

protected:
    explicit TQelBaseConvertor(const CategoryInfo& category);

private:
    // The linked store is going away: the link is cleared through SetStoreCtrl.
    void StoreDestroyed() override;
    // Opens the linked store for the work and closes it again, also when the work fails.
    template <class Work>
    void WithOpenStore(Work work);
    std::string HiddenKey(std::size_t code) const;
    // Raises std::out_of_range for a code that names no unit of the category.
    void CheckUnitCode(int code) const;
    void SetUnitCode(int& unit, int code);
    // The tests, then the chain's steps: the message of a refusal, or nullptr with the result
    // written. Whenever nothing of the From unit's chain cancels, the chain's first run gives
    // the value in the base unit that the second test needs, so it is computed once. Raises
    // EOverflow as CheckedChainResult does.
    static const char* Run(const ConversionChain& chain, const RefusalTests& tests, Extended value, Extended& result)
    {
        if (tests.inUnit.Refuses(value))
            return tests.inUnit.message;
        const Extended afterIn = RunSteps(chain.in, value);
        if (tests.inBase && tests.inBase.Refuses(chain.InBase(value, afterIn)))
            return tests.inBase.message;
        result = CheckedChainResult(RunSteps(chain.out, afterIn), value);
        return nullptr;
    }
    // The chain and the tests of the two units, worked out again after a change of unit.
    void UnitsChanged();

    const CategoryInfo* m_category = nullptr;
    TQelStoreCtrl* m_store = nullptr;
    Extended m_valueIn = 0;
    Extended m_valueOut = 0;
    int m_unitIn = 0;
    int m_unitOut = 0;
    // Of the two units above, so that a new value is only tested and run through the chain.
    ConversionChain m_chain;
    RefusalTests m_tests;
    std::vector<bool> m_hidden;
};

// A category's convertor with its unit properties typed by the category's enumeration.
template <class Unit, const CategoryInfo& Info>
class TQelCategoryConvertor : public TQelBaseConvertor {
public:
    using UnitType = Unit;
    TQelCategoryConvertor() : TQelBaseConvertor(Info) {}

    Unit UnitsIn() const { return static_cast<Unit>(UnitInCode()); }
    void SetUnitsIn(Unit unit) { SetUnitInCode(static_cast<int>(unit)); }
    Unit UnitsOut() const { return static_cast<Unit>(UnitOutCode()); }
    void SetUnitsOut(Unit unit) { SetUnitOutCode(static_cast<int>(unit)); }
};

}  // namespace pelbrook

// The unit properties under the names each convertor publishes (DistUnitsIn, ...).
// clang-format off
#define QEL_UNIT_PROPERTIES(Prefix)                                       \
    UnitType Prefix##UnitsIn() const { return UnitsIn(); }               \
    void Set##Prefix##UnitsIn(UnitType unit) { SetUnitsIn(unit); }       \
    UnitType Prefix##UnitsOut() const { return UnitsOut(); }             \
    void Set##Prefix##UnitsOut(UnitType unit) { SetUnitsOut(unit); }

#define QEL_CONVERTOR(Class, Unit, Info, Prefix)                                    \
    class Class : public TQelCategoryConvertor<Unit, Info> {                        \
    public:                                                                         \
        QEL_UNIT_PROPERTIES(Prefix)                                                 \
    };
// clang-format on

namespace pelbrook {

QEL_CONVERTOR(TQelTempConvertor, TQelTempType, kTemperatureCategory, Temp)
QEL_CONVERTOR(TQelFuelConvertor, TQelFuelType, kFuelConsumptionCategory, Fuel)
QEL_CONVERTOR(TQelDistConvertor, TQelDistType, kDistanceCategory, Dist)
QEL_CONVERTOR(TQelMassConvertor, TQelMassType, kMassCategory, Mass)
QEL_CONVERTOR(TQelVolConvertor, TQelVolType, kVolumeCategory, Vol)
QEL_CONVERTOR(TQelAreaConvertor, TQelAreaType, kAreaCategory, Area)
QEL_CONVERTOR(TQelPressureConvertor, TQelPressureType, kPressureCategory, Pressure)
QEL_CONVERTOR(TQelVelocityConvertor, TQelVelocityType, kVelocityCategory, Velocity)
QEL_CONVERTOR(TQelAccelConvertor, TQelAccelerationType, kAccelerationCategory, Accel)
QEL_CONVERTOR(TQelForceConvertor, TQelForceType, kForceCategory, Force)
QEL_CONVERTOR(TQelEnergyConvertor, TQelEnergyType, kEnergyCategory, Energy)
QEL_CONVERTOR(TQelPowerConvertor, TQelPowerType, kPowerCategory, Power)
QEL_CONVERTOR(TQelFlowConvertor, TQelFlowType, kFlowCategory, Flow)
QEL_CONVERTOR(TQelTorqueConvertor, TQelTorqueType, kTorqueCategory, Torque)
QEL_CONVERTOR(TQelRActiveConvertor, TQelRActiveType, kRadioactivityCategory, RActive)
QEL_CONVERTOR(TQelFlowMassConvertor, TQelFlowMassType, kFlowMassCategory, Flow)
QEL_CONVERTOR(TQelAngleConvertor, TQelAngleType, kAnglesCategory, Angle)
QEL_CONVERTOR(TQelTimeConvertor, TQelTimeType, kTimeCategory, Time)
QEL_CONVERTOR(TQelIlluminationConvertor, TQelIlluminationType, kIlluminationCategory, Illumination)
QEL_CONVERTOR(TQelLuminousConvertor, TQelLuminousType, kLuminousIntensityCategory, Luminous)
QEL_CONVERTOR(TQelQuantityConvertor, TQelQuantityType, kQuantityCategory, Quantity)

// A new convertor of the category's class; nullptr for a category without one.
std::unique_ptr<TQelBaseConvertor> CreateConvertor(TQelUnitCategory category);

}  // namespace pelbrook
