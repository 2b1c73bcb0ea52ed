// "Stratified Cluster Attribute Appraisal Output": the read-only summary of a stratified cluster
// attribute appraisal, filled from the program-wide record on every activation.
#pragma once

#include "appraisal/attribute/forms/attribute_results_form.h"
#include "platform/ui/form_controls.h"

#include <array>

namespace tolvane::appraisal::attribute::forms {

class frmOutAttrStratCluster : public AttributeResultsForm {
    Q_OBJECT

public:
    frmOutAttrStratCluster();

    void Form_Activate() override;

    QLineEdit* txtstrata = nullptr;
    QLineEdit* txtPUuniv = nullptr;
    QLineEdit* txtPUsample = nullptr;
    QLineEdit* txtSUuniv = nullptr;
    QLineEdit* txtSUsample = nullptr;
    QLineEdit* txtsucriteria = nullptr;
    QLineEdit* txtNumberProjected = nullptr;
    QLineEdit* txtPercent = nullptr;
    std::array<QLineEdit*, 3> lowerQuantity{}; // txtlwrqty80 ...
    std::array<QLineEdit*, 3> lowerRatio{};    // txtlwrratio80 ...
    std::array<QLineEdit*, 3> upperQuantity{}; // txtuprqty80 ...
    std::array<QLineEdit*, 3> upperRatio{};    // txtuprratio80 ...
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void Command4_Click() override; // "Previous Screen"

private:
    void returnToMainMenu(bool afterExitQuestion) override;
};

} // namespace tolvane::appraisal::attribute::forms
