// "Summary for Attribute - Stratified Multistage Appraisal": the read-only results of the
// stratified multistage attribute appraisal, refilled from the program-wide record whenever the
// form becomes active: the percentage and the projected quantity with their standard errors and
// limits, and a list line per stratum.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/list_column_heading.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tolvane::appraisal::attribute::forms {

class frmOutAttrStratMulti : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutAttrStratMulti();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the exit question; No returns to the menu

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
    QPushButton* cmdHELP = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command1 = nullptr; // "Previous Screen"
    QPushButton* Command2 = nullptr; // "Main Menu"

public slots:
    void cmdHELP_Click();
    void cmdExit_Click();
    void Command1_Click();
    void Command2_Click();

private:
    void backToMainMenu(bool full);
};

} // namespace tolvane::appraisal::attribute::forms
