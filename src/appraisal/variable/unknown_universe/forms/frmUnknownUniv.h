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

    QLineEdit* txtauditname = nullptr;
    QPushButton* Command1 = nullptr; // "Specify Input Information"
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command3 = nullptr; // "Main Menu"
    QPushButton* Command2 = nullptr; // "EXIT"
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optScreen = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Command4 = nullptr; // "CONTINUE"
    ui::CommonDialog* CommonDialog1 = nullptr;
    ui::CommonDialog* CommonDialog2 = nullptr;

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
