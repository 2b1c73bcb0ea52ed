// "Variable - Unknown Universe Size": the read-only results of the appraisal with an unknown
// universe size, refilled from the results and the input screen whenever it becomes active.
#pragma once

#include "appraisal/forms/results_button_row_form.h"
#include "appraisal/variable/forms/variable_results_controls.h"
#include "platform/ui/form_controls.h"

namespace tolvane::appraisal::variable::forms {

// The confidence table's boxes are the members lower, upper, amount, percent and z.
class frmOutUnknownUniv : public appraisal::forms::ButtonRowResultsForm, public ConfidenceBoxes {
    Q_OBJECT

public:
    frmOutUnknownUniv();
    using ConfidenceBoxes::lower; // the boxes, not QWidget::lower

    void Form_Activate() override;

    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLineEdit* txtpopuniv = nullptr;
    QLineEdit* txtpopsmpl = nullptr;
    QLineEdit* txtpopmean = nullptr;
    QLineEdit* txtpopstddev = nullptr;
    QLineEdit* txtvarsmpl = nullptr;
    QLineEdit* txtvarmean = nullptr;
    QLineEdit* txtvarstddev = nullptr;
    QLineEdit* txtestimate = nullptr;
    QLineEdit* txtstderror = nullptr;
    QPushButton* Command1 = nullptr; // "EXIT"
    QPushButton* Command4 = nullptr; // "Previous Screen"
    ui::CommonDialog* CommonDialog1 = nullptr;

public slots:
    void Command1_Click();
    void Command4_Click();

private:
    void backToMainMenu(bool fromCloseBox) override;
};

} // namespace tolvane::appraisal::variable::forms
