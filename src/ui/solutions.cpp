#include "solutions.h"

#include "ui_solutions.h"

#include "chemdata/solventlist.h"
#include "help.h"
#include "text/roundedtext.h"
#include "text/subscripts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QSignalBlocker>

namespace {

const QColor ResultBackground(255, 251, 240);

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
std::string text(const QLineEdit *field)
{
    return field->text().toStdString();
}

NumberFormat regionalNumbers()
{
    const QLocale locale;
    return { locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString() };
}

// Checks `chosen` and clears the others of its group.
void checkOnly(QAction *chosen, std::initializer_list<QAction *> group)
{
    for (QAction *item : group)
        item->setChecked(item == chosen);
}

} // namespace

TfSolutions::TfSolutions(MessageReporter *messages, ErrorReport *errors, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfSolutions>())
    , m_boxes(this)
    , m_errorBoxes(this)
    , m_messages(messages ? *messages : m_boxes)
    , m_errors(errors ? *errors : m_errorBoxes)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    move(64, 60);
    styleFields();
    ui->cobSolventName->setCurrentIndex(-1); // one empty choice, none selected, until the first fill

    m_resultFields = { ui->edSolventMolWeight, ui->edSoluteMolWeight, ui->edSolventMass, ui->edSoluteMass,
        ui->edQtySolute, ui->edQtySolvent, ui->edMolarity, ui->edMolality, ui->edConcentration, ui->edMolFractSolute,
        ui->edMolPercent, ui->edMassPercent, ui->edVolPercent, ui->edMassVolPercent, ui->edNormality };
    m_unitLabels = { ui->laSolventUMass, ui->laSoluteUMass, ui->laUQtySolute, ui->laUQtySolvent };
    m_inputFields
        = { ui->edSoluteFormula, ui->edSoluteDensity, ui->edSoluteQty, ui->edSolventDensity, ui->edSolventVolume };

    connect(ui->edSoluteFormula, &QLineEdit::editingFinished, this,
        [this] { react(&TfSolutions::edSoluteFormulaEditingDone); });
    connect(
        ui->cobSoluteKind, &QComboBox::currentIndexChanged, this, [this] { react(&TfSolutions::cobSoluteKindChange); });
    connect(ui->cobSoluteType, &QComboBox::currentIndexChanged, this,
        [this] { react(&TfSolutions::cobSolventNameChange); });
    connect(ui->cobSolventName, &QComboBox::currentIndexChanged, this,
        [this] { react(&TfSolutions::cobSolventNameChange); });
    connect(ui->btConcentration, &QPushButton::clicked, this, [this] { react(&TfSolutions::btConcentrationClick); });
    connectItem(ui->mFileExit, &TfSolutions::mFileExitClick);
    connectItem(ui->mOptionsSolventsShort, &TfSolutions::mOptionsSolventsShortClick);
    connectItem(ui->mOptionsSolventsLong, &TfSolutions::mOptionsSolventsLongClick);
    connectItem(ui->mOptionsSolventsFormulas, &TfSolutions::mOptionsSolventsFormulasClick);
    connectItem(ui->mOptionsAtoms0, &TfSolutions::mOptionsAtoms0Click);
    connectItem(ui->mOptionsAtoms2, &TfSolutions::mOptionsAtoms2Click);
    connectItem(ui->mOptionsAtoms3, &TfSolutions::mOptionsAtoms3Click);
    connectItem(ui->mOptionsAtoms4, &TfSolutions::mOptionsAtoms4Click);
    connectItem(ui->mOptionsAtoms5, &TfSolutions::mOptionsAtoms5Click);
    connectItem(ui->mOptionsDensity2, &TfSolutions::mOptionsDensity2Click);
    connectItem(ui->mOptionsDensity3, &TfSolutions::mOptionsDensity3Click);
    connectItem(ui->mOptionsDensity4, &TfSolutions::mOptionsDensity4Click);
    connectItem(ui->mOptionsDensityH2O, &TfSolutions::mOptionsDensityH2OClick);
    connectItem(ui->mOptionsConc2, &TfSolutions::mOptionsConc2Click);
    connectItem(ui->mOptionsConc3, &TfSolutions::mOptionsConc3Click);
    connectItem(ui->mOptionsConcMVmg, &TfSolutions::mOptionsConcMVmgClick);
    connectItem(ui->mEditCopyResults, &TfSolutions::mEditCopyResultsClick);
    connectItem(ui->mToolsWorking, &TfSolutions::mToolsWorkingClick);
    connectItem(ui->mToolsDilution, &TfSolutions::mToolsDilutionClick);
    connectItem(ui->mHelpHelp, &TfSolutions::mHelpHelpClick);
    connectItem(ui->mHelpAbout, &TfSolutions::mHelpAboutClick);

    react(&TfSolutions::FormCreate);
}

