#pragma once

#include "chemdata/tables.h"
#include "formula/parser.h"
#include "text/messages.h"

#include <cstdint>

// The molecular weight in g/mol: each atomic mass rounded to `decimals`
// places first, then times its count, summed in entry order. With H 1.00794,
// C 12.0107, O 15.9994:
//
//   C6H12O6, 2 decimals -> 180.18   (6 × 12.01 + 12 × 1.01 + 6 × 16.00)
//   C6H12O6, 0 decimals -> 180
//   Count 0             -> 0, no message
//   NaXxCl              -> 0 after "Molecule's chemical formula contains invalid atom Xx!"
//
// A symbol is looked up by exact comparison; the first matching element wins.
double MolecularWeight(
    const TMoleculeAtoms &atoms, const TElements &elements, std::int32_t decimals, MessageReporter &reporter);
