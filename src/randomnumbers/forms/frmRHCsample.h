// "RHC Sample Selection": the kind and number of units to select, the seeds, the input and
// output dialogs, and CONTINUE, which runs the whole selection and shows the results screen.
#pragma once

#include "platform/ui/form.h"
#include "randomnumbers/rhc_run.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane::randomnumbers {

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

    QGroupBox* Frame2;
    QRadioButton* optPrimary;
    QRadioButton* optSecondary;
    QLabel* lblPrimary;
    QLineEdit* txtPrimary;
    QLabel* lblSecondary;
    QLineEdit* txtSecondary;
    QGroupBox* Frame1;
    QRadioButton* optFirstSeed;
    QRadioButton* optSecondSeed;
    QRadioButton* optBothSeeds;
    QRadioButton* optNone;
    QLabel* lblseed1;
    QLineEdit* txtseed1;
    QLabel* lblseed2;
    QLineEdit* txtseed2;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command5;
    QPushButton* Command4;
    QPushButton* Command1;
    QPushButton* cmdHELP;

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

private:
    void showSpecifyButtons();
    void seedCaptions(const char* kind);
};

} // namespace tolvane::randomnumbers
