// The read-only results form of the unrestricted attribute appraisal, filled from the
// program-wide record on every activation.
#pragma once

#include "appraisal/attribute/forms/attribute_results_form.h"
#include "platform/ui/form_controls.h"

#include <array>

namespace tolvane::appraisal::attribute::forms {

class frmOutAttrAppr : public AttributeResultsForm {
    Q_OBJECT

public:
    frmOutAttrAppr();

    void Form_Activate() override;

    // The twelve limit boxes and their row labels shown, the note hidden at 4440 twips.
    void restoreFullLimitsLayout();

    // Controls, named as the design names them.
    QLineEdit* txtUnivSize = nullptr;
    QLineEdit* txtSampSize = nullptr;
    QLineEdit* txtNumberSample = nullptr;
    QLineEdit* txtNumberProjected = nullptr;
    QLineEdit* txtPercent = nullptr;
    QLabel* Label20 = nullptr;

public slots:
    void Command4_Click() override; // "Previous Screen"

private:
    // After the exit question this form is hidden before the input form.
    void returnToMainMenu(bool afterExitQuestion) override;

    std::array<QLineEdit*, 3> lowerQuantity_{};
    std::array<QLineEdit*, 3> lowerPercent_{};
    std::array<QLineEdit*, 3> upperQuantity_{};
    std::array<QLineEdit*, 3> upperPercent_{};
    std::array<QLabel*, 4> limitRowLabels_{}; // Label15 .. Label18
};

} // namespace tolvane::appraisal::attribute::forms
