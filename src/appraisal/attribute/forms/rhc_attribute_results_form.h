// The results form of the RHC attribute appraisals (two and three stages): date, time and audit
// name, the unit counts, the projected quantity with its standard error and the limits at 80, 90
// and 95 percent, all read-only and refilled from the program-wide record on every activation.
#pragma once

#include "appraisal/attribute/forms/attribute_results_form.h"
#include "platform/ui/form_controls.h"

#include <array>

namespace tolvane::appraisal::attribute::forms {

class RhcAttributeInputForm;

struct RhcResultsDesign {
    QString caption;
    QString title;                  // the third line of the title block
    QString secondarySampleCaption; // the caption of txtSUsample
    bool activationHidesInput = false;
};

class RhcAttributeResultsForm : public AttributeResultsForm {
    Q_OBJECT

public:
    explicit RhcAttributeResultsForm(const RhcResultsDesign& design);

    void Form_Activate() override;

    // Controls, named as the design names them.
    QLineEdit* txtPUuniv = nullptr;
    QLineEdit* txtPUsample = nullptr;
    QLineEdit* txtSUuniv = nullptr;
    QLineEdit* txtSUsample = nullptr;
    QLineEdit* txtNumberProjected = nullptr;
    QLineEdit* txtstderror = nullptr;
    std::array<QLineEdit*, 3> lower{}; // txtlwr80, txtlwr90, txtlwr95
    std::array<QLineEdit*, 3> upper{}; // txtupr80, txtupr90, txtupr95
    QPushButton* Command2 = nullptr;   // "Main Menu"

public slots:
    void Command4_Click() override; // "Previous Screen"

protected:
    virtual RhcAttributeInputForm& inputForm() = 0;

private:
    void returnToMainMenu(bool afterExitQuestion) override;
    RhcResultsDesign design_;
};

} // namespace tolvane::appraisal::attribute::forms
