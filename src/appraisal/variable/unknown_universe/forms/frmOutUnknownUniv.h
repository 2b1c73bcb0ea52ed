// "Variable - Unknown Universe Size": the read-only results of the appraisal with an unknown
// universe size, refilled from the results and the input screen whenever it becomes active.
#pragma once

#include "platform/ui/form.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace tolvane::ui {
class CommonDialog;
}

namespace tolvane::appraisal::variable::forms {

class frmOutUnknownUniv : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutUnknownUniv();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    QLineEdit* txtdate;
    QLineEdit* txttime;
    QLineEdit* txtauditname;
    QLineEdit* txtpopuniv;
    QLineEdit* txtpopsmpl;
    QLineEdit* txtpopmean;
    QLineEdit* txtpopstddev;
    QLineEdit* txtvarsmpl;
    QLineEdit* txtvarmean;
    QLineEdit* txtvarstddev;
    QLineEdit* txtestimate;
    QLineEdit* txtstderror;
    std::array<QLineEdit*, 3> lower{};   // txtlwr80, txtlwr90, txtlwr95
    std::array<QLineEdit*, 3> upper{};   // txtupr80 ...
    std::array<QLineEdit*, 3> amount{};  // txt80amount ...
    std::array<QLineEdit*, 3> percent{}; // txt80percent ...
    std::array<QLineEdit*, 3> z{};       // txtz80 ...
    QPushButton* cmdHELP;
    QPushButton* Command1; // "EXIT"
    QPushButton* Command4; // "Previous Screen"
    QPushButton* Command2; // "Main Menu"
    ui::CommonDialog* CommonDialog1;

public slots:
    void cmdHELP_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();

private:
    void mainMenuReset();
};

} // namespace tolvane::appraisal::variable::forms