TfSolutions::~TfSolutions() = default;

void TfSolutions::react(void (TfSolutions::*reaction)())
{
    RunReported(m_errors, [&] { (this->*reaction)(); });
}

// A checkable QAction flips its own check mark when triggered; the menu items
// here are plain ones whose reactions set every mark themselves, so the flip
// is undone before the reaction runs.
void TfSolutions::connectItem(QAction *item, void (TfSolutions::*reaction)())
{
    connect(item, &QAction::triggered, this, [this, item, reaction] {
        if (item->isCheckable()) {
            const QSignalBlocker blocker(item);
            item->setChecked(!item->isChecked());
        }
        react(reaction);
    });
}

void TfSolutions::setResultLook(QLineEdit *field, bool result)
{
    field->setPalette(result ? m_resultPalette : QApplication::palette(field));
}

void TfSolutions::styleFields()
{
    // Cream while enabled, with dark text that stays readable under a dark
    // theme; a disabled result field looks disabled as usual. Built once and
    // shared by every result field.
    m_resultPalette = QApplication::palette(ui->edSolventDensity);
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        m_resultPalette.setColor(group, QPalette::Base, ResultBackground);
        m_resultPalette.setColor(group, QPalette::Text, Qt::black);
    }
    // Room for a result such as "1234567.123" in the user's font.
    const QFontMetrics metrics = fontMetrics();
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("0000000.000")) + 16;
    for (QLineEdit *field : findChildren<QLineEdit *>()) {
        if (field->isReadOnly())
            setResultLook(field, true);
    }
    for (QLineEdit *field : { ui->edSoluteMolWeight, ui->edSoluteDensity, ui->edSoluteQty, ui->edSolventMolWeight,
             ui->edSolventDensity, ui->edSolventVolume, ui->edQtySolute, ui->edQtySolvent, ui->edSoluteMass,
             ui->edSolventMass, ui->edMolFractSolute, ui->edConcentration, ui->edMolarity, ui->edMolality,
             ui->edNormality, ui->edMolPercent, ui->edMassPercent, ui->edVolPercent, ui->edMassVolPercent }) {
        field->setFixedWidth(numberWidth);
    }
    ui->btConcentration->setFixedWidth(numberWidth);
    // The unit list keeps its room while hidden, so changing the quantity kind moves nothing.
    const int unitWidth = metrics.horizontalAdvance(QStringLiteral("mg/ml")) + 40;
    for (QComboBox *units : { ui->cobUSoluteQty, ui->cobUConcentration })
        units->setFixedWidth(unitWidth);
    QSizePolicy keepRoom = ui->cobUSoluteQty->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    ui->cobUSoluteQty->setSizePolicy(keepRoom);
    ui->loFields->setColumnStretch(11, 1);
    ui->loFields->setRowMinimumHeight(8, ui->laSolution->sizeHint().height() * 2);
    ui->loFields->setAlignment(ui->laSolution, Qt::AlignLeft | Qt::AlignBottom);
    for (QAction *separator :
        ui->mOptionsSolvents->actions() + ui->mOptionsDensity->actions() + ui->mOptionsConc->actions()) {
        if (separator->isSeparator() && separator->objectName().isEmpty()) {
            const QMenu *menu = qobject_cast<QMenu *>(separator->parent());
            separator->setObjectName(menu == ui->mOptionsSolvents ? QStringLiteral("MenuItem1")
                    : menu == ui->mOptionsDensity                 ? QStringLiteral("Separator2")
                                                                  : QStringLiteral("Separator1"));
        }
    }
}

