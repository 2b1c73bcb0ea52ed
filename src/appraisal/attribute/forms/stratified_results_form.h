// The read-only summary of a stratified attribute appraisal, rebuilt from the program-wide
// record on every activation.  Two forms carry it: frmOutStratAppr, which the appraisal shows,
// and frmOutAttrStrat, which nothing opens; they differ only in "Previous Screen".
#pragma once

#include "platform/ui/form.h"

#include <array>

class QLabel;
class QLineEdit;

namespace tolvane::appraisal::attribute::forms {

class StratifiedResultsForm : public ui::TolvaneForm {
    Q_OBJECT

public:
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the exit question; No returns to the menu

    // Controls, named as the design names them.
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLineEdit* txtstrata = nullptr;
    QLineEdit* txtUnivSize = nullptr;
    QLineEdit* txtSampSize = nullptr;
    QLineEdit* txtNumberProjected = nullptr;
    QLineEdit* txtPercent = nullptr;

public slots:
    void Command1_Click();             // "EXIT"
    void Command2_Click();             // "Main Menu"
    virtual void Command4_Click() = 0; // "Previous Screen"
    void cmdHELP_Click();

protected:
    explicit StratifiedResultsForm(const QString& headingCaption);

private:
    void returnToMainMenu();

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
