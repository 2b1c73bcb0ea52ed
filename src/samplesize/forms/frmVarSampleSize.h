// "Variable Sample Size Determination": where the probe sample lies (a text file, a workbook, a
// table, or typed estimates), the universe size, the precisions, the confidence levels and the
// report's destination; OK reads the probe sample, computes the grid of sample sizes, writes
// the report and shows the results form.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "reports/forms/output_device_choice.h"
#include "samplesize/forms/variable_grid_controls.h"
#include "samplesize/probe_sample_input.h"

#include <optional>

namespace tolvane::samplesize::forms {

class frmVarSampleSize : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmVarSampleSize();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the close box does nothing

    // The reset that the results form's "Main Menu" and close box apply to this form.
    void resetFromResults();

    const GridBoxes& boxes() const { return boxes_; }

    QRadioButton* optInDisk = nullptr;
    QRadioButton* optInExcel = nullptr;
    QRadioButton* optInAccess = nullptr;
    QRadioButton* optNoFile = nullptr;
    QLabel* lblprobe = nullptr;
    QPushButton* cmdOpen = nullptr;
    QLabel* lblUnivSize = nullptr;
    QLineEdit* txtUnivSize = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* optOutScreen = nullptr;
    QRadioButton* optOutDisk = nullptr;
    QRadioButton* optOutPrinter = nullptr;
    QRadioButton* optOutAll = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* cmdExit = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr; // Open dialog of the probe sample
    ui::CommonDialog* CommonDialog2 = nullptr; // Save dialog of the text report
    ui::CommonDialog* CommonDialog3 = nullptr; // printer dialog

public slots:
    void optNoFile_Click();
    void cmdOpen_Click();
    void txtUnivSize_LostFocus();
    void Command6_Click();
    void cmdHELP_Click();
    void cmdExit_Click();
    void cmdOK_Click();

public:
    // The typed mean and standard deviation, asked until valid; nothing when either is left
    // empty (the message that the program returns to the main menu has then been shown).
    std::optional<ProbeEstimates> typedEstimates();

private:
    void showSourceChoice();   // lblprobe and " OPEN FILE"
    void revealSizeControls(); // the universe size, the three frames and OK
    void unchooseSources();
    void returnToMainMenu(); // after an invalid probe value or an unanswered estimate
    // Unticks the grid, chooses "Screen Only" and the text file source, hides the size controls
    // and empties the universe size, as going back to the main menu leaves the form.
    void clearChoicesForMainMenu();

    GridBoxes boxes_;
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::samplesize::forms
