#pragma once

#include "calc/compute.h"

// What "Compute" reads for a solute in water with the density "1", as the
// window shows it at start; kind is the position in the "Quantity is" list,
// with that kind's default unit.
inline TConcentrationInput InWater(const char *formula, int kind, const char *quantity, const char *volume)
{
    static const char *kinds[] = { "molarity", "mol quantity", "mass (weight)", "volume" };
    static const int defaultUnits[] = { -1, 1, 1, 0 };
    TConcentrationInput input;
    input.SoluteFormula = formula;
    input.SoluteKindIndex = kind;
    input.SoluteKindText = kinds[kind];
    input.SoluteUnitIndex = defaultUnits[kind];
    input.SoluteQty = quantity;
    input.SolventListText = "water";
    input.SolventName = "H₂O";
    input.SolventDensity = "1";
    input.SolventVolume = volume;
    return input;
}
