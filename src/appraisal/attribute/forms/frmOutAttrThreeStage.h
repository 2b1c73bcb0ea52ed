// The read-only summary of a three-stage attribute appraisal, filled from the program-wide
// record on every activation.
#pragma once

#include "platform/ui/form.h"

#include <array>

class QLabel;
class QLineEdit;

namespace tolvane::appraisal::attribute {

class frmOutAttrThreeStage : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutAttrThreeStage();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the exit question; No returns to the menu

public slots:
    void Command1_Click(); // "EXIT"
    void Command2_Click(); // "Main Menu"
    void Command4_Click(); // "Previous Screen"
    void cmdHELP_Click();

private:
    void returnToMainMenu();

    QLineEdit* txtdate_ = nullptr;
    QLineEdit* txttime_ = nullptr;
    QLineEdit* txtauditname_ = nullptr;
    QLabel* lblFileName_ = nullptr;
    QLineEdit* txtFileName_ = nullptr;
    QLineEdit* txtPUuniv_ = nullptr;
    QLineEdit* txtPUsample_ = nullptr;
    QLineEdit* txtSUsample_ = nullptr;
    QLineEdit* txt3rdsample_ = nullptr;
    QLineEdit* txtNumberProjected_ = nullptr;
    QLineEdit* txtPercent_ = nullptr;
    std::array<QLineEdit*, 3> lowerQuantity_{};
    std::array<QLineEdit*, 3> lowerRatio_{};
    std::array<QLineEdit*, 3> upperQuantity_{};
    std::array<QLineEdit*, 3> upperRatio_{};
};

} // namespace tolvane::appraisal::attribute
