// "RHC Data File Summary": the modal check screen of the RHC two-stage appraisal, one primary
// unit at a time or the totals, with the sample size, the sums of the values read and the count
// of nonzero values.  OK goes on with the appraisal; EXIT ends the program.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

#include <memory>

namespace tolvane::ui {
class ResultNavigation;
}

namespace tolvane::appraisal::variable::forms {

class frmInputRHCOK : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmInputRHCOK();
    ~frmInputRHCOK() override;

    void Form_Activate() override;

    QLabel* Label4;
    QLineEdit* txtnumber;
    QLabel* Label1;
    QLineEdit* txtsize;
    QLabel* lblexam;
    QLineEdit* txtexam;
    QLabel* lblaud;
    QLineEdit* txtaud;
    QLabel* lbldiff;
    QLineEdit* txtdiff;
    QLabel* Label3;
    QLineEdit* txtNonzero;
    QLabel* Label5;
    QPushButton* cmdnext;
    QPushButton* cmdprevious;
    QPushButton* cmdoverall;
    QPushButton* Command1;
    QPushButton* Command2;

public slots:
    void cmdnext_Click();
    void cmdprevious_Click();
    void cmdoverall_Click();
    void Command1_Click();
    void Command2_Click();

private:
    void showRow(long row);
    std::unique_ptr<ui::ResultNavigation> navigation_;
};

} // namespace tolvane::appraisal::variable::forms
