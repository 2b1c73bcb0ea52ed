// The single-stage random numbers form: the audit name, the range, the two quantities, the
// seed and the output channels; CONTINUE runs the draw, "File Name(s)" chooses the output files
// and "Check File Names" lists them.
#pragma once

#include "platform/ui/form.h"
#include "randomnumbers/single_stage_run.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane::ui {
class CommonDialog;
}

namespace tolvane::randomnumbers::forms {

class frmSingleStage : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmSingleStage();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the close box never closes the form

    // What the form holds, as the run reads it.
    SingleStageInputs gatherInputs() const;

    // The seed of the last run: the typed seed or the clock reading.
    double SeedValue = 0.0;

public slots:
    void chkFile_Click(); // the four file boxes: show or hide "File Name(s)"
    void chkPrinter_Click();
    void optyes_Click();
    void optno_Click();
    void txtlow_LostFocus();
    void txtspares_LostFocus();
    void txthigh_LostFocus();
    void txtseqorder_LostFocus();
    void txtspares_Change();
    void Frame2_DragDrop();
    void cmdcontinue_Click();
    void cmdFileNames_Click();
    void Command3_Click(); // "Check File Names"
    void Command2_Click(); // "Main Menu"
    void Command1_Click(); // "EXIT"
    void cmdHELP_Click();

private:
    bool anyFileBoxChecked() const;
    void showFileNameButton(bool shown);
    void applyRefusal(const FormRefusal& refusal);
    static QString separated(const QString& box);

    QLineEdit* txtauditname = nullptr;
    QLineEdit* txtseqorder = nullptr;
    QLineEdit* txtspares = nullptr;
    QLineEdit* txtlow = nullptr;
    QLineEdit* txthigh = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optyes = nullptr;
    QRadioButton* optno = nullptr;
    QLabel* lblseed = nullptr;
    QLineEdit* txtseed = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* chkDisk = nullptr;
    QCheckBox* chkPrinter = nullptr;
    QCheckBox* chkAccess = nullptr;
    QCheckBox* chkExcel = nullptr;
    QCheckBox* chkFlat = nullptr;
    QLabel* lblFileNames = nullptr;
    QPushButton* cmdFileNames = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* cmdcontinue = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;
    ui::CommonDialog* CommonDialog2 = nullptr;
    ui::CommonDialog* CommonDialog3 = nullptr;
    ui::CommonDialog* CommonDialog4 = nullptr;
    ui::CommonDialog* CommonDialog5 = nullptr;
};

} // namespace tolvane::randomnumbers::forms
