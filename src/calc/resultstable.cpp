#include "calc/resultstable.h"

#include <map>
#include <string_view>

namespace {

enum class Side { Solute, Solvent, Result };

struct SidedRow {
    TResultRow Row;
    Side On;
};

std::string_view sideName(Side side)
{
    return side == Side::Solute ? "solute" : side == Side::Solvent ? "solvent" : "result";
}

std::string cell(std::string text)
{
    for (char &c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

void appendEscaped(std::string &html, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        default:
            html += c;
        }
    }
}

} // namespace

TResultsTable ResultsTable(const TShownWindow &window)
{
    std::vector<SidedRow> rows;
    auto add = [&rows](const TShownField &field, Side side) {
        rows.push_back({ { field.Caption, field.Text, field.Unit }, side });
    };
    add(window.SoluteType, Side::Solute);
    add(window.SoluteFormula, Side::Solute);
    add(window.SoluteKind, Side::Solute);
    add(window.SoluteQuantity, Side::Solute);
    if (KindRow(window.Kind).ReadsDensity)
        add(window.SoluteDensity, Side::Solute);
    add(window.FormulasListed ? window.SolventField : window.SolventList, Side::Solvent);
    add(window.FormulasListed ? window.SolventList : window.SolventField, Side::Solvent);
    add(window.SolventDensity, Side::Solvent);
    add(window.SolventVolume, Side::Solvent);
    for (const ResultField field : ResultsInWindowOrder) {
        add(window.Results[std::size_t(field)], Side::Result);
        if (field == ResultField::Normality)
            rows.back().Row.Name = "Normality"; // the window's label misspells it
    }
    add(window.Results[std::size_t(ResultField::SoluteMolWeight)], Side::Solute);
    add(window.Results[std::size_t(ResultField::SolventMolWeight)], Side::Solvent);

    std::map<std::string, int> uses;
    for (const SidedRow &row : rows)
        ++uses[row.Row.Name];
    TResultsTable table;
    table.Heading = window.SoluteFormula.Text + " in " + window.SolventList.Text;
    table.Rows.reserve(rows.size());
    for (SidedRow &row : rows) {
        if (uses[row.Row.Name] > 1)
            row.Row.Name += " (" + std::string(sideName(row.On)) + ")";
        table.Rows.push_back(std::move(row.Row));
    }
    return table;
}

std::string ResultsPlainText(const TResultsTable &table)
{
    std::string text = cell(table.Heading) + "\t\t\n";
    for (const TResultRow &row : table.Rows)
        text += cell(row.Name) + '\t' + cell(row.Value) + '\t' + cell(row.Unit) + '\n';
    return text;
}

std::string ResultsHtml(const TResultsTable &table)
{
    std::string html = "<meta charset=\"utf-8\"><table>\n<tr><th colspan=\"3\" align=\"left\">";
    appendEscaped(html, table.Heading);
    html += "</th></tr>\n";
    for (const TResultRow &row : table.Rows) {
        html += "<tr><td>";
        appendEscaped(html, row.Name);
        html += "</td><td align=\"right\">";
        appendEscaped(html, row.Value);
        html += "</td><td>";
        appendEscaped(html, row.Unit);
        html += "</td></tr>\n";
    }
    return html + "</table>\n";
}
