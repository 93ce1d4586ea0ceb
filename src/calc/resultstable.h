#pragma once

#include "calc/compute.h"

#include <array>
#include <string>
#include <vector>

// One control of the window as it shows: its caption, its text and the unit
// label beside it.
struct TShownField {
    std::string Caption;
    std::string Text;
    std::string Unit;
};

// What the window shows, read off its controls for "Copy results".
struct TShownWindow {
    TShownField SoluteType; // "Characteristic" and the list's text
    TShownField SoluteFormula;
    TShownField SoluteKind; // "Quantity is" and the list's text
    TShownField SoluteQuantity; // caption, text, and the unit label or the unit list's text
    TShownField SoluteDensity; // a row only while the quantity is a volume
    QuantityKind Kind = QuantityKind::Molarity; // the choice of the "Quantity is" list
    TShownField SolventList; // the solvent list: names, or formulas when FormulasListed
    TShownField SolventField; // the field beside it: the other form
    bool FormulasListed = false;
    TShownField SolventDensity;
    TShownField SolventVolume;
    std::array<TShownField, std::size_t(ResultField::Normality) + 1> Results; // by ResultField
};

struct TResultRow {
    std::string Name;
    std::string Value;
    std::string Unit;
};

// The heading ("NaCl in water"), the inputs, the results in the window's
// order and the two molecular weights, with the texts as shown. A caption
// that two rows share gets its side: "Formula (solute)", "Formula (solvent)",
// "Molarity (result)".
struct TResultsTable {
    std::string Heading;
    std::vector<TResultRow> Rows;
};

TResultsTable ResultsTable(const TShownWindow &window);

// One line a row, name<TAB>value<TAB>unit, the heading first in the name
// column; tabs and line breaks inside a text become spaces.
//   "NaCl in water\t\t\nCharacteristic\tnone\t\n...Molarity (result)\t5.3\tM\n..."
std::string ResultsPlainText(const TResultsTable &table);

// The same rows as an HTML table, the heading across its three columns;
// &, < and > escaped.
std::string ResultsHtml(const TResultsTable &table);
