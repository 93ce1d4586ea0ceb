#include "calc/quantities.h"

#include "text/translate.h"

namespace {

constexpr TQuantityUnit MolQuantityUnits[] = { { "mmol", 0.001 }, { "mol", 1.0 } };
constexpr TQuantityUnit MassUnits[] = { { "mg", 0.001 }, { "g", 1.0 }, { "kg", 1000.0 } };
constexpr TQuantityUnit VolumeUnits[] = { { "ml", 0.001 }, { "cl", 0.01 }, { "dl", 0.1 }, { "L", 1.0 } };

} // namespace

const std::array<TQuantityKindRow, QuantityKindCount> QuantityKinds = { {
    { QuantityKind::Molarity, TITRELLA_NOOP("TfSolutions", "molarity"), TITRELLA_NOOP("TfSolutions", "Molarity"), "M",
        {}, -1, false },
    { QuantityKind::MolQuantity, TITRELLA_NOOP("TfSolutions", "mol quantity"),
        TITRELLA_NOOP("TfSolutions", "Mol quantity"), "mol", MolQuantityUnits, 1, false },
    { QuantityKind::Mass, TITRELLA_NOOP("TfSolutions", "mass (weight)"), TITRELLA_NOOP("TfSolutions", "Mass (weight)"),
        "g", MassUnits, 1, false },
    { QuantityKind::Volume, TITRELLA_NOOP("TfSolutions", "volume"), TITRELLA_NOOP("TfSolutions", "Volume"), "L",
        VolumeUnits, 0, true },
} };

const TQuantityKindRow &KindRow(QuantityKind kind)
{
    return QuantityKinds[std::size_t(kind)];
}

QuantityKind QuantityKindAt(int position)
{
    return position >= 0 && std::size_t(position) < QuantityKinds.size() ? QuantityKinds[std::size_t(position)].Kind
                                                                         : QuantityKind::Molarity;
}

QuantityKind QuantityKindOf(std::string_view listText)
{
    for (const TQuantityKindRow &row : QuantityKinds) {
        if (row.ListText == listText)
            return row.Kind;
    }
    return QuantityKind::Molarity;
}

namespace {

const TQuantityUnit *unitAt(QuantityKind kind, int position)
{
    const std::span<const TQuantityUnit> units = KindRow(kind).Units;
    return position >= 0 && std::size_t(position) < units.size() ? &units[std::size_t(position)] : nullptr;
}

} // namespace

std::string_view QuantityUnitName(QuantityKind kind, int position)
{
    const TQuantityUnit *unit = unitAt(kind, position);
    return unit ? unit->Name : KindRow(kind).BaseUnit;
}

double InBaseUnit(double quantity, QuantityKind kind, int position)
{
    const TQuantityUnit *unit = unitAt(kind, position);
    return unit ? quantity * unit->InBaseUnit : quantity;
}

std::string_view ConcentrationUnitName(int position)
{
    return position >= 0 && std::size_t(position) < ConcentrationUnits.size()
        ? ConcentrationUnits[std::size_t(position)]
        : ConcentrationUnits.back();
}
