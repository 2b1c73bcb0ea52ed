// The read-only summary of a three-stage attribute appraisal, filled from the program-wide
// record on every activation.
#pragma once

#include "platform/ui/form.h"

#include <array>

class QLabel;
class QLineEdit;

namespace tolvane::appraisal::attribute::forms {

class frmOutAttrThreeStage : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutAttrThreeStage();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the exit question; No returns to the menu

    // Controls, named as the design names them.
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLineEdit* txtPUuniv = nullptr;
    QLineEdit* txtPUsample = nullptr;
    QLineEdit* txtSUsample = nullptr;
    QLineEdit* txt3rdsample = nullptr;
    QLineEdit* txtNumberProjected = nullptr;
    QLineEdit* txtPercent = nullptr;

public slots:
    void Command1_Click(); // "EXIT"
    void Command2_Click(); // "Main Menu"
    void Command4_Click(); // "Previous Screen"
    void cmdHELP_Click();

private:
    void returnToMainMenu();
    std::array<QLineEdit*, 3> lowerQuantity_{};
    std::array<QLineEdit*, 3> lowerRatio_{};
    std::array<QLineEdit*, 3> upperQuantity_{};
    std::array<QLineEdit*, 3> upperRatio_{};
};

} // namespace tolvane::appraisal::attribute::forms
