// "Stratified Variable Sample Size Determination": the number of strata, a known total (with
// its size) or an unknown one (with the precisions), the confidence levels and the report's
// destination.  OK checks the inputs, asks for the strata in the strata dialog, computes,
// writes the report and shows the results form of its mode.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "reports/forms/output_device_choice.h"
#include "samplesize/stratified_run.h"

#include <array>

namespace tolvane::samplesize::forms {

class frmVarSampleSizeStrat : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmVarSampleSizeStrat();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the close box does nothing

    // The reset that the results forms' "Main Menu" and close box apply (the known-total form
    // also empties the total).
    void resetFromResults(bool emptyTotal);

    // The run's inputs as the boxes hold them now.
    StratifiedRunRequest runRequest() const;

    QLabel* Label3 = nullptr;
    QLineEdit* txtstrata = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optKnown = nullptr;
    QRadioButton* optUnknown = nullptr;
    QLabel* lblSampleSize = nullptr;
    QLineEdit* txtSampleSize = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* chk80 = nullptr;
    QCheckBox* chk90 = nullptr;
    QCheckBox* chk95 = nullptr;
    QCheckBox* chk99 = nullptr;
    QCheckBox* chkAll1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QCheckBox* chk1 = nullptr;
    QCheckBox* chk2 = nullptr;
    QCheckBox* chk5 = nullptr;
    QCheckBox* chk10 = nullptr;
    QCheckBox* chk15 = nullptr;
    QCheckBox* chkOther = nullptr;
    QCheckBox* chkAll2 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* optOutDisk = nullptr;
    QRadioButton* optOutPrinter = nullptr;
    QRadioButton* optOutAll = nullptr;
    QRadioButton* optOutScreen = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* lblOK = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr; // Save dialog of the text report
    ui::CommonDialog* CommonDialog2 = nullptr; // printer dialog

    // The level boxes 80, 90, 95, 99 percent and the precision boxes 1 ... 15 percent, "Other".
    std::array<QCheckBox*, 4> levelBoxes() const { return {chk80, chk90, chk95, chk99}; }
    std::array<QCheckBox*, 6> precisionBoxes() const {
        return {chk1, chk2, chk5, chk10, chk15, chkOther};
    }

public slots:
    void optKnown_Click();
    void optUnknown_Click();
    void txtSampleSize_LostFocus();
    void Command6_Click();
    void cmdHELP_Click();
    void cmdExit_Click();
    void cmdOK_Click();

private:
    void showOk(bool shown);
    void clearLevelsAndPrecisions();

    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::samplesize::forms
