#pragma once

#include "calc/dilution.h"
#include "text/messages.h"

#include "toolwindow.h"

#include <array>
#include <memory>

namespace Ui {
class TfDilution;
}
class QComboBox;
class QLabel;
class QLineEdit;
struct TSettings;

// The dilution tool, C1·V1 = C2·V2: three of the four quantities typed, the
// fourth solved for, with the solvent to add and the dilution factor. Built by
// the main window on first use.
class TfDilution : public TToolWindow {
    Q_OBJECT

public:
    // Messages go to `messages`; results are shown with the result decimals of
    // `settings`, read at each Compute. Both must outlive the window.
    TfDilution(MessageReporter &messages, const TSettings &settings, QWidget *mainWindow);
    ~TfDilution() override;

    // Shows the window in front, non-modal. An empty stock molarity that is
    // typed, not solved for, takes `molarity`: the main window's molarity as
    // shown there.
    void open(const QString &molarity);

private:
    void cobDilutionSolveForChange();
    void cobUnitChange();
    void btDilutionComputeClick();
    void btDilutionCloseClick();

    void clearResults();
    void describeUnits();
    void styleFields();

    std::unique_ptr<Ui::TfDilution> ui;
    MessageReporter &m_messages;
    const TSettings &m_settings;
    DilutionField m_solved = DilutionField::StockVolume;
    bool m_openedBefore = false;

    std::array<QLineEdit *, 4> m_quantityFields {}; // in DilutionField order
};
