// The read-only summary of a two-stage attribute appraisal, filled from the program-wide record
// on every activation; with the number of secondary units in the universe unknown it shows
// "UNKNOWN" and no quantities.
#pragma once

#include "appraisal/attribute/forms/attribute_results_form.h"
#include "platform/ui/form_controls.h"

#include <array>

namespace tolvane::appraisal::attribute::forms {

class frmOutAttrTwoStage : public AttributeResultsForm {
    Q_OBJECT

public:
    frmOutAttrTwoStage();

    void Form_Activate() override;

    // Controls, named as the design names them.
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
    void Command4_Click() override; // "Previous Screen"

private:
    void returnToMainMenu(bool afterExitQuestion) override;
    std::array<QLineEdit*, 3> lowerRatio_{};
    std::array<QLineEdit*, 3> lowerQuantity_{};
    std::array<QLineEdit*, 3> upperRatio_{};
    std::array<QLineEdit*, 3> upperQuantity_{};
};

} // namespace tolvane::appraisal::attribute::forms
