// "Summary for Stratified Multistage Variable Appraisal": the read-only results of the
// stratified multistage variable appraisal, refilled whenever the form becomes active.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/list_column_heading.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tolvane::ui {
class CommonDialog;
}

namespace tolvane::appraisal::variable::forms {

class frmOutVarStratMulti : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutVarStratMulti();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLineEdit* txtptest = nullptr;
    QLineEdit* txtse = nullptr;
    std::array<QLineEdit*, 3> lower{};   // txtlwr80, txtlwr90, txtlwr95
    std::array<QLineEdit*, 3> upper{};   // txtupr80 ...
    std::array<QLineEdit*, 3> amount{};  // txt80amount ...
    std::array<QLineEdit*, 3> percent{}; // txt80percent ...
    std::array<QLineEdit*, 3> z{};       // txtz80 ...
    ui::ListColumnHeading* Label14 = nullptr;
    QListWidget* lstInput = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command1 = nullptr; // "Previous Screen"
    QPushButton* Command2 = nullptr; // "Main Menu"
    ui::CommonDialog* CommonDialog1 = nullptr;

public slots:
    void cmdHELP_Click();
    void cmdExit_Click();
    void Command1_Click();
    void Command2_Click();

private:
    void mainMenuReset();
};

} // namespace tolvane::appraisal::variable::forms
