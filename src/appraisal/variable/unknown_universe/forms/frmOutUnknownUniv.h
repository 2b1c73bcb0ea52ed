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
    std::array<QLineEdit*, 3> lower{};   // txtlwr80, txtlwr90, txtlwr95
    std::array<QLineEdit*, 3> upper{};   // txtupr80 ...
    std::array<QLineEdit*, 3> amount{};  // txt80amount ...
    std::array<QLineEdit*, 3> percent{}; // txt80percent ...
    std::array<QLineEdit*, 3> z{};       // txtz80 ...
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command1 = nullptr; // "EXIT"
    QPushButton* Command4 = nullptr; // "Previous Screen"
    QPushButton* Command2 = nullptr; // "Main Menu"
    ui::CommonDialog* CommonDialog1 = nullptr;

public slots:
    void cmdHELP_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();

private:
    void mainMenuReset();
};

} // namespace tolvane::appraisal::variable::forms
