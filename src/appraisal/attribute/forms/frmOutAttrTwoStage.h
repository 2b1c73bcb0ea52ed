// The read-only summary of a two-stage attribute appraisal, filled from the program-wide record
// on every activation; with the number of secondary units in the universe unknown it shows
// "UNKNOWN" and no quantities.
#pragma once

#include "platform/ui/form.h"

#include <array>

class QLabel;
class QLineEdit;

namespace tolvane::appraisal::attribute::forms {

class frmOutAttrTwoStage : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutAttrTwoStage();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the exit question; No returns to the menu

    // Controls, named as the design names them.
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLineEdit* txtPUsample = nullptr;
    QLineEdit* txtPUuniv = nullptr;
    QLineEdit* txtSUsample = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* txtSUuniv = nullptr;
    QLineEdit* txtPercent = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* txtNumberProjected = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label20 = nullptr;

public slots:
    void Command1_Click(); // "EXIT"
    void Command2_Click(); // "Main Menu"
    void Command4_Click(); // "Previous Screen"
    void cmdHELP_Click();

private:
    void returnToMainMenu();
    std::array<QLineEdit*, 3> lowerRatio_{};
    std::array<QLineEdit*, 3> lowerQuantity_{};
    std::array<QLineEdit*, 3> upperRatio_{};
    std::array<QLineEdit*, 3> upperQuantity_{};
};

} // namespace tolvane::appraisal::attribute::forms
