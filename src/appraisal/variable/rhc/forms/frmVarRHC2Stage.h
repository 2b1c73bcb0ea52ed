// "Variable - RHC Two-Stage": the computing form of the RHC two-stage variable appraisal.  The
// user names the audit, the number of primary units in the sample and, on the RHC File
// Information form, the data and the primary units; CONTINUE runs the appraisal.
#pragma once

#include "appraisal/variable/forms/data_format_caller.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "state/codes.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane::reports::forms {
class OutputDeviceChoice;
}

namespace tolvane::appraisal::variable::forms {

class frmVarRHC2Stage : public ui::TolvaneForm, public DataFormatCaller {
    Q_OBJECT

public:
    frmVarRHC2Stage();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

    // What the File Information form asks of this form beyond the data format: the output
    // choice and CONTINUE.
    void showContinueStep() override;

    // What "Main Menu" of this form and of the results form reset: the boxes emptied, the first
    // options chosen, "Specify Input Information" and the data formats shown, the output and
    // CONTINUE hidden.
    void resetForMainMenu();
    // "Previous Screen" of the results form: "Specify Input Information" hidden.
    void hideSpecifyStep();

    QLabel* Label1;
    QLineEdit* txtauditname;
    QLabel* Label3;
    QLineEdit* txtprimsamp;
    QLabel* Label2;
    QPushButton* cmdspecify;
    QGroupBox* Frame1;
    QRadioButton* optScreen;
    QRadioButton* optPrinter;
    QRadioButton* optDisk;
    QRadioButton* optAll;
    QLabel* Label4;
    QPushButton* Command7;
    QPushButton* Command6;
    QPushButton* Command5;
    QPushButton* cmdHELP;
    QPushButton* cmdread;
    ui::CommonDialog* CommonDialog1;
    ui::CommonDialog* CommonDialog2;

public slots:
    void cmdspecify_Click();
    void Command7_Click();
    void Command6_Click();
    void Command5_Click();
    void cmdHELP_Click();
    void txtprimsamp_Change();

private:
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::appraisal::variable::forms
