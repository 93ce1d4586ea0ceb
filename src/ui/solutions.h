#pragma once

#include "calc/press.h"
#include "chemdata/tables.h"
#include "errorreport.h"
#include "messagebox.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class TfSolutions;
}
class QAction;
class QLabel;
class QLineEdit;
class TfDilution;
class TfHelp;
class TfWorking;

// The settings of one run, chosen in the Options menu. All zero until the
// start-up sets the defaults, so a failed start leaves them so.
struct TSettings {
    std::int32_t AtomDecimals = 0;
    std::int32_t DensityDecimals = 0;
    std::int32_t ResultDecimals = 0;
    double WaterDensity = 0.0;
    std::string MassVolumeUnit;
    std::int32_t SolventListKind = 0;
    bool UseFormulas = false;
};

// The main window: solute and solvent inputs, the results, and the menus.
// Reactions read the controls, call the core and write the controls back.
class TfSolutions : public QMainWindow {
    Q_OBJECT

public:
    // Messages and the error report go to modal boxes unless others are given.
    explicit TfSolutions(MessageReporter *messages = nullptr, ErrorReport *errors = nullptr, QWidget *parent = nullptr);
    ~TfSolutions() override;

    // The help window, built by the first Help > Help; nullptr until then.
    TfHelp *helpWindow() const { return m_help.get(); }

    const TElements &elements() const { return Elements; }
    const TSolvents &solvents() const { return Solvents; }
    const TSettings &settings() const { return m_settings; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FillSolventList(
        const TSolvents &solvents, double density, std::int32_t listLength, std::int32_t decimals, bool formulasShown);
    void FillQuantityUnits(const TQuantityKindRow &kind);

    void edSoluteFormulaEditingDone();
    void edSolventNameEditingDone();
    void cobUConcentrationChange();
    void cobSoluteKindChange();
    void cobSolventNameChange();
    void btConcentrationClick();
    void mFileExitClick();
    void mOptionsSolventsShortClick();
    void mOptionsSolventsLongClick();
    void mOptionsSolventsFormulasClick();
    void mOptionsAtoms0Click();
    void mOptionsAtoms2Click();
    void mOptionsAtoms3Click();
    void mOptionsAtoms4Click();
    void mOptionsAtoms5Click();
    void mOptionsDensity2Click();
    void mOptionsDensity3Click();
    void mOptionsDensity4Click();
    void mOptionsDensityH2OClick();
    void mOptionsConc2Click();
    void mOptionsConc3Click();
    void mOptionsConcMVmgClick();
    void mEditCopyResultsClick();
    void mToolsWorkingClick();
    void mToolsDilutionClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

    // Runs the Compute and keeps the press for the working.
    TConcentrationOutput computeKept(const TConcentrationInput &input, const TConcentrationSettings &settings);
    void refreshWorking();

    // The steps of a Compute, played on the window in their order.
    void play(const TShowResult &step);
    void play(const TShowUnit &step);
    void play(const TEnableNormality &step);
    void play(const TShowMessage &step);
    void play(const TFocusInput &step);

    void setAtomDecimals(QAction *chosen, std::int32_t decimals);
    void setDensityDecimals(QAction *chosen, std::int32_t decimals);
    void setResultDecimals(QAction *chosen, std::int32_t decimals);
    void setListedSolventState(bool listed);
    TConcentrationInput readInputs() const;
    TConcentrationSettings computeSettings() const;
    void noteInputChange();
    void setOutOfDate(std::size_t field, bool outOfDate);
    void fitResults();
    int gridColumn(QWidget *widget) const;
    QWidget *besideInGrid(QWidget *widget) const;
    void showSolventDensity(double density);
    void react(void (TfSolutions::*reaction)());
    void connectItem(QAction *item, void (TfSolutions::*reaction)());
    void styleFields();
    void labelFields();
    void describeUnits();
    void nameSolventFields();

    std::unique_ptr<Ui::TfSolutions> ui;
    QtMessageReporter m_boxes;
    QtErrorReport m_errorBoxes;
    MessageReporter &m_messages;
    ErrorReport &m_errors;
    std::unique_ptr<TfHelp> m_help;
    TfDilution *m_dilution = nullptr; // built on first use, owned as a child
    std::unique_ptr<TfWorking> m_working;

    TElements Elements;
    TSolvents Solvents;
    TSettings m_settings;
    TPressRecord m_presses;
    std::array<bool, 15> m_outOfDate {};
    std::array<QString, 15> m_definitions; // the results' tooltips

    std::array<QLineEdit *, 15> m_resultFields {};
    std::vector<QLineEdit *> m_numberFields;
    std::array<QLabel *, 4> m_unitLabels {};
    std::array<QLineEdit *, 5> m_inputFields {};
};