void TfSolutions::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::quit();
}

void TfSolutions::FormCreate()
{
    QString caption = ui->mOptionsDensityH2O->text();
    if (const qsizetype two = caption.indexOf(QLatin1Char('2')); two >= 0)
        caption.replace(two, 1, qt(SubscriptDigits[2]));
    ui->mOptionsDensityH2O->setText(caption);

    ReadElements(Elements);
    ReadSolvents(Solvents);

    m_settings.SolventListKind = 1;
    m_settings.UseFormulas = false;
    m_settings.AtomDecimals = 2;
    m_settings.DensityDecimals = 2;
    m_settings.ResultDecimals = 3;
    m_settings.MassVolumeUnit = "g/dl";
    m_settings.WaterDensity = 1.0;

    ui->mOptionsSolventsShort->trigger();
}

void TfSolutions::setListedSolventState(bool listed)
{
    QLineEdit *field = ui->edSolventDensity;
    field->setReadOnly(listed);
    field->setFocusPolicy(listed ? Qt::ClickFocus : Qt::StrongFocus);
    setResultLook(field, listed);
}

void TfSolutions::showSolventDensity(double density)
{
    ui->edSolventDensity->setText(
        qt(RoundedText(density, m_settings.DensityDecimals, regionalNumbers().DecimalSeparator)));
}

void TfSolutions::FillSolventList(
    const TSolvents &solvents, double density, std::int32_t listLength, std::int32_t decimals, bool formulasShown)
{
    ui->laSolventName1->setText(formulasShown ? QStringLiteral("Formula") : QStringLiteral("Name"));
    ui->laSolventName2->setText(formulasShown ? QStringLiteral("Name") : QStringLiteral("Formula"));

    const SolventListContent list = MakeSolventList(solvents, listLength, formulasShown);
    {
        // The fill sets the dependent fields itself.
        const QSignalBlocker blocker(ui->cobSolventName);
        ui->cobSolventName->clear();
        QStringList entries;
        entries.reserve(qsizetype(list.Entries.size()));
        for (const std::string &entry : list.Entries)
            entries.append(qt(entry));
        ui->cobSolventName->addItems(entries); // one insertion, not one per entry
        ui->cobSolventName->setCurrentIndex(list.WaterPosition);
    }
    ui->edSolventName->setText(qt(list.WaterOtherForm));
    setListedSolventState(true);
    ui->edSolventDensity->setText(qt(RoundedText(density, decimals, regionalNumbers().DecimalSeparator)));
}

void TfSolutions::cobSolventNameChange()
{
    if (ui->cobSolventName->currentIndex() == 0) {
        setListedSolventState(false);
        ui->edSolventName->clear();
        return;
    }
    setListedSolventState(true);
    const std::string listText = ui->cobSolventName->currentText().toStdString();
    ui->edSolventName->setText(qt(
        m_settings.UseFormulas ? SolventNameOfFormula(Solvents, listText) : SolventFormulaOfName(Solvents, listText)));
    showSolventDensity(SolventDensityOf(Solvents, listText, ui->mOptionsDensityH2O->isChecked()));
}

void TfSolutions::mOptionsSolventsShortClick()
{
    ui->mOptionsSolventsShort->setChecked(true);
    ui->mOptionsSolventsLong->setChecked(false);
    m_settings.SolventListKind = 1;
    FillSolventList(Solvents, m_settings.WaterDensity, 1, m_settings.DensityDecimals, m_settings.UseFormulas);
}

void TfSolutions::mOptionsSolventsLongClick()
{
    ui->mOptionsSolventsShort->setChecked(false);
    ui->mOptionsSolventsLong->setChecked(true);
    m_settings.SolventListKind = 2;
    FillSolventList(Solvents, m_settings.WaterDensity, 2, m_settings.DensityDecimals, m_settings.UseFormulas);
}

void TfSolutions::mOptionsSolventsFormulasClick()
{
    ui->mOptionsSolventsFormulas->setChecked(!ui->mOptionsSolventsFormulas->isChecked());
    m_settings.UseFormulas = ui->mOptionsSolventsFormulas->isChecked();
    FillSolventList(Solvents, m_settings.WaterDensity, m_settings.SolventListKind, m_settings.DensityDecimals,
        m_settings.UseFormulas);
}

