#include "formula/molarmass.h"

#include "text/roundedtext.h"

#include <algorithm>
#include <string>

double MolecularWeight(
    const TMoleculeAtoms &atoms, const TElements &elements, std::int32_t decimals, MessageReporter &reporter)
{
    double sum = 0.0;
    for (std::int32_t i = 1; i <= atoms.Count && std::size_t(i) < atoms.Atoms.size(); ++i) {
        const TElementCount &entry = atoms.Atoms[i];
        // The first letters settle most candidates; a symbol's [0] is '\0' when empty.
        const auto element = std::find_if(elements.begin(), elements.end(), [&](const TElement &candidate) {
            return candidate.Symbol[0] == entry.Symbol[0] && candidate.Symbol == entry.Symbol;
        });
        if (element == elements.end()) {
            reporter.showMessage("Invalid data",
                "Molecule's chemical formula contains invalid atom " + entry.Symbol + "!", MessageIcon::Error);
            return 0.0;
        }
        sum += static_cast<double>(entry.Count) * RoundToDecimals(element->AtomicMass, decimals);
    }
    return sum;
}
