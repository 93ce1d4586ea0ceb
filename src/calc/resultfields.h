#pragma once

#include "text/translate.h"

#include <array>
#include <cstddef>
#include <string_view>

// The result fields of the main window, in the order of its grid's columns.
enum class ResultField {
    SolventMolWeight,
    SoluteMolWeight,
    SolventMass,
    SoluteMass,
    QtySolute,
    QtySolvent,
    Molarity,
    Molality,
    Concentration,
    MolFractSolute,
    MolPercent,
    MassPercent,
    VolPercent,
    MassVolPercent,
    Normality,
};
inline constexpr std::size_t ResultFieldCount = std::size_t(ResultField::Normality) + 1;

// The unit labels that Compute writes.
enum class UnitLabel { SolventMass, SoluteMass, QtySolute, QtySolvent };

// One result field: the objectNames of the field, its caption label and what
// shows its unit (a label, the concentration's unit list, or none), and its
// name in the working, where the normality is spelled right: in English,
// marked for translation in the context "TfSolutions", the main window's.
struct TResultFieldRow {
    ResultField Field;
    std::string_view FieldName;
    std::string_view LabelName;
    std::string_view UnitName;
    std::string_view Caption;
};

inline constexpr std::array<TResultFieldRow, ResultFieldCount> ResultFields = { {
    { ResultField::SolventMolWeight, "edSolventMolWeight", "laSolventMolWeight", "",
        TITRELLA_NOOP("TfSolutions", "Molecular weight (solvent)") },
    { ResultField::SoluteMolWeight, "edSoluteMolWeight", "laSoluteMolWeight", "",
        TITRELLA_NOOP("TfSolutions", "Molecular weight (solute)") },
    { ResultField::SolventMass, "edSolventMass", "laSolventMass", "laSolventUMass",
        TITRELLA_NOOP("TfSolutions", "Mass (solvent)") },
    { ResultField::SoluteMass, "edSoluteMass", "laSoluteMass", "laSoluteUMass",
        TITRELLA_NOOP("TfSolutions", "Mass (solute)") },
    { ResultField::QtySolute, "edQtySolute", "laQtySolute", "laUQtySolute",
        TITRELLA_NOOP("TfSolutions", "Quantity (solute)") },
    { ResultField::QtySolvent, "edQtySolvent", "laQtySolvent", "laUQtySolvent",
        TITRELLA_NOOP("TfSolutions", "Quantity (solvent)") },
    { ResultField::Molarity, "edMolarity", "laMolarity", "laUMolarity", TITRELLA_NOOP("TfSolutions", "Molarity") },
    { ResultField::Molality, "edMolality", "laMolality", "laUMolality", TITRELLA_NOOP("TfSolutions", "Molality") },
    { ResultField::Concentration, "edConcentration", "laConcentration", "cobUConcentration",
        TITRELLA_NOOP("TfSolutions", "Concentration") },
    { ResultField::MolFractSolute, "edMolFractSolute", "laMolFractSolute", "",
        TITRELLA_NOOP("TfSolutions", "Mole fraction") },
    { ResultField::MolPercent, "edMolPercent", "laMolPercent", "laUMolPercent",
        TITRELLA_NOOP("TfSolutions", "Mole percentage") },
    { ResultField::MassPercent, "edMassPercent", "laMassPercent", "laUMassPercent",
        TITRELLA_NOOP("TfSolutions", "Mass percentage") },
    { ResultField::VolPercent, "edVolPercent", "laVolPercent", "laUVolPercent",
        TITRELLA_NOOP("TfSolutions", "Volume percentage") },
    { ResultField::MassVolPercent, "edMassVolPercent", "laMassVolPercent", "laUMassVolPercent",
        TITRELLA_NOOP("TfSolutions", "Mass-volume percent") },
    { ResultField::Normality, "edNormality", "laNormality", "laUNormality", TITRELLA_NOOP("TfSolutions", "Normality") },
} };

inline constexpr const TResultFieldRow &ResultFieldRow(ResultField field)
{
    return ResultFields[std::size_t(field)];
}

// The results as the window reads them: the three columns one after the other.
inline constexpr std::array<ResultField, 13> ResultsInWindowOrder = { ResultField::QtySolute, ResultField::QtySolvent,
    ResultField::SoluteMass, ResultField::SolventMass, ResultField::MolFractSolute, ResultField::Concentration,
    ResultField::Molarity, ResultField::Molality, ResultField::Normality, ResultField::MolPercent,
    ResultField::MassPercent, ResultField::VolPercent, ResultField::MassVolPercent };