void TfSolutions::cobSoluteKindChange()
{
    static const char *const captions[] = { "Molarity", "Mol quantity", "Mass (weight)" };
    static const char *const keys[] = { "molarity", "molqty", "mass" };
    const int position = ui->cobSoluteKind->currentIndex();
    if (position >= 0 && position <= 2) {
        ui->laSoluteQty->setText(QString::fromLatin1(captions[position]));
        FillQuantityUnits(keys[position]);
        ui->edVolPercent->setEnabled(false);
    } else {
        ui->laSoluteQty->setText(QStringLiteral("Volume"));
        FillQuantityUnits("volume");
        ui->edVolPercent->setEnabled(true);
    }
}

void TfSolutions::FillQuantityUnits(const std::string &key)
{
    ui->cobUSoluteQty->clear();
    if (key == "molarity") {
        ui->cobUSoluteQty->hide();
        ui->laUSoluteQty->show();
        return;
    }
    ui->cobUSoluteQty->show();
    ui->laUSoluteQty->hide();
    if (key == "molqty") {
        ui->cobUSoluteQty->addItems({ QStringLiteral("mmol"), QStringLiteral("mol") });
        ui->cobUSoluteQty->setCurrentIndex(1);
    } else if (key == "mass") {
        ui->cobUSoluteQty->addItems({ QStringLiteral("mg"), QStringLiteral("g"), QStringLiteral("kg") });
        ui->cobUSoluteQty->setCurrentIndex(1);
    } else {
        ui->cobUSoluteQty->addItems(
            { QStringLiteral("ml"), QStringLiteral("cl"), QStringLiteral("dl"), QStringLiteral("L") });
        ui->cobUSoluteQty->setCurrentIndex(0);
    }
}

void TfSolutions::edSoluteFormulaEditingDone()
{
    const QString subscripted = qt(DigitsToSubscripts(text(ui->edSoluteFormula)));
    if (subscripted != ui->edSoluteFormula->text())
        ui->edSoluteFormula->setText(subscripted);
}

void TfSolutions::btConcentrationClick()
{
    TConcentrationInput input;
    input.SoluteFormula = text(ui->edSoluteFormula);
    input.SoluteTypeIndex = ui->cobSoluteType->currentIndex();
    input.SoluteTypeText = ui->cobSoluteType->currentText().toStdString();
    input.SoluteKindIndex = ui->cobSoluteKind->currentIndex();
    input.SoluteKindText = ui->cobSoluteKind->currentText().toStdString();
    input.SoluteDensity = text(ui->edSoluteDensity);
    input.SoluteQty = text(ui->edSoluteQty);
    input.SoluteUnitIndex = ui->cobUSoluteQty->currentIndex();
    input.SolventListText = ui->cobSolventName->currentText().toStdString();
    input.SolventName = text(ui->edSolventName);
    input.SolventDensity = text(ui->edSolventDensity);
    input.SolventVolume = text(ui->edSolventVolume);
    input.ConcentrationUnitIndex = ui->cobUConcentration->currentIndex();

    const TConcentrationSettings settings { m_settings.AtomDecimals, m_settings.DensityDecimals,
        m_settings.ResultDecimals, m_settings.MassVolumeUnit, m_settings.UseFormulas };
    const TConcentrationOutput output = ComputeConcentration(input, settings, Elements, regionalNumbers(), m_values);
    for (const TWindowChange &change : output.Changes)
        std::visit([this](const auto &step) { play(step); }, change);
}

void TfSolutions::play(const TShowResult &step)
{
    m_resultFields[std::size_t(step.Field)]->setText(qt(step.Text));
}
void TfSolutions::play(const TShowUnit &step)
{
    m_unitLabels[std::size_t(step.Label)]->setText(qt(step.Text));
}
void TfSolutions::play(const TEnableNormality &step)
{
    ui->edNormality->setEnabled(step.Enabled);
}
void TfSolutions::play(const TShowMessage &step)
{
    m_messages.showMessage(step.Caption, step.Text, step.Icon);
}
void TfSolutions::play(const TFocusInput &step)
{
    m_inputFields[std::size_t(step.Field)]->setFocus();
}

