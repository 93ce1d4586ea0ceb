#include "calc/dilution.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using enum DilutionField;

// The texts of the three fields that are read; the solved one's is ignored.
TDilutionInput dilution(DilutionField solveFor, const char *stockMolarity, const char *stockVolume,
    const char *finalMolarity, const char *finalVolume, int stockVolumeUnit = 1, int finalMolarityUnit = 1,
    int finalVolumeUnit = 1)
{
    TDilutionInput input;
    input.SolveFor = solveFor;
    input.StockMolarity = stockMolarity;
    input.StockVolume = stockVolume;
    input.FinalMolarity = finalMolarity;
    input.FinalVolume = finalVolume;
    input.StockVolumeUnit = stockVolumeUnit;
    input.FinalMolarityUnit = finalMolarityUnit;
    input.FinalVolumeUnit = finalVolumeUnit;
    return input;
}

constexpr int Microlitres = 0, Litres = 2, Millimolar = 0;
const NumberFormat Point;
const NumberFormat Comma { ",", "." };

TEST(SolveDilution, SolvesEachQuantityInTheUnitsChosen)
{
    struct Case {
        const char *tag;
        TDilutionInput input;
        std::int32_t decimals;
        NumberFormat format;
        const char *solved;
        const char *solvent;
        const char *factor;
    };
    const Case cases[] = {
        { "the worked example: 5.3 M to 250 ml of 0.5 M", dilution(StockVolume, "5.3", "", "0.5", "250"), 3, Point,
            "23.585", "226.415", "10.6" },
        { "final volume", dilution(FinalVolume, "2", "10", "0.5", ""), 3, Point, "40", "30", "4" },
        { "final molarity", dilution(FinalMolarity, "2", "10", "", "40"), 3, Point, "0.5", "30", "4" },
        { "stock molarity", dilution(StockMolarity, "", "10", "0.5", "40"), 3, Point, "2", "30", "4" },
        { "final molarity typed in mM", dilution(StockVolume, "1", "", "100", "1000", 1, Millimolar), 3, Point, "100",
            "900", "10" },
        { "stock volume shown in µl", dilution(StockVolume, "1", "", "100", "1000", Microlitres, Millimolar), 3, Point,
            "100000", "900", "10" },
        { "stock volume shown in L, final volume in ml", dilution(StockVolume, "10", "", "1", "500", Litres), 3, Point,
            "0.05", "450", "10" },
        { "final volume and solvent in µl", dilution(FinalVolume, "1", "250", "0.5", "", Microlitres, 1, Microlitres),
            3, Point, "500", "250", "2" },
        { "final volume in L from a stock volume in µl",
            dilution(FinalVolume, "1", "250", "0.5", "", Microlitres, 1, Litres), 3, Point, "5.00E-4", "2.50E-4", "2" },
        { "final molarity shown in mM", dilution(FinalMolarity, "1", "1", "", "1", 1, Millimolar, Litres), 3, Point,
            "1", "0.999", "1000" },
        { "stock molarity from litres and microlitres",
            dilution(StockMolarity, "", "2000", "0.2", "1", Microlitres, 1, Litres), 3, Point, "100", "0.998", "500" },
        { "5300 mM is no raise over 5.3 M", dilution(StockVolume, "5.3", "", "5300", "250", 1, Millimolar), 3, Point,
            "250", "0", "1" },
        { "equal volumes", dilution(StockMolarity, "", "250", "0.5", "250"), 3, Point, "0.5", "0", "1" },
        { "0.006094 M and 6.094 mM are equal: final volume",
            dilution(FinalVolume, "0.006094", "10", "6.094", "", 1, Millimolar), 3, Point, "10", "0", "1" },
        { "0.006094 M and 6.094 mM are equal: stock volume",
            dilution(StockVolume, "0.006094", "", "6.094", "250", 1, Millimolar), 3, Point, "250", "0", "1" },
        { "6094 µl and 6.094 ml are equal: final molarity",
            dilution(FinalMolarity, "2", "6094", "", "6.094", Microlitres), 3, Point, "2", "0", "1" },
        { "6094 µl and 6.094 ml are equal: stock molarity",
            dilution(StockMolarity, "", "6.094", "0.5", "6094", 1, 1, Microlitres), 3, Point, "0.5", "0", "1" },
        { "molarities within a relative 1e-9 are equal", dilution(FinalVolume, "1", "10", "1.0000000005", ""), 3, Point,
            "10", "0", "1" },
        { "two result decimals", dilution(StockVolume, "5.3", "", "0.5", "250"), 2, Point, "23.58", "226.42", "10.6" },
        { "comma as the decimal separator", dilution(StockVolume, "5,3", "", "0,5", "250"), 3, Comma, "23,585",
            "226,415", "10,6" },
        { "a stock volume too small for the decimals", dilution(StockVolume, "1e6", "", "1", "1"), 3, Point, "1.00E-6",
            "1", "1000000" },
        { "blanks around the numbers", dilution(StockVolume, " 5.3 ", "", "\t0.5", "250 "), 3, Point, "23.585",
            "226.415", "10.6" },
        { "the solved field's text is not read", dilution(StockVolume, "5.3", "abc", "0.5", "250"), 3, Point, "23.585",
            "226.415", "10.6" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        const TDilutionOutput output = SolveDilution(c.input, { c.decimals }, c.format);
        ASSERT_EQ(output.Refusal, DilutionRefusal::None) << output.Message.Text;
        EXPECT_TRUE(output.Message.Text.empty());
        EXPECT_FALSE(output.Focus.has_value());
        EXPECT_EQ(output.Solved, c.input.SolveFor);
        EXPECT_EQ(output.SolvedText, c.solved);
        EXPECT_EQ(output.SolventToAddText, c.solvent);
        EXPECT_EQ(output.DilutionFactorText, c.factor);
    }
}

TEST(SolveDilution, ValuesAreInMolesPerLitreAndLitres)
{
    const TDilutionOutput output
        = SolveDilution(dilution(StockVolume, "2", "", "500", "250", Microlitres, Millimolar), {}, Point);
    ASSERT_EQ(output.Refusal, DilutionRefusal::None);
    EXPECT_EQ(output.Values.StockMolarity, 2);
    EXPECT_DOUBLE_EQ(output.Values.StockVolume, 0.0625);
    EXPECT_EQ(output.Values.FinalMolarity, 0.5);
    EXPECT_EQ(output.Values.FinalVolume, 0.25);
    EXPECT_DOUBLE_EQ(output.Values.SolventToAdd, 0.1875);
    EXPECT_EQ(output.Values.DilutionFactor, 4);
    EXPECT_EQ(output.SolvedText, "62500"); // µl
}

// Two values of a kind that are equal after the unit conversion, to a relative
// 1e-9, are the very same value: no dilution, not a remainder of rounding.
TEST(SolveDilution, EqualValuesOfAKindAreNoDilutionAtAll)
{
    struct Case {
        const char *tag;
        TDilutionInput input;
    };
    const Case cases[] = {
        { "final volume", dilution(FinalVolume, "0.006094", "6.094", "6.094", "", 1, Millimolar) },
        { "stock volume", dilution(StockVolume, "0.006094", "", "6.094", "6.094", 1, Millimolar) },
        { "final molarity", dilution(FinalMolarity, "0.006094", "6094", "", "6.094", Microlitres) },
        { "stock molarity", dilution(StockMolarity, "", "6.094", "0.006094", "6094", 1, 1, Microlitres) },
        { "inside the tolerance", dilution(FinalVolume, "1", "10", "0.9999999995", "") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        const TDilutionOutput output = SolveDilution(c.input, {}, Point);
        ASSERT_EQ(output.Refusal, DilutionRefusal::None) << output.Message.Text;
        EXPECT_EQ(output.Values.SolventToAdd, 0);
        EXPECT_EQ(output.Values.DilutionFactor, 1);
        EXPECT_EQ(output.Values.StockMolarity, output.Values.FinalMolarity);
        EXPECT_EQ(output.Values.StockVolume, output.Values.FinalVolume);
        EXPECT_EQ(output.SolventToAddText, "0");
        EXPECT_EQ(output.DilutionFactorText, "1");
    }
}

TEST(SolveDilution, RefusesTheFirstBadInputAndWhatIsNoDilution)
{
    struct Case {
        const char *tag;
        TDilutionInput input;
        NumberFormat format;
        DilutionRefusal refusal;
        const char *text;
        MessageIcon icon;
        std::optional<DilutionField> focus;
    };
    constexpr MessageIcon Error = MessageIcon::Error;
    constexpr MessageIcon Warning = MessageIcon::Warning;
    const Case cases[] = {
        { "an empty stock molarity", dilution(StockVolume, "", "", "0.5", "250"), Point, DilutionRefusal::StockMolarity,
            "Missing or invalid stock molarity!", Error, DilutionField::StockMolarity },
        { "a stock volume that is no number", dilution(FinalVolume, "5.3", "abc", "0.5", ""), Point,
            DilutionRefusal::StockVolume, "Missing or invalid stock volume!", Error, DilutionField::StockVolume },
        { "a final molarity of 0", dilution(StockVolume, "5.3", "", "0", "250"), Point, DilutionRefusal::FinalMolarity,
            "Missing or invalid final molarity!", Error, DilutionField::FinalMolarity },
        { "a negative final volume", dilution(StockVolume, "5.3", "", "0.5", "-250"), Point,
            DilutionRefusal::FinalVolume, "Missing or invalid final volume!", Error, DilutionField::FinalVolume },
        { "a number beyond the double's range", dilution(StockVolume, "1e999", "", "0.5", "250"), Point,
            DilutionRefusal::StockMolarity, "Missing or invalid stock molarity!", Error, DilutionField::StockMolarity },
        { "a point under a comma format", dilution(StockVolume, "5,3", "", "0.5", "250"), Comma,
            DilutionRefusal::FinalMolarity, "Missing or invalid final molarity!", Error, DilutionField::FinalMolarity },
        { "blanks only", dilution(FinalMolarity, "5.3", "  ", "", "250"), Point, DilutionRefusal::StockVolume,
            "Missing or invalid stock volume!", Error, DilutionField::StockVolume },
        { "every input bad: the first in the window's order",
            dilution(StockMolarity, "abc", "x", "-1", "", Litres, Millimolar, Litres), Point,
            DilutionRefusal::StockVolume, "Missing or invalid stock volume!", Error, DilutionField::StockVolume },
        { "a bad input comes before a raise", dilution(StockVolume, "0.5", "", "5.3", "0"), Point,
            DilutionRefusal::FinalVolume, "Missing or invalid final volume!", Error, DilutionField::FinalVolume },
        { "a final molarity above the stock", dilution(StockVolume, "0.5", "", "5.3", "250"), Point,
            DilutionRefusal::NotADilution, "A dilution cannot raise the molarity!", Warning, std::nullopt },
        { "6000 mM above 5.3 M", dilution(FinalVolume, "5.3", "10", "6000", "", 1, Millimolar), Point,
            DilutionRefusal::NotADilution, "A dilution cannot raise the molarity!", Warning, std::nullopt },
        { "a final molarity 1e-8 above the stock, beyond the tolerance",
            dilution(FinalVolume, "1", "10", "1.00000001", ""), Point, DilutionRefusal::NotADilution,
            "A dilution cannot raise the molarity!", Warning, std::nullopt },
        { "a final volume 1e-8 below the stock, beyond the tolerance",
            dilution(FinalMolarity, "1", "10", "", "9.9999999"), Point, DilutionRefusal::NotADilution,
            "A dilution cannot raise the molarity!", Warning, std::nullopt },
        { "a final volume below the stock volume", dilution(FinalMolarity, "5.3", "250", "", "100"), Point,
            DilutionRefusal::NotADilution, "A dilution cannot raise the molarity!", Warning, std::nullopt },
        { "999 ml below 1 L", dilution(StockMolarity, "", "1", "0.5", "999", Litres), Point,
            DilutionRefusal::NotADilution, "A dilution cannot raise the molarity!", Warning, std::nullopt },
        { "a final volume beyond the double", dilution(FinalVolume, "1e300", "1e300", "1e-300", ""), Point,
            DilutionRefusal::OutOfRange, "The result is out of range!", Error, std::nullopt },
        { "a stock volume too small for a double", dilution(StockVolume, "1e300", "", "1e-300", "1"), Point,
            DilutionRefusal::OutOfRange, "The result is out of range!", Error, std::nullopt },
        { "a final volume that overflows in µl", dilution(FinalVolume, "2", "1e305", "1", "", Litres, 1, Microlitres),
            Point, DilutionRefusal::OutOfRange, "The result is out of range!", Error, std::nullopt },
        { "a subnormal stock volume", dilution(FinalMolarity, "1", "4.9e-324", "", "1", Litres, 1, Litres), Point,
            DilutionRefusal::OutOfRange, "The result is out of range!", Error, std::nullopt },
        { "a dilution factor beyond the double", dilution(FinalMolarity, "1e300", "1e-300", "", "1e300", Litres), Point,
            DilutionRefusal::OutOfRange, "The result is out of range!", Error, std::nullopt },
        { "a finite dilution factor too large to write at its decimals",
            dilution(StockVolume, "1E308", "", "5.3", "5.3", Microlitres, 1, Litres), Point,
            DilutionRefusal::OutOfRange, "The result is out of range!", Error, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        const TDilutionOutput output = SolveDilution(c.input, {}, c.format);
        EXPECT_EQ(output.Refusal, c.refusal);
        EXPECT_EQ(output.Message.Caption, "Data error");
        EXPECT_EQ(output.Message.Text, c.text);
        EXPECT_EQ(output.Message.Icon, c.icon);
        EXPECT_EQ(output.Focus, c.focus);
        EXPECT_TRUE(output.SolvedText.empty() && output.SolventToAddText.empty() && output.DilutionFactorText.empty());
    }
}

TEST(SolveDilution, SolveForListPositions)
{
    EXPECT_EQ(DilutionSolvedAt(0), StockVolume);
    EXPECT_EQ(DilutionSolvedAt(1), FinalVolume);
    EXPECT_EQ(DilutionSolvedAt(2), FinalMolarity);
    EXPECT_EQ(DilutionSolvedAt(3), StockMolarity);
    EXPECT_EQ(DilutionSolvedAt(-1), StockVolume) << "no choice is the default";
    EXPECT_EQ(DilutionSolvedAt(4), StockVolume);
}

} // namespace
