#include "calc/dilution.h"

#include "text/errors.h"
#include "text/roundedtext.h"

#include <algorithm>
#include <cmath>

namespace {

// How many of the unit make one litre (or one mol/L); an unknown position
// counts as the list's default.
double volumeUnitsPerLitre(int position)
{
    constexpr double perLitre[] = { 1e6, 1e3, 1 };
    return position >= 0 && position <= 2 ? perLitre[position] : 1e3;
}
double molarityUnitsPerMolar(int position)
{
    return position == 0 ? 1e3 : 1;
}

const char *const MissingTexts[] = { "Missing or invalid stock molarity!", "Missing or invalid stock volume!",
    "Missing or invalid final molarity!", "Missing or invalid final volume!" };

TDilutionOutput refused(DilutionRefusal refusal, const char *text, MessageIcon icon, std::optional<DilutionField> focus)
{
    TDilutionOutput output;
    output.Refusal = refusal;
    output.Message = { "Data error", text, icon };
    output.Focus = focus;
    return output;
}

TDilutionOutput missing(DilutionField field)
{
    return refused(DilutionRefusal(int(DilutionRefusal::StockMolarity) + int(field)), MissingTexts[int(field)],
        MessageIcon::Error, field);
}

// A typed number above 0, or nothing: an empty field, a text that is no
// number and a number out of the double's range are all missing values here.
std::optional<double> positive(const std::string &text, const NumberFormat &format)
{
    double value = 0;
    try {
        value = TextToFloat(text, format);
    } catch (const ConvertError &) {
        return std::nullopt;
    }
    if (!(value > 0))
        return std::nullopt;
    return value;
}

// The same quantity typed in two units differs after the conversion by the
// rounding of the division (6.094 mM is not the double of 0.006094 M); within a
// relative 1e-9 the two are one value, so that no rounding remainder shows as
// a raise, a solvent to add or a factor beside 1.
bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(a, b);
}

} // namespace

DilutionField DilutionSolvedAt(int listPosition)
{
    constexpr DilutionField order[] = { DilutionField::StockVolume, DilutionField::FinalVolume,
        DilutionField::FinalMolarity, DilutionField::StockMolarity };
    return listPosition >= 0 && listPosition <= 3 ? order[listPosition] : DilutionField::StockVolume;
}

TDilutionOutput SolveDilution(
    const TDilutionInput &input, const TDilutionSettings &settings, const NumberFormat &format)
{
    using enum DilutionField;
    const std::string *const texts[]
        = { &input.StockMolarity, &input.StockVolume, &input.FinalMolarity, &input.FinalVolume };
    // Each quantity's shown unit per base unit (mol/L or L).
    const double shownPerBase[] = { 1, volumeUnitsPerLitre(input.StockVolumeUnit),
        molarityUnitsPerMolar(input.FinalMolarityUnit), volumeUnitsPerLitre(input.FinalVolumeUnit) };

    double base[4] = {};
    for (const DilutionField field : { StockMolarity, StockVolume, FinalMolarity, FinalVolume }) {
        if (field == input.SolveFor)
            continue;
        const std::optional<double> typed = positive(*texts[int(field)], format);
        if (!typed)
            return missing(field);
        // Divided, not multiplied by 0.001: 5300 mM is then the very double of 5.3 M.
        base[int(field)] = *typed / shownPerBase[int(field)];
    }
    double &c1 = base[int(StockMolarity)];
    double &v1 = base[int(StockVolume)];
    double &c2 = base[int(FinalMolarity)];
    double &v2 = base[int(FinalVolume)];

    const bool molaritiesGiven = input.SolveFor == StockVolume || input.SolveFor == FinalVolume;
    if (molaritiesGiven && sameValue(c1, c2))
        c2 = c1;
    if (!molaritiesGiven && sameValue(v1, v2))
        v2 = v1;
    if (molaritiesGiven ? c2 > c1 : v2 < v1)
        return refused(
            DilutionRefusal::NotADilution, "A dilution cannot raise the molarity!", MessageIcon::Warning, std::nullopt);

    // The ratio of the two given values of a kind first: it lies on the right
    // side of 1, and rounding keeps it there, so the solved value never leaves
    // the dilution's order (V1 ≤ V2, C1 ≥ C2) and never overflows when shrinking.
    double ratio = 0;
    switch (input.SolveFor) {
    case StockVolume:
        ratio = c2 / c1;
        v1 = v2 * ratio;
        break;
    case FinalVolume:
        ratio = c1 / c2;
        v2 = v1 * ratio;
        break;
    case FinalMolarity:
        ratio = v1 / v2;
        c2 = c1 * ratio;
        break;
    case StockMolarity:
        ratio = v2 / v1;
        c1 = c2 * ratio;
        break;
    }
    TDilutionValues values { c1, v1, c2, v2, v2 - v1, c1 / c2 };
    const double solvedShown = base[int(input.SolveFor)] * shownPerBase[int(input.SolveFor)];
    const double solventShown = values.SolventToAdd * shownPerBase[int(FinalVolume)];
    // Zero or subnormal values have lost the digits the result needs.
    bool inRange = std::isnormal(ratio) && std::isfinite(solvedShown) && std::isfinite(solventShown)
        && std::isfinite(values.DilutionFactor);
    for (const double value : base)
        inRange = inRange && std::isnormal(value);
    if (!inRange)
        return refused(DilutionRefusal::OutOfRange, "The result is out of range!", MessageIcon::Error, std::nullopt);

    TDilutionOutput output;
    output.Solved = input.SolveFor;
    output.Values = values;
    const auto shown
        = [&](double value) { return RoundedText(value, settings.ResultDecimals, format.DecimalSeparator); };
    output.SolvedText = shown(solvedShown);
    output.SolventToAddText = shown(solventShown);
    output.DilutionFactorText = shown(values.DilutionFactor);
    // A finite value can still be too large to write at the result decimals.
    if (output.SolvedText.empty() || output.SolventToAddText.empty() || output.DilutionFactorText.empty())
        return refused(DilutionRefusal::OutOfRange, "The result is out of range!", MessageIcon::Error, std::nullopt);
    return output;
}
