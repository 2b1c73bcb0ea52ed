// "Variable - Unrestricted (SRS)": the computing form of the unrestricted variable appraisal.
#pragma once

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "state/codes.h"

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

class frmVarSRS : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmVarSRS();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

    // The data-format option of a code chosen (its Click handler runs), or none of the six.
    void chooseDataFormatOption(state::DataFormatCode format);
    void clearDataFormatOptions();
    // The code of the chosen data-format option; nothing when none is chosen.
    std::optional<state::DataFormatCode> chosenDataFormat() const;

    // "Main Menu" of the results form: back to the state after loading, boxes emptied.
    void resetForMainMenu();

    QLineEdit* txtauditname;
    QLineEdit* txtsize;
    QPushButton* cmdOK;
    QGroupBox* fradata;
    QRadioButton* optexam;
    QRadioButton* optaud;
    QRadioButton* optdiff;
    QRadioButton* optexamaud;
    QRadioButton* optexamdiff;
    QRadioButton* optauddiff;
    QGroupBox* Frame1;
    QRadioButton* optScreen;
    QRadioButton* optPrinter;
    QRadioButton* optDisk;
    QRadioButton* optAll;
    QLabel* Label4;
    QPushButton* Command7;
    QPushButton* cmdHELP;
    QPushButton* Command6;
    QPushButton* Command5;
    QPushButton* cmdread;
    ui::CommonDialog* CommonDialog1;
    ui::CommonDialog* CommonDialog2;

public slots:
    void cmdOK_Click();
    void Command6_Click();
    void Command5_Click();
    void cmdHELP_Click();
    void Command7_Click();
    void txtsize_LostFocus();

private:
    bool dataFormatLock();

    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::appraisal::variable::forms
