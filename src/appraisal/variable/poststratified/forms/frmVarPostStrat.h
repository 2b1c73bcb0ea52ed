// "Variable - Poststratified Appraisal": the computing form of the poststratified variable
// appraisal.
#pragma once

#include "appraisal/variable/forms/data_format_caller.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "state/codes.h"

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane::reports::forms {
class OutputDeviceChoice;
}

namespace tolvane::appraisal::variable::forms {

class frmVarPostStrat : public ui::TolvaneForm, public DataFormatCaller {
    Q_OBJECT

public:
    frmVarPostStrat();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    // What the File Information form asks of this form beyond DataFormatCaller.
    void showContinueStep() override;

    // The reset of "Main Menu" here and on the results form: boxes emptied, the first format
    // and "Screen Only" chosen, the steps after "Specify Input File" hidden.
    void resetForMainMenu();

    QLineEdit* txtauditname;
    QLineEdit* txtstrata;
    QPushButton* Command1;
    QGroupBox* fraoutform;
    QRadioButton* optcomplete;
    QRadioButton* optsummary;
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
    ui::CommonDialog* CommonDialog1;
    ui::CommonDialog* CommonDialog2;

public slots:
    void Command1_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void cmdHELP_Click();

private:
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::appraisal::variable::forms
