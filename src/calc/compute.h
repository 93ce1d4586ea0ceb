#pragma once

#include "chemdata/tables.h"
#include "text/messages.h"
#include "text/numberreader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What "Compute" reads from the window: field texts and list positions as shown.
struct TConcentrationInput {
    std::string SoluteFormula; // may hold subscript digits
    int SoluteTypeIndex = 0; // 0 "none", else an acid or base
    std::string SoluteTypeText = "none";
    int SoluteKindIndex = 0; // 0 molarity, 1 mol quantity, 2 mass (weight), 3 volume
    std::string SoluteKindText = "molarity";
    std::string SoluteDensity; // g/ml, read for a volume only
    std::string SoluteQty;
    int SoluteUnitIndex = -1; // position in the unit list of the kind
    std::string SolventListText; // the solvent list's text
    std::string SolventName; // the field beside the list: the other form of the solvent
    std::string SolventDensity; // g/ml
    std::string SolventVolume; // L
    int ConcentrationUnitIndex = 2; // 0 mg/ml, 1 mg/L, 2 g/L
};

struct TConcentrationSettings {
    std::int32_t AtomDecimals = 2;
    std::int32_t DensityDecimals = 2;
    std::int32_t ResultDecimals = 3;
    std::string MassVolumeUnit = "g/dl";
    bool UseFormulas = false;
};

// The working values of the last computation, kept by the window from one
// press to the next. Units: g, g/ml, L, mol, mol/L, mol/kg, g/L.
struct TSolutionValues {
    double SoluteDensity = 0;
    double SoluteQuantity = 0; // as typed, then in the base unit of its kind
    double SolventDensity = 0;
    double SolventVolume = 0;
    double SolventMass = 0;
    double SoluteMolWeight = 0;
    double SolventMolWeight = 0;
    double SolutionConcentration = 0;
    double SolutionNormality = 0;
    double SolutionMolarity = 0;
    double SolutionMolality = 0;
    double SoluteMass = 0;
    double SoluteMoles = 0;
    double SolventMoles = 0;
    double MoleFraction = 0;
    double MolePercent = 0;
    double MassPercent = 0;
    double VolumePercent = 0;
    double MassVolumePercent = 0; // in the mass-volume unit
};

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

enum class UnitLabel { SolventMass, SoluteMass, QtySolute, QtySolvent };

enum class InputField { SoluteFormula, SoluteDensity, SoluteQty, SolventDensity, SolventVolume };

// What to change in the window, in the order the changes are made. An empty
// text clears its field; a result that cannot be computed (a division by a
// zero weight or mass) comes as an empty text too.
struct TConcentrationOutput {
    std::vector<std::pair<ResultField, std::string>> Texts;
    std::vector<std::pair<UnitLabel, std::string>> Labels;
    std::optional<bool> NormalityEnabled;
    std::optional<InputField> Focus;
};

// The whole of "Compute": validates the inputs (the first fault is reported
// and ends it), works out weights, amounts, masses, concentrations and
// percentages, and says what to write. A number field holding no number
// throws ConvertError ("\"abc\" is an invalid float") before anything changes.
TConcentrationOutput ComputeConcentration(const TConcentrationInput &input, const TConcentrationSettings &settings,
    const TElements &elements, const NumberFormat &format, MessageReporter &reporter, TSolutionValues &values);
