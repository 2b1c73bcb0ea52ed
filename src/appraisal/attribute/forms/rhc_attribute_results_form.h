// The results form of the RHC attribute appraisals (two and three stages): date, time and audit
// name, the unit counts, the projected quantity with its standard error and the limits at 80, 90
// and 95 percent, all read-only and refilled from the program-wide record on every activation.
#pragma once

#include "platform/ui/form.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace tolvane::appraisal::attribute::forms {

class RhcAttributeInputForm;

struct RhcResultsDesign {
    QString caption;
    QString title;                  // the third line of the title block
    QString secondarySampleCaption; // the caption of txtSUsample
    bool activationHidesInput = false;
};

class RhcAttributeResultsForm : public ui::TolvaneForm {
    Q_OBJECT

public:
    explicit RhcAttributeResultsForm(const RhcResultsDesign& design);

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the exit question; No returns to the menu

    // Controls, named as the design names them.
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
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
    void Command1_Click(); // "EXIT"
    void Command2_Click(); // "Main Menu"
    void Command4_Click(); // "Previous Screen"
    void cmdHELP_Click();

protected:
    virtual RhcAttributeInputForm& inputForm() = 0;

private:
    void returnToMainMenu();
    RhcResultsDesign design_;
};

} // namespace tolvane::appraisal::attribute::forms
