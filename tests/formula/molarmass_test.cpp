#include "formula/molarmass.h"

#include "recorder.h"
#include "tagged.h"

#include <gtest/gtest.h>

namespace {

class MolecularWeightTest : public ::testing::Test {
protected:
    double weight(const char *formula, int decimals)
    {
        return MolecularWeight(ParseFormula(formula, recorder), elements, decimals, recorder);
    }

    TElements elements = {
        { 1, "Hydrogen", "H", 1.00794 },
        { 6, "Carbon", "C", 12.0107 },
        { 8, "Oxygen", "O", 15.9994 },
        { 11, "Sodium", "Na", 22.98977 },
        { 17, "Chlorine", "Cl", 35.453 },
        { 27, "Cobalt", "Co", 58.93320 },
        { 90, "Halfway", "Hw", 6.5 },
        { 91, "Halfway", "Hv", 7.5 },
        { 92, "Duplicate", "Co", 1000.0 },
    };
    MessageRecorder recorder;
};

TEST_F(MolecularWeightTest, RoundsEachAtomicMassBeforeSumming)
{
    struct Case {
        const char *formula;
        int decimals;
        double expected;
    } cases[] = {
        { "C6H12O6", 2, 6 * 12.01 + 12 * 1.01 + 6 * 16.00 }, { "C6H12O6", 3, 6 * 12.011 + 12 * 1.008 + 6 * 15.999 },
        { "C6H12O6", 0, 180 }, { "H2O", 2, 2 * 1.01 + 16.00 }, { "H2O", 0, 18 }, { "H2O", 5, 2 * 1.00794 + 15.9994 },
        { "Hw", 0, 6 }, // 6.5 is a tie and goes to the even 6
        { "Hv", 0, 8 }, { "CO", 2, 28.01 }, { "Co", 2, 58.93 }, // the first of two elements with the symbol
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_DOUBLE_EQ(weight(c.formula, c.decimals), c.expected);
    }
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_NEAR(weight("C6H12O6", 2), 180.18, 1e-9);
}

TEST_F(MolecularWeightTest, EmptyMoleculeWeighsNothingSilently)
{
    EXPECT_EQ(MolecularWeight(TMoleculeAtoms {}, elements, 2, recorder), 0.0);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(MolecularWeightTest, UnknownSymbolIsReportedOnceAndGivesZero)
{
    for (const char *formula : { "NaXxCl", "co2", "NaCl2Zz3Qq" }) {
        recorder.messages.clear();
        SCOPED_TRACE(formula);
        const TMoleculeAtoms atoms = ParseFormula(formula, recorder);
        if (atoms.Count == 0)
            continue; // "co2" is already malformed for the parser
        EXPECT_EQ(MolecularWeight(atoms, elements, 2, recorder), 0.0);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].Caption, "Invalid data");
        EXPECT_EQ(recorder.messages[0].Icon, MessageIcon::Error);
    }
    recorder.messages.clear();
    weight("NaXxCl", 2);
    EXPECT_EQ(recorder.texts(), std::vector<std::string> { "Molecule's chemical formula contains invalid atom Xx!" });
    recorder.messages.clear();
    weight("NaCl2Zz3Qq", 2);
    EXPECT_EQ(recorder.texts(), std::vector<std::string> { "Molecule's chemical formula contains invalid atom Zz!" });
}

TEST_F(MolecularWeightTest, ZeroWeightReasonsInTheTranslatorsLanguage)
{
    struct Case {
        const char *formula;
        const char *reason;
    };
    const Case cases[] = {
        { "", "[Formula]the solute formula is empty" },
        { "Ca)2", "[Formula]Ca)₂ is not a valid formula" },
        { "()", "[Formula]() holds no element" },
        { "NaXx", "[Formula]Xx is not in the element table" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(ZeroWeightReason(c.formula, "solute", elements, TaggedTranslation()), c.reason);
    }
}

} // namespace
