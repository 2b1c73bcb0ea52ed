// "Variable - Poststratified Appraisal": the computing form of the poststratified variable
// appraisal.
#pragma once

#include "appraisal/variable/forms/data_format_options.h"
#include "datasources/forms/data_source_caller.h"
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

class frmVarPostStrat : public ui::TolvaneForm, public datasources::forms::DataSourceCaller {
    Q_OBJECT

public:
    frmVarPostStrat();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    // What the File Information form asks of this form (see DataSourceCaller).
    void setDataFormatChoiceShown(bool shown) override;
    bool dataFormatChoiceShown() const override;
    void chooseDataFormat(std::optional<state::DataFormatCode> format) override;
    std::optional<state::DataFormatCode> chosenDataFormat() const override;
    void showContinueStep() override;
    void showCallerForm() override;

    // The reset of "Main Menu" here and on the results form: boxes emptied, the first format
    // and "Screen Only" chosen, the steps after "Specify Input File" hidden.
    void resetForMainMenu();

    QLineEdit* txtauditname;
    QLineEdit* txtstrata;
    QPushButton* Command1;
    QGroupBox* fradata;
    QRadioButton* optexam;
    QRadioButton* optaud;
    QRadioButton* optdiff;
    QRadioButton* optexamaud;
    QRadioButton* optexamdiff;
    QRadioButton* optauddiff;
    QGroupBox* fraoutform;
    QRadioButton* optcomplete;
    QRadioButton* optsummary;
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
    void Command1_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void cmdHELP_Click();

private:
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
    std::unique_ptr<DataFormatOptions> formatOptions_;
};

} // namespace tolvane::appraisal::variable::forms
