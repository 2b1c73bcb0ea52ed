// The read-only results form of the unrestricted attribute appraisal, filled from the
// program-wide record on every activation.
#pragma once

#include "platform/ui/form.h"

#include <array>

class QLabel;
class QLineEdit;

namespace tolvane::appraisal::attribute {

class frmOutAttrAppr : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutAttrAppr();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the exit question; No returns to the menu

    // The twelve limit boxes and their row labels shown, the note hidden at 4440 twips.
    void restoreFullLimitsLayout();

public slots:
    void Command1_Click(); // "EXIT"
    void Command2_Click(); // "Main Menu"
    void Command4_Click(); // "Previous Screen"
    void cmdHELP_Click();

private:
    void returnToMainMenu(bool hideThisFormFirst);

    QLineEdit* txtdate_ = nullptr;
    QLineEdit* txttime_ = nullptr;
    QLineEdit* txtauditname_ = nullptr;
    QLineEdit* txtUnivSize_ = nullptr;
    QLineEdit* txtSampSize_ = nullptr;
    QLineEdit* txtNumberSample_ = nullptr;
    QLineEdit* txtNumberProjected_ = nullptr;
    QLineEdit* txtPercent_ = nullptr;
    std::array<QLineEdit*, 3> lowerQuantity_{};
    std::array<QLineEdit*, 3> lowerPercent_{};
    std::array<QLineEdit*, 3> upperQuantity_{};
    std::array<QLineEdit*, 3> upperPercent_{};
    std::array<QLabel*, 4> limitRowLabels_{}; // Label15 .. Label18
    QLabel* Label20_ = nullptr;
};

} // namespace tolvane::appraisal::attribute
