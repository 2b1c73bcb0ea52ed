// "Variable --- Two-Stage Unrestricted": the computing form of the two-stage variable
// appraisal.  The user types the audit name and the primary-unit counts, names the data and
// the universe sizes through "Specify Input Information", says whether the number of secondary
// units in the universe is known, and runs the appraisal with CONTINUE.
#pragma once

#include "appraisal/variable/forms/data_format_caller.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "state/codes.h"

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane::reports::forms {
class OutputDeviceChoice;
}

namespace tolvane::appraisal::variable::forms {

class frmVar2Stage : public ui::TolvaneForm, public DataFormatCaller {
    Q_OBJECT

public:
    frmVar2Stage();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

    // What the File Information form asks of this form beyond DataFormatCaller.
    // The secondary-units frame is shown and hidden with the data-format frame.
    void setDataFormatChoiceShown(bool shown) override;
    void showContinueStep() override;

    // Steps 1 and 2 of "Main Menu", which the results form runs too: boxes emptied, "Examined
    // Values", "Screen Only" and "Unknown" chosen, every step after the counts hidden.
    void resetForMainMenu();

    QLineEdit* txtauditname;
    QLineEdit* txtPUuniv;
    QLineEdit* txtPUsample;
    QLabel* lblspecify;
    QPushButton* cmdspecify;
    QGroupBox* frasecondary;
    QRadioButton* optKnown;
    QRadioButton* optUnknown;
    QLabel* lblsuuniv;
    QLineEdit* txtSUuniv;
    QGroupBox* Frame1;
    QRadioButton* optScreen;
    QRadioButton* optPrinter;
    QRadioButton* optDisk;
    QRadioButton* optAll;
    QLabel* Label4;
    QPushButton* Command7;
    QPushButton* Command6;
    QPushButton* Command5;
    QPushButton* cmdHELP;
    ui::CommonDialog* CommonDialog1;
    ui::CommonDialog* CommonDialog2;

public slots:
    void cmdspecify_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void cmdHELP_Click();
    void txtPUsample_GotFocus();
    void txtPUuniv_LostFocus();
    void txtSUuniv_LostFocus();
    void optKnown_Click();
    void optUnknown_Click();

private:
    void setSpecifyVisible(bool visible);
    void setSecondaryCountVisible(bool visible);

    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::appraisal::variable::forms
