// The read-only results form of the unrestricted attribute appraisal, filled from the
// program-wide record on every activation.
#pragma once

#include "platform/ui/form.h"

#include <array>

class QLabel;
class QLineEdit;

namespace tolvane::appraisal::attribute::forms {

class frmOutAttrAppr : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutAttrAppr();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the exit question; No returns to the menu

    // The twelve limit boxes and their row labels shown, the note hidden at 4440 twips.
    void restoreFullLimitsLayout();

    // Controls, named as the design names them.
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLineEdit* txtUnivSize = nullptr;
    QLineEdit* txtSampSize = nullptr;
    QLineEdit* txtNumberSample = nullptr;
    QLineEdit* txtNumberProjected = nullptr;
    QLineEdit* txtPercent = nullptr;
    QLabel* Label20 = nullptr;

public slots:
    void Command1_Click(); // "EXIT"
    void Command2_Click(); // "Main Menu"
    void Command4_Click(); // "Previous Screen"
    void cmdHELP_Click();

private:
    void returnToMainMenu(bool hideThisFormFirst);

    std::array<QLineEdit*, 3> lowerQuantity_{};
    std::array<QLineEdit*, 3> lowerPercent_{};
    std::array<QLineEdit*, 3> upperQuantity_{};
    std::array<QLineEdit*, 3> upperPercent_{};
    std::array<QLabel*, 4> limitRowLabels_{}; // Label15 .. Label18
};

} // namespace tolvane::appraisal::attribute::forms
