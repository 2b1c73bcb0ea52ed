// The read-only summary of a two-stage attribute appraisal, filled from the program-wide record
// on every activation; with the number of secondary units in the universe unknown it shows
// "UNKNOWN" and no quantities.
#pragma once

#include "platform/ui/form.h"

#include <array>

class QLabel;
class QLineEdit;

namespace tolvane::appraisal::attribute {

class frmOutAttrTwoStage : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutAttrTwoStage();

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
    QLineEdit* txtPUsample_ = nullptr;
    QLineEdit* txtPUuniv_ = nullptr;
    QLineEdit* txtSUsample_ = nullptr;
    QLabel* Label17_ = nullptr;
    QLineEdit* txtSUuniv_ = nullptr;
    QLineEdit* txtPercent_ = nullptr;
    QLabel* Label10_ = nullptr;
    QLineEdit* txtNumberProjected_ = nullptr;
    QLabel* Label16_ = nullptr;
    QLabel* Label20_ = nullptr;
    std::array<QLineEdit*, 3> lowerRatio_{};
    std::array<QLineEdit*, 3> lowerQuantity_{};
    std::array<QLineEdit*, 3> upperRatio_{};
    std::array<QLineEdit*, 3> upperQuantity_{};
};

} // namespace tolvane::appraisal::attribute
