#include "calc/unitscale.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array Volumes { TScaledUnit { "µl", 1e-6 }, TScaledUnit { "ml", 1e-3 }, TScaledUnit { "L", 1 } };
constexpr std::array Masses { TScaledUnit { "µg", 1e-6 }, TScaledUnit { "mg", 1e-3 }, TScaledUnit { "g", 1 },
    TScaledUnit { "kg", 1e3 } };
constexpr std::array Molars { TScaledUnit { "nM", 1e-9 }, TScaledUnit { "µM", 1e-6 }, TScaledUnit { "mM", 1e-3 },
    TScaledUnit { "M", 1 } };
constexpr std::array Amounts { TScaledUnit { "µmol", 1e-6 }, TScaledUnit { "mmol", 1e-3 }, TScaledUnit { "mol", 1 } };
constexpr std::array MassesPerVolume { TScaledUnit { "µg/ml", 1e-3 }, TScaledUnit { "mg/ml", 1 } };

} // namespace

std::span<const TScaledUnit> VolumeUnits()
{
    return Volumes;
}
std::span<const TScaledUnit> MassUnits()
{
    return Masses;
}
std::span<const TScaledUnit> MolarUnits()
{
    return Molars;
}
std::span<const TScaledUnit> AmountUnits()
{
    return Amounts;
}
std::span<const TScaledUnit> MassPerVolumeUnits()
{
    return MassesPerVolume;
}

std::size_t UnitShowing(double base, std::span<const TScaledUnit> family, std::size_t fallback)
{
    const double magnitude = std::fabs(base);
    if (family.empty() || magnitude == 0.0 || !std::isfinite(magnitude))
        return fallback < family.size() ? fallback : 0;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < family.size(); ++i) {
        // Compared with a hair of slack, so that 1 ml worked out as 0.999999999999 ml stays 1 ml.
        if (magnitude / family[i].Size >= 1.0 - 1e-12)
            chosen = i;
    }
    return chosen;
}
