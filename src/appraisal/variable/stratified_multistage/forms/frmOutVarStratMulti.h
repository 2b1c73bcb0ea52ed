// "Summary for Stratified Multistage Variable Appraisal": the read-only results of the
// stratified multistage variable appraisal, refilled whenever the form becomes active.
#pragma once

#include "appraisal/forms/results_button_row_form.h"
#include "appraisal/variable/forms/variable_results_controls.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/list_column_heading.h"

namespace tolvane::appraisal::variable::forms {

// The confidence table's boxes are the members lower, upper, amount, percent and z.
class frmOutVarStratMulti : public appraisal::forms::ButtonRowResultsForm, public ConfidenceBoxes {
    Q_OBJECT

public:
    frmOutVarStratMulti();
    using ConfidenceBoxes::lower; // the boxes, not QWidget::lower

    void Form_Activate() override;

    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLineEdit* txtptest = nullptr;
    QLineEdit* txtse = nullptr;
    ui::ListColumnHeading* Label14 = nullptr;
    QListWidget* lstInput = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command1 = nullptr; // "Previous Screen"
    ui::CommonDialog* CommonDialog1 = nullptr;

public slots:
    void cmdExit_Click();
    void Command1_Click();

private:
    void backToMainMenu(bool fromCloseBox) override;
};

} // namespace tolvane::appraisal::variable::forms
