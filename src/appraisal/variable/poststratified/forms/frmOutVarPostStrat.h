// "Variable - Poststratified Appraisal" results: one page per stratum and an overall page, each
// for one value kind, from the results arrays the run left.  Standard errors are those of the
// totals and are shown as stored.
#pragma once

#include "appraisal/variable/forms/variable_results_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/result_navigation.h"

#include <memory>

namespace tolvane::appraisal::variable::forms {

class frmOutVarPostStrat : public PagedResultsForm, public ConfidenceLimitMembers {
    Q_OBJECT

public:
    frmOutVarPostStrat();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    QLineEdit* txtdate;
    QLineEdit* txttime;
    QLineEdit* txtauditname;
    QLineEdit* txtFileName;
    QLabel* lbltitle;
    QLineEdit* txtuniv;
    QLineEdit* txtsample;
    QLabel* lblstderror;
    QLineEdit* txtstderror;
    QLabel* lblMean;
    QLineEdit* txtMean;
    QLabel* lblStdDev;
    QLineEdit* txtStdDev;
    QLineEdit* txtestimate;
    QLineEdit* txtt80;
    QLineEdit* txtt90;
    QLineEdit* txtt95;
    QLabel* Label10;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command2;

public slots:
    void cmdnextstratum_Click() override;
    void cmdpreviousstratum_Click() override;
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();

private:
    // Which title row a fill takes: the activation's, a move's, or the kind cycle's.
    enum class Fill { Activation, Move, KindCycle };
    void fillPage(Fill fill);
    void fillValues();
    void fillFileName();
    void setTitle(Fill fill);
    void mainMenuReset();

    long shownStratum_ = 1;
};

} // namespace tolvane::appraisal::variable::forms
