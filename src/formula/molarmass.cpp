#include "formula/molarmass.h"

#include "text/roundedtext.h"
#include "text/subscripts.h"

#include <string>

double MolecularWeight(
    const TMoleculeAtoms &atoms, const TElements &elements, std::int32_t decimals, MessageReporter &reporter)
{
    double sum = 0.0;
    for (std::int32_t i = 1; i <= atoms.Count && std::size_t(i) < atoms.Atoms.size(); ++i) {
        const TElementCount &entry = atoms.Atoms[i];
        const TElement *element = FindElement(elements, entry.Symbol);
        if (!element) {
            reporter.showMessage("Invalid data",
                "Molecule's chemical formula contains invalid atom " + entry.Symbol + "!", MessageIcon::Error);
            return 0.0;
        }
        sum += static_cast<double>(entry.Count) * RoundToDecimals(element->AtomicMass, decimals);
    }
    return sum;
}

namespace {

struct Quiet : MessageReporter {
    void showMessage(std::string_view, std::string_view, MessageIcon) override { reported = true; }
    bool reported = false;
};

} // namespace

std::string ZeroWeightReason(std::string_view plainFormula, std::string_view side, const TElements &elements)
{
    if (plainFormula.empty())
        return "the " + std::string(side) + " formula is empty";
    Quiet parse;
    const TMoleculeAtoms atoms = ParseFormula(plainFormula, parse);
    if (atoms.Count <= 0)
        return DigitsToSubscripts(plainFormula) + (parse.reported ? " is not a valid formula" : " holds no element");
    for (std::int32_t i = 1; i <= atoms.Count && std::size_t(i) < atoms.Atoms.size(); ++i) {
        if (!FindElement(elements, atoms.Atoms[std::size_t(i)].Symbol))
            return atoms.Atoms[std::size_t(i)].Symbol + " is not in the element table";
    }
    return {};
}
