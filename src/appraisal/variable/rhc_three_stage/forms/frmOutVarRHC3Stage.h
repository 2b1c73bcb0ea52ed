// "Variable - RHC Three-Stage Appraisal": the read-only results form of the RHC three-stage
// variable appraisal.  One page at a time for one value kind: a secondary unit beside its
// primary unit's variance components, a primary unit as a whole ("Combined"), or the whole
// sample with its confidence limits ("Overall").  The page on view is one position that every
// button sets; the texts come from the pages core.
#pragma once

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_pages.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::appraisal::variable::forms {

class frmOutVarRHC3Stage : public ui::TolvaneForm, public ConfidenceBoxMembers {
    Q_OBJECT

public:
    frmOutVarRHC3Stage();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    // The page on view.
    const RHCResultsPosition& position() const { return position_; }

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* txtdate;
    QLabel* Label3;
    QLineEdit* txttime;
    QLabel* Label4;
    QLineEdit* txtFileName;
    QLabel* lblpuid;
    QLineEdit* txtPUid;
    QLabel* lblsuid;
    QLineEdit* txtSUid;
    QLabel* lbluniverse;
    QLineEdit* txtuniv;
    QLabel* lblsample;
    QLineEdit* txtsample;
    QLabel* lblnonzero;
    QLineEdit* txtNonzero;
    QLabel* lblmmean;
    QLineEdit* txtMean;
    QLabel* lbltitle;
    QLabel* lblstderror;
    QLineEdit* txtstderror;
    QLabel* Label15;
    QLineEdit* txtestimate;
    QLabel* lblpu;
    QLabel* lblwithin;
    QLineEdit* txtwithin;
    QLabel* lblbetween;
    QLineEdit* txtbetween;
    QLabel* lbltotal;
    QLineEdit* txtTotal;
    QLabel* label12;
    QLabel* Label5;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label17;
    QLabel* Label25;
    QLabel* Label10;
    QPushButton* cmdnextpu;
    QPushButton* cmdoverall;
    QPushButton* cmdpreviouspu;
    QLabel* lblmore;
    QPushButton* cmdmore;
    QLabel* Label11;
    QPushButton* Command5;
    QPushButton* Command8;
    QPushButton* Command6;
    QPushButton* cmdHELP;
    QPushButton* Command1;
    QPushButton* Command4;
    QPushButton* Command2;

public slots:
    void cmdnextpu_Click();
    void cmdpreviouspu_Click();
    void Command5_Click();
    void Command6_Click();
    void Command8_Click();
    void cmdoverall_Click();
    void cmdmore_Click();
    void Command4_Click();
    void Command2_Click();
    void Command1_Click();
    void cmdHELP_Click();

private:
    // Shows the page `to` (the position becomes it) or, without one, leaves the page as it is.
    void go(const std::optional<RHCResultsPosition>& to, RHCArrival how);
    void show(const RHCResultsPosition& at, RHCArrival how);
    void applyLayout(bool overall);

    RHCResultsPosition position_;
};

} // namespace tolvane::appraisal::variable::forms
