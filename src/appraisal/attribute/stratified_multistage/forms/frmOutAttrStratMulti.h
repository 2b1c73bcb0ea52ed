// "Summary for Attribute - Stratified Multistage Appraisal": the read-only results of the
// stratified multistage attribute appraisal, refilled from the program-wide record whenever the
// form becomes active: the percentage and the projected quantity with their standard errors and
// limits, and a list line per stratum.
#pragma once

#include "appraisal/forms/results_button_row_form.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/list_column_heading.h"

#include <array>

namespace tolvane::appraisal::attribute::forms {

class frmOutAttrStratMulti : public appraisal::forms::ButtonRowResultsForm {
    Q_OBJECT

public:
    frmOutAttrStratMulti();

    void Form_Activate() override;

    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLineEdit* txtPercent = nullptr;
    QLineEdit* txtNumberProjected = nullptr;
    QLineEdit* txtstderror = nullptr;
    QLineEdit* txtstderrorQTY = nullptr;
    std::array<QLineEdit*, 3> lowerRatio{};    // txtlwrratio80, txtlwrratio90, txtlwrratio95
    std::array<QLineEdit*, 3> lowerQuantity{}; // txtlwrqty80 ...
    std::array<QLineEdit*, 3> upperRatio{};    // txtuprratio80 ...
    std::array<QLineEdit*, 3> upperQuantity{}; // txtuprqty80 ...
    ui::ListColumnHeading* Label14 = nullptr;
    QListWidget* lstInput = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command1 = nullptr; // "Previous Screen"

public slots:
    void cmdExit_Click();
    void Command1_Click();

private:
    // "Main Menu" resets the input form fully; the confirmed close box keeps more of it.
    void backToMainMenu(bool fromCloseBox) override;
};

} // namespace tolvane::appraisal::attribute::forms
