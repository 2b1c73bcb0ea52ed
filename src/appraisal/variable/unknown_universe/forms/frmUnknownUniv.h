// "Variable Appraisal with Unknown Universe Size": the computing form of the appraisal that
// estimates the universe size from a first sample and the total from a second one.  It holds
// the audit name and the output choice; the figures are typed on frmInputUnknownUniv.
#pragma once

#include "platform/ui/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane::ui {
class CommonDialog;
}
namespace tolvane::reports::forms {
class OutputDeviceChoice;
}

namespace tolvane::appraisal::variable::forms {

class frmUnknownUniv : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmUnknownUniv();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // refused, without a question

    // "Main Menu" of the results form: "Screen Only", the audit name and the figures emptied.
    void resetForMainMenu();

    QLineEdit* txtauditname;
    QPushButton* Command1; // "Specify Input Information"
    QPushButton* cmdHELP;
    QPushButton* Command3; // "Main Menu"
    QPushButton* Command2; // "EXIT"
    QGroupBox* Frame1;
    QRadioButton* optDisk;
    QRadioButton* optPrinter;
    QRadioButton* optAll;
    QRadioButton* optScreen;
    QLabel* Label6;
    QPushButton* Command4; // "CONTINUE"
    ui::CommonDialog* CommonDialog1;
    ui::CommonDialog* CommonDialog2;

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void cmdHELP_Click();

private:
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::appraisal::variable::forms
