#include "copyresults.h"

#include "ui_solutions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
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

    using enum ResultField;
    auto result = [&window](ResultField field, const QLabel *label, const QLineEdit *edit, std::string unit) {
        window.Results[std::size_t(field)] = shown(label, edit, std::move(unit));
    };
    result(SolventMolWeight, ui.laSolventMolWeight, ui.edSolventMolWeight, {});
    result(SoluteMolWeight, ui.laSoluteMolWeight, ui.edSoluteMolWeight, {});
    result(SolventMass, ui.laSolventMass, ui.edSolventMass, unitOf(ui.laSolventUMass));
    result(SoluteMass, ui.laSoluteMass, ui.edSoluteMass, unitOf(ui.laSoluteUMass));
    result(QtySolute, ui.laQtySolute, ui.edQtySolute, unitOf(ui.laUQtySolute));
    result(QtySolvent, ui.laQtySolvent, ui.edQtySolvent, unitOf(ui.laUQtySolvent));
    result(Molarity, ui.laMolarity, ui.edMolarity, unitOf(ui.laUMolarity));
    result(Molality, ui.laMolality, ui.edMolality, unitOf(ui.laUMolality));
    result(Concentration, ui.laConcentration, ui.edConcentration, str(ui.cobUConcentration->currentText()));
    result(MolFractSolute, ui.laMolFractSolute, ui.edMolFractSolute, {});
    result(MolPercent, ui.laMolPercent, ui.edMolPercent, unitOf(ui.laUMolPercent));
    result(MassPercent, ui.laMassPercent, ui.edMassPercent, unitOf(ui.laUMassPercent));
    result(VolPercent, ui.laVolPercent, ui.edVolPercent, unitOf(ui.laUVolPercent));
    result(MassVolPercent, ui.laMassVolPercent, ui.edMassVolPercent, unitOf(ui.laUMassVolPercent));
    result(Normality, ui.laNormality, ui.edNormality, unitOf(ui.laUNormality));
    return window;
}

void PutOnClipboard(const TResultsTable &table)
{
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(ResultsPlainText(table)));
    data->setHtml(QString::fromStdString(ResultsHtml(table)));
    QGuiApplication::clipboard()->setMimeData(data);
}

void OfferCopyAll(QLineEdit *field, std::function<void()> copyAll)
{
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field, [field, copyAll](const QPoint &at) {
        QMenu *menu = field->createStandardContextMenu();
        menu->setObjectName(QStringLiteral("mResultContext"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        QAction *item = menu->addAction(QStringLiteral("Copy all results"));
        item->setObjectName(QStringLiteral("mResultContextCopyAll"));
        QObject::connect(item, &QAction::triggered, field, copyAll);
        menu->popup(field->mapToGlobal(at));
    });
}
