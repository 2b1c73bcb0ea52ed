// "Variable - Two-Stage Appraisal": the read-only results of the two-stage appraisal, one page
// at a time - a sampled primary unit, or the overall page with the standard error of the total
// and its limits - for one value kind, from the results arrays the run left.
#pragma once

#include "appraisal/variable/forms/variable_results_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/result_navigation.h"

#include <memory>

namespace tolvane::appraisal::variable::forms {

class frmOutVar2Stage : public PagedResultsForm, public ConfidenceBoxMembers {
    Q_OBJECT

public:
    frmOutVar2Stage();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    QLabel* Label1;
    QLineEdit* txtdate;
    QLineEdit* txttime;
    QLineEdit* txtauditname;
    QLineEdit* txtFileName;
    QLabel* lbluniverse;
    QLineEdit* txtuniv;
    QLabel* lblsample;
    QLineEdit* txtsample;
    QLabel* lblnonzero;
    QLineEdit* txtNonzero;
    QLabel* lblMean;
    QLineEdit* txtMean;
    QLabel* lblStdDev;
    QLineEdit* txtStdDev;
    QLabel* lbltitle;
    QLabel* Label5;
    QLineEdit* txtstderror;
    QLabel* Label15;
    QLineEdit* txtestimate;
    QLabel* label12;
    QPushButton* Command4;
    QPushButton* Command2;

public slots:
    void Command2_Click();
    void Command4_Click();

private:
    // Which drawing a page gets: the activation's, a move's (Next, Previous, OVERALL), or the
    // kind cycle's ("Additional Summary Info").
    enum class Fill { Activation, Move, KindCycle };
    void drawUnit(Fill fill);
    void drawOverall(Fill fill);
    void setCaptions(bool overall, Fill fill);
    void setDateTimeAudit();
    void setTitle(bool overall, Fill fill);
    void setIntervalBlockVisible(bool visible);
    void placeCommands(int top);
    void mainMenuReset();
};

} // namespace tolvane::appraisal::variable::forms
