#include "dilutionwindow.h"

#include "ui_dilutionwindow.h"

#include "qttext.h"
#include "resultedit.h"
#include "settings.h"

#include <algorithm>
#include <utility>

namespace {

// What each of the four quantities is, for screen readers and tooltips.
struct QuantityText {
    const char *Name;
    const char *Definition;
};
constexpr QuantityText Quantities[] = {
    { "Stock molarity", "Stock molarity: moles of solute per litre of the stock solution" },
    { "Stock volume", "Stock volume: volume of the stock solution to take" },
    { "Final molarity", "Final molarity: moles of solute per litre of the diluted solution" },
    { "Final volume", "Final volume: volume of the diluted solution, stock and solvent together" },
};

} // namespace

TfDilution::TfDilution(MessageReporter &messages, const TSettings &settings, QWidget *mainWindow)
    : TToolWindow(mainWindow)
    , ui(std::make_unique<Ui::TfDilution>())
    , m_messages(messages)
    , m_settings(settings)
{
    ui->setupUi(this);
    m_quantityFields = { ui->edStockMolarity, ui->edStockVolume, ui->edFinalMolarity, ui->edFinalVolume };
    styleFields();
    cobDilutionSolveForChange();

    connect(ui->cobDilutionSolveFor, &QComboBox::currentIndexChanged, this, &TfDilution::cobDilutionSolveForChange);
    for (QComboBox *units : { ui->cobUStockVolume, ui->cobUFinalMolarity, ui->cobUFinalVolume })
        connect(units, &QComboBox::currentIndexChanged, this, &TfDilution::cobUnitChange);
    for (QLineEdit *field : m_quantityFields)
        connect(field, &QLineEdit::returnPressed, this, &TfDilution::btDilutionComputeClick);
    connect(ui->btDilutionCompute, &QPushButton::clicked, this, &TfDilution::btDilutionComputeClick);
    connect(ui->btDilutionClose, &QPushButton::clicked, this, &TfDilution::btDilutionCloseClick);
}

TfDilution::~TfDilution() = default;

void TfDilution::styleFields()
{
    // The main window's room for a number; the unit lists as wide as the widest.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000.000")) + 16;
    for (QLineEdit *field : m_quantityFields)
        field->setFixedWidth(numberWidth);
    for (QLineEdit *field : { ui->edSolventToAdd, ui->edDilutionFactor }) {
        field->setFixedWidth(numberWidth);
        TResultEdit::setResultState(field, true);
    }
    QComboBox *const unitLists[] = { ui->cobUStockVolume, ui->cobUFinalMolarity, ui->cobUFinalVolume };
    int unitWidth = 0;
    for (QComboBox *units : unitLists)
        unitWidth = std::max(unitWidth, units->sizeHint().width());
    for (QComboBox *units : unitLists)
        units->setFixedWidth(unitWidth);
    ui->btDilutionCompute->setMinimumWidth(numberWidth);
    ui->btDilutionClose->setMinimumWidth(numberWidth);
    // An empty row keeps the two derived results apart from the four quantities.
    ui->loDilutionFields->setRowMinimumHeight(5, ui->edSolventToAdd->sizeHint().height() / 2);

    for (std::size_t i = 0; i < m_quantityFields.size(); ++i)
        m_quantityFields[i]->setToolTip(QString::fromUtf8(Quantities[i].Definition));
    ui->edSolventToAdd->setToolTip(QStringLiteral("Solvent to add: final volume minus stock volume"));
    ui->edDilutionFactor->setToolTip(QStringLiteral("Dilution factor: stock molarity divided by final molarity"));
    ui->edSolventToAdd->setAccessibleName(QStringLiteral("Solvent to add (result)"));
    ui->edDilutionFactor->setAccessibleName(QStringLiteral("Dilution factor (result)"));
    ui->edDilutionFactor->setAccessibleDescription(QStringLiteral("no unit"));
    ui->cobDilutionSolveFor->setAccessibleName(QStringLiteral("Solve for"));
    // Under X11 a list's accessible name is its current entry; the description
    // carries what the list is there too.
    for (const auto &[units, name] : { std::pair { ui->cobUStockVolume, "Stock volume unit" },
             std::pair { ui->cobUFinalMolarity, "Final molarity unit" },
             std::pair { ui->cobUFinalVolume, "Final volume unit" } }) {
        units->setAccessibleName(QString::fromLatin1(name));
        units->setAccessibleDescription(QString::fromLatin1(name));
    }
    ui->btDilutionCompute->setAccessibleName(QStringLiteral("Compute the dilution"));
    ui->btDilutionClose->setAccessibleName(QStringLiteral("Close the dilution window"));
    describeUnits();
}

