#include "copyresults.h"

#include "ui_solutions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

std::string str(const QString &text)
{
    return text.toStdString();
}

// "&Formula" -> "Formula", "R&&D" -> "R&D".
std::string caption(const QLabel *label)
{
    const QString text = label->text();
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return str(shown);
}

TShownField shown(const QLabel *label, const QLineEdit *field, std::string unit = {})
{
    return { caption(label), str(field->text()), std::move(unit) };
}

TShownField shown(const QLabel *label, const QComboBox *list)
{
    return { caption(label), str(list->currentText()), {} };
}

std::string unitOf(const QLabel *label)
{
    return caption(label);
}

} // namespace

TShownWindow ReadShownWindow(const Ui::TfSolutions &ui, bool formulasListed)
{
    TShownWindow window;
    window.SoluteType = shown(ui.laSoluteType, ui.cobSoluteType);
    window.SoluteFormula = shown(ui.laSoluteFormula, ui.edSoluteFormula);
    window.SoluteKind = shown(ui.laSoluteKind, ui.cobSoluteKind);
    window.SoluteQuantity = shown(ui.laSoluteQty, ui.edSoluteQty,
        ui.cobUSoluteQty->isVisibleTo(ui.centralWidget) ? str(ui.cobUSoluteQty->currentText())
                                                        : unitOf(ui.laUSoluteQty));
    window.SoluteDensity = shown(ui.laSoluteDensity, ui.edSoluteDensity, unitOf(ui.laUSoluteDensity));
    window.Kind = QuantityKindAt(ui.cobSoluteKind->currentIndex());
    window.SolventList = shown(ui.laSolventName1, ui.cobSolventName);
    window.SolventField = shown(ui.laSolventName2, ui.edSolventName);
    window.FormulasListed = formulasListed;
    window.SolventDensity = shown(ui.laSolventDensity, ui.edSolventDensity, unitOf(ui.laUSolventDensity));
    window.SolventVolume = shown(ui.laSolventQty, ui.edSolventVolume, unitOf(ui.laUSolventQty));

    const auto unitShown = [&ui](std::string_view name) -> std::string {
        if (name.empty())
            return {}; // the molecular weights and the mole fraction show none
        const QString objectName = QString::fromLatin1(name);
        if (const auto *list = ui.centralWidget->findChild<QComboBox *>(objectName))
            return str(list->currentText());
        return unitOf(ui.centralWidget->findChild<QLabel *>(objectName));
    };
    for (const TResultFieldRow &row : ResultFields) {
        window.Results[std::size_t(row.Field)]
            = shown(ui.centralWidget->findChild<QLabel *>(QString::fromLatin1(row.LabelName)),
                ui.centralWidget->findChild<QLineEdit *>(QString::fromLatin1(row.FieldName)), unitShown(row.UnitName));
    }
    return window;
}

void PutOnClipboard(const TResultsTable &table)
{
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(ResultsPlainText(table)));
    data->setHtml(QString::fromStdString(ResultsHtml(table)));
    QGuiApplication::clipboard()->setMimeData(data);
}
