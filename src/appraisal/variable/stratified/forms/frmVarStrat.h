// "Variable - Stratified Appraisal": the computing form of the stratified variable appraisal.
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

class frmVarStrat : public ui::TolvaneForm, public DataFormatCaller {
    Q_OBJECT

public:
    frmVarStrat();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

    // What the File Information form asks of this form beyond DataFormatCaller.
    void showContinueStep() override;

    // "Main Menu" of this form and of the results form: the form as loaded, boxes emptied.
    void resetForMainMenu();
    // "Previous Screen" of the results form: "Screen Only" chosen again.
    void chooseScreenOnly();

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
    void txtstrata_LostFocus();

private:
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::appraisal::variable::forms