// Each quantity's accessible description is its unit as shown beside it.
void TfDilution::describeUnits()
{
    ui->edStockMolarity->setAccessibleDescription(ui->laUStockMolarity->text());
    ui->edStockVolume->setAccessibleDescription(ui->cobUStockVolume->currentText());
    ui->edFinalMolarity->setAccessibleDescription(ui->cobUFinalMolarity->currentText());
    ui->edFinalVolume->setAccessibleDescription(ui->cobUFinalVolume->currentText());
    ui->laUSolventToAdd->setText(ui->cobUFinalVolume->currentText());
    ui->edSolventToAdd->setAccessibleDescription(ui->cobUFinalVolume->currentText());
}

void TfDilution::open(const QString &molarity)
{
    if (m_solved != DilutionField::StockMolarity && ui->edStockMolarity->text().isEmpty())
        ui->edStockMolarity->setText(molarity);
    if (!m_openedBefore) {
        m_openedBefore = true;
        const auto empty = std::find_if(m_quantityFields.begin(), m_quantityFields.end(),
            [](const QLineEdit *field) { return !field->isReadOnly() && field->text().isEmpty(); });
        const auto first = std::find_if(m_quantityFields.begin(), m_quantityFields.end(),
            [](const QLineEdit *field) { return !field->isReadOnly(); });
        (empty != m_quantityFields.end() ? *empty : *first)->setFocus();
    }
    showInFront();
}

void TfDilution::clearResults()
{
    m_quantityFields[std::size_t(m_solved)]->clear();
    ui->edSolventToAdd->clear();
    ui->edDilutionFactor->clear();
}

// The field solved for becomes the result field and the one before an input;
// both start empty, with the other results.
void TfDilution::cobDilutionSolveForChange()
{
    clearResults();
    m_solved = DilutionSolvedAt(ui->cobDilutionSolveFor->currentIndex());
    for (std::size_t i = 0; i < m_quantityFields.size(); ++i) {
        QLineEdit *field = m_quantityFields[i];
        const bool result = i == std::size_t(m_solved);
        TResultEdit::setResultState(field, result);
        const QString name = QString::fromUtf8(Quantities[i].Name);
        field->setAccessibleName(result ? name + QStringLiteral(" (result)") : name);
    }
    clearResults();
}

// A result never stands beside a unit it was not worked out in.
void TfDilution::cobUnitChange()
{
    clearResults();
    describeUnits();
}

void TfDilution::btDilutionComputeClick()
{
    TDilutionInput input;
    input.SolveFor = m_solved;
    input.StockMolarity = ui->edStockMolarity->text().toStdString();
    input.StockVolume = ui->edStockVolume->text().toStdString();
    input.StockVolumeUnit = ui->cobUStockVolume->currentIndex();
    input.FinalMolarity = ui->edFinalMolarity->text().toStdString();
    input.FinalMolarityUnit = ui->cobUFinalMolarity->currentIndex();
    input.FinalVolume = ui->edFinalVolume->text().toStdString();
    input.FinalVolumeUnit = ui->cobUFinalVolume->currentIndex();

    const TDilutionOutput output = SolveDilution(input, { m_settings.ResultDecimals }, regionalNumbers());
    if (output.Refusal != DilutionRefusal::None) {
        m_messages.showMessage(output.Message.Caption, output.Message.Text, output.Message.Icon);
        if (output.Focus)
            m_quantityFields[std::size_t(*output.Focus)]->setFocus();
        return;
    }
    m_quantityFields[std::size_t(output.Solved)]->setText(QString::fromStdString(output.SolvedText));
    ui->edSolventToAdd->setText(QString::fromStdString(output.SolventToAddText));
    ui->edDilutionFactor->setText(QString::fromStdString(output.DilutionFactorText));
}

void TfDilution::btDilutionCloseClick()
{
    close();
}
