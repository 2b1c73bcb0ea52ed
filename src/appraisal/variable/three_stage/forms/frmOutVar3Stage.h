// "Variable - Three-Stage Appraisal": the read-only results of the three-stage appraisal, one
// view at a time - a sampled secondary unit, a primary unit combined, or the whole universe -
// for one value kind, with the counts of the three stages.
#pragma once

#include "appraisal/variable/forms/variable_results_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/result_navigation.h"

#include <QString>

#include <memory>

namespace tolvane::appraisal::variable::forms {

class frmOutVar3Stage : public ui::TolvaneForm, public ConfidenceBoxMembers {
    Q_OBJECT

public:
    frmOutVar3Stage();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    // The view state: value kind, stage of the stage panel, secondary unit (0 in the overall
    // view), primary unit (0 in the overall view) and "COMBINED"/"OVERALL"/"" for the view.
    int ShownKind = 1;
    int ShownStage = 1;
    long ShownSU = 1;
    long ShownPU = 1;
    QString ShownView;

    QLineEdit* txtdate;
    QLineEdit* txttime;
    QLabel* Label1;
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
    QLabel* lblStdDev;
    QLineEdit* txtStdDev;
    QLabel* Label5;
    QLineEdit* txtstderror;
    QLabel* Label15;
    QLineEdit* txtestimate;
    QLabel* lblMean;
    QLabel* lblstage;
    QLineEdit* txtstageuniv;
    QLineEdit* txtstagesamp;
    QPushButton* Command4;
    QLabel* label12;
    QLabel* Label6;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label17;
    QLabel* Label25;
    QLabel* Label26;
    QLabel* Label27;
    QLabel* lblz80;
    QLabel* Label10;
    QLabel* Label11;
    QPushButton* cmdnextpu;
    QPushButton* cmdoverall;
    QPushButton* cmdpreviouspu;
    QPushButton* Command5;
    QPushButton* Command8;
    QPushButton* Command6;
    QLabel* lblmore;
    QPushButton* cmdmore;
    QPushButton* cmdHELP;
    QPushButton* Command1;
    QPushButton* Command7;
    QPushButton* Command2;

public slots:
    void Command4_Click();
    void cmdnextpu_Click();
    void cmdpreviouspu_Click();
    void Command8_Click();
    void cmdoverall_Click();
    void Command5_Click();
    void Command6_Click();
    void cmdmore_Click();
    void Command7_Click();
    void Command2_Click();
    void Command1_Click();
    void cmdHELP_Click();

private:
    void applyLayout(bool tall);
    void showStage();
    void setTitle(bool overall);
    void setConfidenceVisible(bool visible);
    void setUnitFiguresVisible(bool visible, bool withStdDev);
    // How a unit view is drawn: by the buttons that choose it, or again by "Additional Summary
    // Info", which also empties the hidden 80 percent boxes.  The figures are the same either way.
    enum class Drawing { First, Redraw };
    void drawUnit(Drawing how = Drawing::First); // the unit view of ShownSU within ShownPU
    void drawCombined();                         // the combined view of ShownPU
    void drawOverall();                          // the overall view
    void resetForMainMenu();

    std::unique_ptr<ui::ValueKindCycle> kindCycle_;
};

} // namespace tolvane::appraisal::variable::forms
