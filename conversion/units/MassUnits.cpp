// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelMassType;

// Base unit emtKilograms; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 53> kRows{{
    {emtKilograms, "emtKilograms", "Kilograms", Unchanged, Unchanged},
    {emtGrams, "emtGrams", "Grams", Steps{Mul(0.001L)}, Steps{Mul(1000)}},
    {emtMilligrams, "emtMilligrams", "Milligrams", Steps{Div(1000000)}, Reverse},
    {emtTonnes, "emtTonnes", "Tonnes", Steps{Mul(1000)}, Reverse},
    {emtPounds, "emtPounds", "Pounds", Steps{Mul(0.45359237L)}, Reverse},
    {emtOunces, "emtOunces", "Ounces", Steps{Div(16), Mul(0.45359237L)}, Reverse},
    {emtStones, "emtStones", "Stones", Steps{Mul(14), Mul(0.45359237L)}, Reverse},
    {emtQuarters, "emtQuarters", "Quarters", Steps{Mul(28), Mul(0.45359237L)}, Reverse},
    {emtShortQuarters, "emtShortQuarters", "Quarters (Short)", Steps{Mul(25), Mul(0.45359237L)}, Reverse},
    {emtTons, "emtTons", "Tons", Steps{Mul(2240), Mul(0.45359237L)}, Reverse},
    {emtShortTons, "emtShortTons", "Tons (Short)", Steps{Mul(2000), Mul(0.45359237L)}, Reverse},
    {emtHundredWeights, "emtHundredWeights", "HundredWeights", Steps{Mul(112), Mul(0.45359237L)}, Reverse},
    {emtShortHundredWeights, "emtShortHundredWeights", "HundredWeights (Short)", Steps{Mul(100), Mul(0.45359237L)}, Reverse},
    {emtDrams, "emtDrams", "Drams", Steps{Div(16), Div(16), Mul(0.45359237L), Mul(1000), Mul(0.001L)}, Steps{Mul(1000), Div(kGramsPerPound), Mul(16), Mul(16)}},
    {emtGrains, "emtGrains", "Grains", Steps{Div(480), Div(12), Mul(144), Div(175), Mul(16), Div(16), Mul(0.45359237L), Mul(1000), Mul(0.001L)}, Steps{Mul(1000), Div(kGramsPerPound), Mul(16), Div(16), Mul(175), Div(144), Mul(12), Mul(480)}},
    {emtScruples, "emtScruples", "Scruples", Steps{Mul(20), Div(480), Div(12), Mul(144), Div(175), Mul(16), Div(16), Mul(0.45359237L), Mul(1000), Mul(0.001L)}, Steps{Mul(1000), Div(kGramsPerPound), Mul(16), Div(16), Mul(175), Div(144), Mul(12), Mul(480), Div(20)}},
    {emtMetricGrains, "emtMetricGrains", "Grains (Metric)", Steps{Div(20), Mul(0.001L)}, Steps{Mul(1000), Mul(20)}},
    {emtCarats, "emtCarats", "Carats", Steps{Div(5), Mul(0.001L)}, Steps{Mul(1000), Mul(5)}},
    {emtPoints, "emtPoints", "Points", Steps{Div(500), Mul(0.001L)}, Steps{Mul(1000), Mul(500)}},
    {emtTroyPounds, "emtTroyPounds", "Pounds (Troy)", Steps{Mul(144), Div(175), Mul(0.45359237L)}, Reverse},
    {emtTroyOunces, "emtTroyOunces", "Ounces (Troy)", Steps{Div(12), Mul(144), Div(175), Mul(16), Div(16), Mul(0.45359237L), Mul(1000), Mul(0.001L)}, Steps{Mul(1000), Div(kGramsPerPound), Mul(16), Div(16), Mul(175), Div(144), Mul(12)}},
    {emtRomanOunces, "emtRomanOunces", "Roman Ounces (unciae)", Steps{Div(16), Mul(0.45359237L)}, Reverse},
    {emtRomanPounds, "emtRomanPounds", "Roman Pounds (librae)", Steps{Mul(12), Div(16), Mul(0.45359237L)}, Reverse},
    {emtPennyweights, "emtPennyweights", "Pennyweights", Steps{Mul(24), Div(480), Div(12), Mul(144), Div(175), Mul(16), Div(16), Mul(0.45359237L), Mul(1000), Div(1000)}, Steps{Mul(1000), Div(kGramsPerPound), Mul(16), Div(16), Mul(175), Div(144), Mul(12), Mul(480), Div(24)}},
    {emtSlugs, "emtSlugs", "Slugs", Steps{Mul(32.17405L), Mul(0.45359237L)}, Reverse},
    {emtZentners, "emtZentners", "Zentners", Steps{Mul(50)}, Reverse},
    {emtPfund, "emtPfund", "Pfund", Steps{Mul(0.5L)}, Steps{Mul(2)}},
    {emtLivre, "emtLivre", "Livre", Steps{Mul(0.4895L)}, Reverse},
    {emtMicrograms, "emtMicrograms", "Micrograms", Steps{Div(1000000000)}, Reverse},
    {emtNanograms, "emtNanograms", "Nanograms", Steps{Div(1000000000000)}, Reverse},
    {emtPicograms, "emtPicograms", "Picograms", Steps{Div(1000000000000000.0L)}, Reverse},
    {emtKilopounds, "emtKilopounds", "Kilopounds", Steps{Mul(1000), Mul(0.45359237L)}, Steps{Div(0.45359237L), Mul(0.001L)}},
    {emtKips, "emtKips", "Kips", Steps{Mul(1000), Mul(0.45359237L)}, Steps{Div(0.45359237L), Mul(0.001L)}},
    {emtTolas, "emtTolas", "Tolas", Steps{Mul(180), Div(480), Div(12), Mul(144), Div(175), Mul(16), Div(16), Mul(0.45359237L), Mul(1000), Mul(0.001L)}, Steps{Mul(1000), Div(kGramsPerPound), Mul(16), Div(16), Mul(175), Div(144), Mul(12), Mul(480), Div(180)}},
    {emtTaelsChina, "emtTaelsChina", "Taels (Chinese)", Steps{Mul(4), Div(3), Div(16), Mul(0.45359237L), Mul(1000), Mul(0.001L)}, Steps{Mul(1000), Div(kGramsPerPound), Mul(16), Mul(3), Div(4)}},
    {emtTaelsJap, "emtTaelsJap", "Taels (Japanese)", Steps{Mul(37.5L), Mul(0.001L)}, Steps{Mul(1000), Div(37.5L)}},
    {emtMomme, "emtMomme", "Momme", Steps{Mul(3.75L), Mul(0.001L)}, Steps{Mul(1000), Div(3.75L)}},
    {emtBerkovets, "emtBerkovets", "Berkovets", Steps{Mul(96), Mul(400), Mul(0.00426575L)}, Steps{Div(0.00426575L), Div(38400)}},
    {emtPood, "emtPood", "Pood", Steps{Mul(96), Mul(40), Mul(0.00426575L)}, Steps{Div(0.00426575L), Div(3840)}},
    {emtFunt, "emtFunt", "Funt", Steps{Mul(96), Mul(0.00426575L)}, Reverse},
    {emtLot, "emtLot", "Lot (Russian)", Steps{Mul(3), Mul(0.00426575L)}, Reverse},
    {emtZolotnik, "emtZolotnik", "Zolotnik", Steps{Mul(0.00426575L)}, Reverse},
    {emtDolya, "emtDolya", "Dolya", Steps{Div(96), Mul(0.00426575L)}, Reverse},
    {emtQuintals, "emtQuintals", "Quintals", Steps{Mul(100), Mul(0.45359237L)}, Reverse},
    {emtQuintalsMetric, "emtQuintalsMetric", "Quintals (Metric)", Steps{Mul(100)}, Steps{Mul(0.01L)}},
    {emtCentners, "emtCentners", "Centners", Steps{Mul(100), Mul(0.45359237L)}, Reverse},
    {emtCentnersMetric, "emtCentnersMetric", "Centners (Metric)", Steps{Mul(100)}, Steps{Mul(0.01L)}},
    {emtCentnersShortMetric, "emtCentnersShortMetric", "Centners (Short Metric)", Steps{Mul(50)}, Steps{Mul(0.02L)}},
    {emtLibras, "emtLibras", "Libras (Roman)", Steps{Mul(12), Div(16), Mul(0.45359237L)}, Reverse},
    {emtLibrasMetric, "emtLibrasMetric", "Libras (Metric)", Unchanged, Unchanged},
    {emtKilotonnes, "emtKilotonnes", "Kilotonnes", Steps{Mul(1000), Mul(1000)}, Steps{Div(1000), Mul(0.001L)}},
    {emtMegatonnes, "emtMegatonnes", "Megatonnes", Steps{Mul(1000000), Mul(1000)}, Steps{Div(1000), Mul(0.000001L)}},
    {emtGigatonnes, "emtGigatonnes", "Gigatonnes", Steps{Mul(1000000000), Mul(1000)}, Steps{Div(1000), Mul(1E-9L)}},
}};
// This compile-time check covers all 53 rows, and the array size must grow with each row added.
// Many imperial chains hold step pairs whose product is 1, such as ×16 with ÷16 and ×1000 with
// ×0.001, so only the other steps set the factor. A grain goes ÷480, ÷12, ×144 and ÷175, which is
// 1/7000 of a pound, then ×0.45359237 to about 0.0000647989 kilograms. The written from chains for
// these rows start with ×1000 and ÷kGramsPerPound, then take the remaining steps backwards with
// each operation inverted, ending for grains on ×480.
static_assert(RowsMatchEnumeration<TQelMassType>(kRows));

}  // namespace

// constinit makes the category constant-initialised, so it is in place before any dynamic
// initialiser runs. Rows marked Reverse carry no written from chain. Rows that carry both chains
// show the round trip: 5 Berkovets goes ×96, ×400 and ×0.00426575 to 819.024 kilograms, and
// ÷0.00426575 then ÷38400 returns 5, since 38400 is 96 × 400. Pood uses ÷3840 in the same way, as
// 96 × 40. Roman Pounds and Libras (Roman) share one chain, and so do Quintals and Centners.
constinit const CategoryInfo kMassCategory{TQelUnitCategory::eucMass, "eucMass", "Mass", 0, kRows};

}  // namespace pelbrook
