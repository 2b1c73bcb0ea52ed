// "RHC Sample Selection": the kind and number of units to select, the seeds, the input and
// output dialogs, and CONTINUE, which runs the whole selection and shows the results screen.
#pragma once

#include <array>
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "randomnumbers/rhc_run.h"

namespace tolvane::randomnumbers::forms {

class frmRHCsample : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmRHCsample();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override; // the close box never closes the form

    // What the form and its dialogs hold, as the run reads it.
    RhcRunInputs gatherInputs() const;
    // The reset of "Main Menu" (also done by the results screen on its way back).
    void resetForMainMenu();

    QGroupBox* Frame2 = nullptr;
    QRadioButton* optPrimary = nullptr;
    QRadioButton* optSecondary = nullptr;
    QLabel* lblPrimary = nullptr;
    QLineEdit* txtPrimary = nullptr;
    QLabel* lblSecondary = nullptr;
    QLineEdit* txtSecondary = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optFirstSeed = nullptr;
    QRadioButton* optSecondSeed = nullptr;
    QRadioButton* optBothSeeds = nullptr;
    QRadioButton* optNone = nullptr;
    QLabel* lblseed1 = nullptr;
    QLineEdit* txtseed1 = nullptr;
    QLabel* lblseed2 = nullptr;
    QLineEdit* txtseed2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdHELP = nullptr;

public slots:
    void optPrimary_Click();
    void optSecondary_Click();
    void txtPrimary_KeyPress();
    void txtSecondary_KeyPress();
    void txtPrimary_LostFocus();
    void txtSecondary_LostFocus();
    void optFirstSeed_Click();
    void optSecondSeed_Click();
    void optBothSeeds_Click();
    void optNone_Click();
    void Command2_Click(); // "Specify and Open Input File"
    void Command3_Click(); // "Specify and Open Output Files"
    void Command5_Click(); // "CONTINUE"
    void Command4_Click(); // "Main Menu"
    void Command1_Click(); // "EXIT"
    void cmdHELP_Click();

protected:
    // An earlier version of the form, running with `variant`.
    explicit frmRHCsample(const RhcRunVariant& variant);

    // Whether row 1 of the unit workbook holds labels: asked with the workbook's first three
    // rows shown (the preview form).
    virtual bool askLabelsInRow1(const std::array<std::string, 3>& previewRows);

private:
    void build();
    void showSpecifyButtons();
    void seedCaptions(const char* kind);

    RhcRunVariant variant_;
};

} // namespace tolvane::randomnumbers::forms
