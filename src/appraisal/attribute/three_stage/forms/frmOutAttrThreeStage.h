// The read-only summary of a three-stage attribute appraisal, filled from the program-wide
// record on every activation.
#pragma once

#include "appraisal/attribute/forms/attribute_results_form.h"
#include "platform/ui/form_controls.h"

#include <array>

namespace tolvane::appraisal::attribute::forms {

class frmOutAttrThreeStage : public AttributeResultsForm {
    Q_OBJECT

public:
    frmOutAttrThreeStage();

    void Form_Activate() override;

    // Controls, named as the design names them.
    QLineEdit* txtPUuniv = nullptr;
    QLineEdit* txtPUsample = nullptr;
    QLineEdit* txtSUsample = nullptr;
    QLineEdit* txt3rdsample = nullptr;
    QLineEdit* txtNumberProjected = nullptr;
    QLineEdit* txtPercent = nullptr;

public slots:
    void Command4_Click() override; // "Previous Screen"

private:
    void returnToMainMenu(bool afterExitQuestion) override;
    std::array<QLineEdit*, 3> lowerQuantity_{};
    std::array<QLineEdit*, 3> lowerRatio_{};
    std::array<QLineEdit*, 3> upperQuantity_{};
    std::array<QLineEdit*, 3> upperRatio_{};
};

} // namespace tolvane::appraisal::attribute::forms
