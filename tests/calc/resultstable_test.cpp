#include "calc/resultstable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum ResultField;

// The window after the first worked example: NaCl, molarity 5.3, water, 0.25 L.
TShownWindow tableSalt()
{
    TShownWindow window;
    window.SoluteType = { "Characteristic", "none", "" };
    window.SoluteFormula = { "Formula", "NaCl", "" };
    window.SoluteKind = { "Quantity is", "molarity", "" };
    window.SoluteQuantity = { "Molarity", "5.3", "M" };
    window.SoluteDensity = { "Density", "", "g/ml" };
    window.SolventList = { "Name", "water", "" };
    window.SolventField = { "Formula", "H₂O", "" };
    window.SolventDensity = { "Density", "1", "g/ml" };
    window.SolventVolume = { "Volume", "0.25", "L" };
    auto result = [&window](ResultField field, const char *caption, const char *text, const char *unit) {
        window.Results[std::size_t(field)] = { caption, text, unit };
    };
    result(SolventMolWeight, "Molecular weight", "18.02", "");
    result(SoluteMolWeight, "Molecular weight", "58.44", "");
    result(SolventMass, "Mass (solvent)", "250", "g");
    result(SoluteMass, "Mass (solute)", "77.433", "g");
    result(QtySolute, "Quantity (solute)", "1.325", "mol");
    result(QtySolvent, "Quantity (solvent)", "13.873", "mol");
    result(Molarity, "Molarity", "5.3", "M");
    result(Molality, "Molality", "5.3", "m");
    result(Concentration, "Concentration", "309.732", "g/L");
    result(MolFractSolute, "Mole fraction", "0.087", "");
    result(MolPercent, "Mole percentage", "8.718", "%");
    result(MassPercent, "Mass percentage", "23.649", "%");
    result(VolPercent, "Volume percentage", "", "%");
    result(MassVolPercent, "Mass-volume percent", "30.973", "%");
    result(Normality, "Normailty", "", "N");
    return window;
}

const char *const TableSaltText = "NaCl in water\t\t\n"
                                  "Characteristic\tnone\t\n"
                                  "Formula (solute)\tNaCl\t\n"
                                  "Quantity is\tmolarity\t\n"
                                  "Molarity (solute)\t5.3\tM\n"
                                  "Name\twater\t\n"
                                  "Formula (solvent)\tH₂O\t\n"
                                  "Density\t1\tg/ml\n"
                                  "Volume\t0.25\tL\n"
                                  "Quantity (solute)\t1.325\tmol\n"
                                  "Quantity (solvent)\t13.873\tmol\n"
                                  "Mass (solute)\t77.433\tg\n"
                                  "Mass (solvent)\t250\tg\n"
                                  "Mole fraction\t0.087\t\n"
                                  "Concentration\t309.732\tg/L\n"
                                  "Molarity (result)\t5.3\tM\n"
                                  "Molality\t5.3\tm\n"
                                  "Normality\t\tN\n"
                                  "Mole percentage\t8.718\t%\n"
                                  "Mass percentage\t23.649\t%\n"
                                  "Volume percentage\t\t%\n"
                                  "Mass-volume percent\t30.973\t%\n"
                                  "Molecular weight (solute)\t58.44\t\n"
                                  "Molecular weight (solvent)\t18.02\t\n";

TEST(ResultsTable, PlainTextIsOneTabSeparatedRowALineInTheWindowsOrder)
{
    EXPECT_EQ(ResultsPlainText(ResultsTable(tableSalt())), TableSaltText);
}

TEST(ResultsTable, HtmlHoldsTheSameRows)
{
    const std::string html = ResultsHtml(ResultsTable(tableSalt()));
    EXPECT_EQ(
        html.find("<meta charset=\"utf-8\"><table>\n<tr><th colspan=\"3\" align=\"left\">NaCl in water</th></tr>\n"
                  "<tr><td>Characteristic</td><td align=\"right\">none</td><td></td></tr>\n"),
        0u);
    EXPECT_NE(html.find("<tr><td>Normality</td><td align=\"right\"></td><td>N</td></tr>\n"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>Molecular weight (solvent)</td><td align=\"right\">18.02</td><td></td></tr>\n"
                        "</table>\n"),
        std::string::npos);
    std::size_t rows = 0;
    for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1))
        ++rows;
    EXPECT_EQ(rows, 24u);
}

TEST(ResultsTable, RowsFollowWhatTheWindowShows)
{
    struct Case {
        const char *tag;
        void (*change)(TShownWindow &);
        std::vector<std::string> lines; // of the plain text, in order
        std::vector<std::string> absent;
    } cases[] = {
        { "a volume brings the solute density, and two volumes get their sides",
            [](TShownWindow &w) {
                w.SoluteKind.Text = "volume";
                w.Kind = QuantityKind::Volume;
                w.SoluteQuantity = { "Volume", "90", "ml" };
                w.SoluteDensity.Text = "0.789";
            },
            { "Volume (solute)\t90\tml", "Density (solute)\t0.789\tg/ml", "Name\twater\t", "Density (solvent)\t1\tg/ml",
                "Volume (solvent)\t0.25\tL", "Molarity\t5.3\tM" },
            {} },
        { "a mass shows no solute density and one Density",
            [](TShownWindow &w) {
                w.Kind = QuantityKind::Mass;
                w.SoluteQuantity = { "Mass (weight)", "24.5", "g" };
                w.SoluteDensity.Text = "7.77";
            },
            { "Mass (weight)\t24.5\tg", "Density\t1\tg/ml", "Molarity\t5.3\tM" }, { "7.77" } },
        { "formulas in the solvent list: the name still comes first",
            [](TShownWindow &w) {
                w.FormulasListed = true;
                w.SolventList = { "Formula", "H₂O", "" };
                w.SolventField = { "Name", "water", "" };
            },
            { "NaCl in H₂O\t\t", "Name\twater\t", "Formula (solvent)\tH₂O\t" }, {} },
        { "tabs and line breaks typed into a field stay inside their cell",
            [](TShownWindow &w) { w.SoluteQuantity.Text = "\t5.3\n"; }, { "Molarity (solute)\t 5.3 \tM" }, {} },
        { "a regional comma as shown", [](TShownWindow &w) { w.Results[std::size_t(Concentration)].Text = "309,732"; },
            { "Concentration\t309,732\tg/L" }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        TShownWindow window = tableSalt();
        c.change(window);
        const std::string text = ResultsPlainText(ResultsTable(window));
        SCOPED_TRACE(text);
        std::size_t at = 0;
        for (const std::string &line : c.lines) {
            const std::size_t found = text.find(line + "\n", at);
            EXPECT_NE(found, std::string::npos) << line;
            at = found == std::string::npos ? at : found;
        }
        for (const std::string &missing : c.absent)
            EXPECT_EQ(text.find(missing), std::string::npos) << missing;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 2 * std::count(text.begin(), text.end(), '\n'));
    }
}

TEST(ResultsTable, HtmlEscapesMarkup)
{
    TShownWindow window = tableSalt();
    window.SoluteFormula.Text = "<b>Na&Cl</b>";
    window.SolventList.Text = "a > b";
    const std::string html = ResultsHtml(ResultsTable(window));
    EXPECT_NE(
        html.find("<th colspan=\"3\" align=\"left\">&lt;b&gt;Na&amp;Cl&lt;/b&gt; in a &gt; b</th>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_EQ(ResultsPlainText(ResultsTable(window)).rfind("<b>Na&Cl</b> in a > b\t\t\n", 0), 0u);
}

} // namespace
