// "Variable - Stratified Appraisal" results: one page per stratum and an overall page, each
// for one value kind, from the results arrays the run left.
#pragma once

#include "appraisal/variable/forms/variable_results_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/result_navigation.h"

#include <memory>

namespace tolvane::appraisal::variable::forms {

class frmOutVarStrat : public PagedResultsForm, public ConfidenceLimitMembers {
    Q_OBJECT

public:
    frmOutVarStrat();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    QLabel* Label1;
    QLineEdit* txtdate;
    QLineEdit* txttime;
    QLineEdit* txtauditname;
    QLineEdit* txtFileName;
    QLabel* lbltitle;
    QLineEdit* txtuniv;
    QLineEdit* txtsample;
    QLabel* lblMean;
    QLineEdit* txtMean;
    QLabel* lblStdDev;
    QLineEdit* txtStdDev;
    QLabel* Label10;
    QLineEdit* txtstderror;
    QLabel* Label16;
    QLineEdit* txtstderrortot;
    QLabel* lblskew;
    QLineEdit* txtskew;
    QLabel* lblkurt;
    QLineEdit* txtkurt;
    QLineEdit* txtestimate;
    QLabel* lblt80;
    QLineEdit* txtt80;
    QLineEdit* txtt90;
    QLineEdit* txtt95;
    QGroupBox* Frame1;
    QPushButton* Command4;
    QPushButton* Command2;

public slots:
    void Command2_Click();
    void Command4_Click();

private:
    // How a fill writes the few boxes that differ between activation, a move and the cycle.
    enum class Fill { Activation, Move, KindCycle };
    void fillStratum(long h, Fill fill);
    void fillOverall(Fill fill);
    void setStatisticsVisible(bool visible);
    void setTitle(long g, Fill fill);
    void resetForMainMenu();

    long shownStratum_ = 1;
};

} // namespace tolvane::appraisal::variable::forms
