// "Variable - Unrestricted (SRS)" results: the figures of the last unrestricted run, one value
// kind at a time, in read-only boxes.
#pragma once

#include "appraisal/variable/forms/variable_results_controls.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::appraisal::variable::forms {

class frmOutVarSRS : public ui::TolvaneForm, public ConfidenceLimitMembers {
    Q_OBJECT

public:
    frmOutVarSRS();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    // The value kind the per-kind boxes show: 1 examined, 2 audited, 3 difference.
    int ShownValueKind = 1;

    QLineEdit *txtdate, *txttime, *txtauditname, *txtFileName, *txtuniv, *txtsample;
    QLineEdit *txtMean, *txtStdDev, *txtstderror, *txtskew, *txtkurt, *txtstderrortot, *txtestimate;
    QLineEdit *txtt80, *txtt90, *txtt95;
    QLabel *lbltitle, *lblmore;
    QPushButton *cmdmore, *cmdHELP, *Command1, *Command4, *Command2;
    ui::CommonDialog* CommonDialog1 = nullptr;

public slots:
    void cmdmore_Click();
    void Command2_Click();
    void Command4_Click();
    void Command1_Click();
    void cmdHELP_Click();

private:
    void fillKindBoxes();
    void setTitleForKind();
    void mainMenuReset();
};

} // namespace tolvane::appraisal::variable::forms
