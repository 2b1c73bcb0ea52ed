// The read-only summary of a stratified attribute appraisal, rebuilt from the program-wide
// record on every activation.  Two forms carry it: frmOutStratAppr, which the appraisal shows,
// and frmOutAttrStrat, which nothing opens; they differ only in "Previous Screen".
#pragma once

#include "appraisal/attribute/forms/attribute_results_form.h"
#include "platform/ui/form_controls.h"

#include <array>

namespace tolvane::appraisal::attribute::forms {

class StratifiedResultsForm : public AttributeResultsForm {
    Q_OBJECT

public:
    void Form_Activate() override;

    // Controls, named as the design names them.
    QLineEdit* txtstrata = nullptr;
    QLineEdit* txtUnivSize = nullptr;
    QLineEdit* txtSampSize = nullptr;
    QLineEdit* txtNumberProjected = nullptr;
    QLineEdit* txtPercent = nullptr;

protected:
    explicit StratifiedResultsForm(const QString& method); // the title's third line

private:
    void returnToMainMenu(bool afterExitQuestion) override;

    std::array<QLineEdit*, 3> lowerQuantity_{};
    std::array<QLineEdit*, 3> lowerPercent_{};
    std::array<QLineEdit*, 3> upperQuantity_{};
    std::array<QLineEdit*, 3> upperPercent_{};
};

class frmOutStratAppr : public StratifiedResultsForm {
    Q_OBJECT

public:
    frmOutStratAppr();

public slots:
    void Command4_Click() override; // shows the input form again
};

class frmOutAttrStrat : public StratifiedResultsForm {
    Q_OBJECT

public:
    frmOutAttrStrat();

public slots:
    // Shows the input form again without its CONTINUE and the yellow label around it.
    void Command4_Click() override;
};

} // namespace tolvane::appraisal::attribute::forms
