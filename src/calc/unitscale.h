#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// One unit of a family: its symbol and its size in the family's base unit
// (L for volumes, g for masses, mol/L for molarities, mol for amounts, g/L
// for masses per volume).
struct TScaledUnit {
    std::string_view Symbol;
    double Size = 1;
};

// The families, smallest unit first.
std::span<const TScaledUnit> VolumeUnits(); // µl, ml, L
std::span<const TScaledUnit> MassUnits(); // µg, mg, g, kg
std::span<const TScaledUnit> MolarUnits(); // nM, µM, mM, M
std::span<const TScaledUnit> AmountUnits(); // µmol, mmol, mol
std::span<const TScaledUnit> MassPerVolumeUnits(); // µg/ml, mg/ml

// The position of the unit that shows `base` (in the base unit) as a number
// from 1 to below 1000; below the smallest unit's 1 the smallest, from the
// largest's 1000 on the largest. Zero and what is not finite take `fallback`.
//   (0.0000015 L, volumes) -> 0 (1.5 µl)     (0.25 L) -> 1 (250 ml)     (2.5 L) -> 2
//   (1e-9 L) -> 0 (0.001 µl)                 (5000 L) -> 2 (5000 L)
std::size_t UnitShowing(double base, std::span<const TScaledUnit> family, std::size_t fallback = 0);