void TfSolutions::mFileExitClick()
{
    close();
}

void TfSolutions::setAtomDecimals(QAction *chosen, std::int32_t decimals)
{
    checkOnly(
        chosen, { ui->mOptionsAtoms0, ui->mOptionsAtoms2, ui->mOptionsAtoms3, ui->mOptionsAtoms4, ui->mOptionsAtoms5 });
    m_settings.AtomDecimals = decimals;
}

void TfSolutions::mOptionsAtoms0Click()
{
    setAtomDecimals(ui->mOptionsAtoms0, 0);
}
void TfSolutions::mOptionsAtoms2Click()
{
    setAtomDecimals(ui->mOptionsAtoms2, 2);
}
void TfSolutions::mOptionsAtoms3Click()
{
    setAtomDecimals(ui->mOptionsAtoms3, 3);
}
void TfSolutions::mOptionsAtoms4Click()
{
    setAtomDecimals(ui->mOptionsAtoms4, 4);
}
void TfSolutions::mOptionsAtoms5Click()
{
    setAtomDecimals(ui->mOptionsAtoms5, 5);
}

void TfSolutions::setDensityDecimals(QAction *chosen, std::int32_t decimals)
{
    checkOnly(chosen, { ui->mOptionsDensity2, ui->mOptionsDensity3, ui->mOptionsDensity4 });
    m_settings.DensityDecimals = decimals;
    if (ui->cobSolventName->currentIndex() == 0)
        return; // the custom solvent keeps the density typed for it
    showSolventDensity(SolventDensityOf(
        Solvents, ui->cobSolventName->currentText().toStdString(), ui->mOptionsDensityH2O->isChecked()));
}

void TfSolutions::mOptionsDensity2Click()
{
    setDensityDecimals(ui->mOptionsDensity2, 2);
}
void TfSolutions::mOptionsDensity3Click()
{
    setDensityDecimals(ui->mOptionsDensity3, 3);
}
void TfSolutions::mOptionsDensity4Click()
{
    setDensityDecimals(ui->mOptionsDensity4, 4);
}

void TfSolutions::mOptionsDensityH2OClick()
{
    ui->mOptionsDensityH2O->setChecked(!ui->mOptionsDensityH2O->isChecked());
    m_settings.WaterDensity = SolventDensityOf(Solvents, "water", ui->mOptionsDensityH2O->isChecked());
    if (IsWater(ui->cobSolventName->currentText().toStdString()))
        showSolventDensity(m_settings.WaterDensity);
}

void TfSolutions::setResultDecimals(QAction *chosen, std::int32_t decimals)
{
    checkOnly(chosen, { ui->mOptionsConc2, ui->mOptionsConc3 });
    m_settings.ResultDecimals = decimals;
}

void TfSolutions::mOptionsConc2Click()
{
    setResultDecimals(ui->mOptionsConc2, 2);
}
void TfSolutions::mOptionsConc3Click()
{
    setResultDecimals(ui->mOptionsConc3, 3);
}

void TfSolutions::mOptionsConcMVmgClick()
{
    const bool nowChecked = !ui->mOptionsConcMVmg->isChecked();
    ui->mOptionsConcMVmg->setChecked(nowChecked);
    m_settings.MassVolumeUnit = nowChecked ? "mg/dl" : "g/dl";
}

void TfSolutions::mEditCopyResultsClick() { }

void TfSolutions::mToolsWorkingClick() { }

void TfSolutions::mToolsDilutionClick() { }

void TfSolutions::mHelpHelpClick()
{
    if (!m_help)
        m_help = std::make_unique<TfHelp>();
    if (m_help->isVisible()) {
        m_help->close();
        return;
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void TfSolutions::mHelpAboutClick()
{
    m_messages.showMessage("About \"Titrella\"",
        "Chemistry: Solution concentrations.\n\nVersion " TITRELLA_VERSION
        ", written by the Titrella developers in 2026.",
        MessageIcon::Information);
}
