// "Variable - Unrestricted (SRS)" results of the ratio appraisal: the figures of the ratio run
// just made, one value kind at a time.  It shows only what a run handed it: before any run, and
// after a refused one, its figure boxes are empty.
#pragma once

#include "appraisal/variable/unrestricted/ratio_run.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

#include <optional>

namespace tolvane::appraisal::variable::forms {

class frmOutRatioSingle : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutRatioSingle();

    void Form_Load() override;
    void Form_Activate() override;

    // The run whose figures the form shows from now on; clearRun: none.
    void setRun(const RatioRun& run);
    void clearRun();

    // The value kind the per-kind boxes show: 1 examined, 2 audited, 3 difference.
    int ShownValueKind = 1;

    QLineEdit *txtdate, *txttime, *txtAuditName, *txtuniv, *txtsample;
    QLineEdit *txtmean, *txtstddev, *txtTotal, *txtNonzero, *txtBias, *txtestimate;
    QLineEdit *txtlwr90, *txtupr90, *txtlwr95, *txtupr95;
    QLineEdit *txt90amount, *txt95amount, *txt90percent, *txt95percent;
    QLabel *lbltitle, *lblmore;
    QPushButton *cmdmore, *Command1, *Command2, *Command3;

public slots:
    void cmdmore_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    void fill();
    void fillKindBoxes();
    void setTitleForKind();

    std::optional<RatioRun> run_;
};

} // namespace tolvane::appraisal::variable::forms
