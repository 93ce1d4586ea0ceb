#pragma once

#include "chemdata/tables.h"
#include "formula/parser.h"
#include "text/messages.h"
#include "text/translate.h"

#include <cstdint>
#include <string>
#include <string_view>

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
// The message is in the translator's language.
double MolecularWeight(const TMoleculeAtoms &atoms, const TElements &elements, std::int32_t decimals,
    MessageReporter &reporter, const Translator &translator = NoTranslation());

// Why MolecularWeight of a formula with plain digits comes to 0, for the
// working, in the translator's language; empty when nothing explains it.
// `side` names the formula, as the caller words it:
//
//   "", "solute"      -> "the solute formula is empty"
//   "NaXx", "solute"  -> "Xx is not in the element table"
std::string ZeroWeightReason(std::string_view plainFormula, std::string_view side, const TElements &elements,
    const Translator &translator = NoTranslation());
