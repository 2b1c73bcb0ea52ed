// "Variable - Stratified Cluster Appraisal" results: a page per stratum and the overall page
// with the standard error and the limits, filled from the program-wide state.
#pragma once

#include "appraisal/forms/results_button_row_form.h"
#include "appraisal/variable/forms/variable_results_controls.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/result_navigation.h"

#include <memory>
#include <vector>

namespace tolvane::appraisal::variable::forms {

// The confidence table's boxes are the members lower, upper, amount, percent and z.
class frmOutVarStrClus : public appraisal::forms::ButtonRowResultsForm, public ConfidenceBoxes {
    Q_OBJECT

public:
    frmOutVarStrClus();
    using ConfidenceBoxes::lower; // the boxes, not QWidget::lower

    void Form_Load() override;
    void Form_Activate() override;

    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* lbloverall = nullptr;
    QLabel* lblstratumID = nullptr;
    QLineEdit* txtstratumID = nullptr;
    QLineEdit* txtuniv = nullptr;
    QLineEdit* txtsample = nullptr;
    QLabel* lblstrtotal = nullptr;
    QLineEdit* txtstrtotal = nullptr;
    QLineEdit* txtunits = nullptr;
    QLineEdit* txtestimate = nullptr;
    QPushButton* cmdpreviousstratum = nullptr;
    QPushButton* cmdnextstratum = nullptr;
    QPushButton* cmdoverall = nullptr;
    QLabel* lblstderror = nullptr;
    QLineEdit* txtstderror = nullptr;
    QLabel* label12 = nullptr;
    QPushButton* Command1 = nullptr; // "EXIT"
    QPushButton* Command4 = nullptr; // "Previous Screen"

public slots:
    void cmdnextstratum_Click();
    void cmdpreviousstratum_Click();
    void cmdoverall_Click();
    void Command1_Click();
    void Command4_Click();

private:
    enum class Fill { Activation, PageButton };
    void stratumLayoutFirstPart();
    void stratumLayoutSecondPart();
    void fillStratum(long h, Fill fill);
    void fillOverall();
    void backToMainMenu(bool fromCloseBox) override;

    std::unique_ptr<ui::ResultNavigation> navigation_;
    std::vector<QWidget*> confidenceSection_; // below the stratum page's window
};

} // namespace tolvane::appraisal::variable::forms
