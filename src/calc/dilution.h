#pragma once

#include "text/messages.h"
#include "text/numberreader.h"

#include <cstdint>
#include <optional>
#include <string>

// The four quantities of a dilution, C1·V1 = C2·V2, in the window's order.
enum class DilutionField { StockMolarity, StockVolume, FinalMolarity, FinalVolume };

// The quantity at that position of the "Solve for" list: "stock volume",
// "final volume", "final molarity", "stock molarity"; any other position
// solves for the stock volume, the list's default.
DilutionField DilutionSolvedAt(int listPosition);

// What the dilution window reads: the field texts as typed and the positions
// in the unit lists. The text of the field solved for is not read.
struct TDilutionInput {
    DilutionField SolveFor = DilutionField::StockVolume;
    std::string StockMolarity; // M
    std::string StockVolume;
    int StockVolumeUnit = 1; // 0 µl, 1 ml, 2 L
    std::string FinalMolarity;
    int FinalMolarityUnit = 1; // 0 mM, 1 M
    std::string FinalVolume;
    int FinalVolumeUnit = 1; // 0 µl, 1 ml, 2 L
};

struct TDilutionSettings {
    std::int32_t ResultDecimals = 3;
};

// The four quantities in mol/L and L, then the two derived ones (L, a ratio).
struct TDilutionValues {
    double StockMolarity = 0;
    double StockVolume = 0;
    double FinalMolarity = 0;
    double FinalVolume = 0;
    double SolventToAdd = 0;
    double DilutionFactor = 0;
};

enum class DilutionRefusal {
    None,
    StockMolarity, // the input is missing, no number or not above 0
    StockVolume,
    FinalMolarity,
    FinalVolume,
    NotADilution, // the final molarity above the stock molarity, or the final volume below the stock volume
    OutOfRange, // a result beyond what a double holds, or too small to keep its digits
};

struct TDilutionMessage {
    std::string Caption;
    std::string Text;
    MessageIcon Icon = MessageIcon::Error;
};

// Either a refusal, with its message and the field to put the focus in, or the
// three texts to show, each in the unit chosen beside its field.
struct TDilutionOutput {
    DilutionRefusal Refusal = DilutionRefusal::None;
    TDilutionMessage Message; // only for a refusal
    std::optional<DilutionField> Focus; // the input at fault
    DilutionField Solved = DilutionField::StockVolume;
    std::string SolvedText;
    std::string SolventToAddText; // in the final volume's unit
    std::string DilutionFactorText;
    TDilutionValues Values; // only without a refusal
};

// The dilution tool's Compute. Reads the three inputs in the window's order
// (the first one missing, holding no number or not above 0 is refused), then
// refuses a concentration, and solves for the fourth quantity. Every shown
// value is finite; a result that would not be is refused. The two given values
// of a kind that are equal to a relative 1e-9 count as one: the factor is then
// exactly 1 and the solvent to add exactly 0.
//
//   5.3 M, stock volume solved, 0.5 M, 250 ml  ->  "23.585" (ml), solvent "226.415" (ml), factor "10.6"
//   "", ..., solving for the stock volume       ->  "Missing or invalid stock molarity!", focus StockMolarity
//   5.3 M, 6 M final                            ->  "A dilution cannot raise the molarity!" (warning)
//   0.006094 M, 10 ml, 6.094 mM, final volume   ->  "10" (ml), solvent "0", factor "1"
TDilutionOutput SolveDilution(
    const TDilutionInput &input, const TDilutionSettings &settings, const NumberFormat &format);
