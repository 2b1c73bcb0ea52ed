// "Variable - RHC Two-Stage Appraisal": the read-only results form of the RHC two-stage
// variable appraisal, one page at a time (a sampled primary unit, or the overall page) and one
// value kind at a time.
#pragma once

#include "appraisal/variable/forms/variable_results_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

#include <memory>

namespace tolvane::ui {
class ResultNavigation;
class ValueKindCycle;
} // namespace tolvane::ui

namespace tolvane::appraisal::variable::forms {

class frmOutVarRHC2Stage : public PagedResultsForm, public ConfidenceBoxMembers {
    Q_OBJECT

public:
    frmOutVarRHC2Stage();
    ~frmOutVarRHC2Stage() override;

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    QLabel* Label1;
    QLineEdit* txtdate;
    QLineEdit* txttime;
    QLineEdit* txtauditname;
    QLineEdit* txtFileName;
    QLabel* lbloverall;
    QLabel* lblpuid;
    QLineEdit* txtPUid;
    QLabel* lbluniverse;
    QLineEdit* txtsecuniv;
    QLabel* lblsample;
    QLineEdit* txtsample;
    QLabel* lbltitle;
    QLabel* lblvar;
    QLineEdit* txtvar;
    QLabel* lblstderror;
    QLineEdit* txtstderror;
    QLabel* lblnonzero;
    QLineEdit* txtNonzero;
    QLabel* lblMean;
    QLineEdit* txtMean;
    QLabel* Label15;
    QLineEdit* txtestimate;
    QLabel* label12;
    QLabel* Label6;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label25;
    QPushButton* Command4;
    QPushButton* Command2;

public slots:
    void Command4_Click();
    void Command2_Click();

private:
    void placeBottomButtons(double top);
    void compactLayout();
    void overallLayout();
    void setConfidenceVisible(bool visible);
    void unitCaptions();
    void overallCaptions();
    void refreshHeading();
    void setTitle();
    void fillUnit();
    void fillOverall();
    void resetComputingForm();
};

} // namespace tolvane::appraisal::variable::forms
