// "RHC P.U. File Summary": the modal look at the primary units as the RHC two-stage appraisal
// has just read them, one unit at a time or their totals.  OK goes on with the appraisal; EXIT
// ends the program.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

#include <memory>

namespace tolvane::ui {
class ResultNavigation;
}

namespace tolvane::appraisal::variable::forms {

class frmInputPURHCOK : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmInputPURHCOK();
    ~frmInputPURHCOK() override;

    void Form_Load() override;
    void Form_Activate() override;

    QLabel* Label4;
    QLineEdit* txtPUid;
    QLabel* Label3;
    QLineEdit* txtsecuniv;
    QLabel* Label2;
    QLineEdit* txtpusize;
    QLabel* lblaud;
    QLineEdit* txtgrpsize;
    QLabel* lbldiff;
    QLineEdit* txtgrpnum;
    QPushButton* cmdprevious;
    QPushButton* cmdnext;
    QPushButton* cmdoverall;
    QPushButton* Command2;
    QLabel* Label5;
    QPushButton* Command1;

public slots:
    void cmdnext_Click();
    void cmdprevious_Click();
    void cmdoverall_Click();
    void Command1_Click();
    void Command2_Click();

private:
    void showUnit(long unit);
    std::unique_ptr<ui::ResultNavigation> navigation_;
};

} // namespace tolvane::appraisal::variable::forms
