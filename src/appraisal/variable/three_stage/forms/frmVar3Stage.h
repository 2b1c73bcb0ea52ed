// "Variable - Three-Stage Unrestricted": the computing form of the three-stage variable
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

class frmVar3Stage : public ui::TolvaneForm, public datasources::forms::DataSourceCaller {
    Q_OBJECT

public:
    frmVar3Stage();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

    // What the File Information form asks of this form (see DataSourceCaller).
    void setDataFormatChoiceShown(bool shown) override;
    bool dataFormatChoiceShown() const override;
    void chooseDataFormat(std::optional<state::DataFormatCode> format) override;
    std::optional<state::DataFormatCode> chosenDataFormat() const override;
    void showContinueStep() override;
    void showCallerForm() override;

    // The boxes emptied, the first options chosen and every step after the counts hidden: what
    // "Main Menu" of this form and of the results form do.
    void resetForMainMenu();
    // "Previous Screen" of the results form: "Specify Input Information" back, CONTINUE hidden.
    void showSpecifyStep();

    QLabel* Label1;
    QLineEdit* txtauditname;
    QLabel* Label3;
    QLabel* Label5;
    QLineEdit* txtUnivSize;
    QLabel* Label6;
    QLineEdit* txtSampleSize;
    QLabel* Label2;
    QPushButton* cmdspecify;
    QGroupBox* fradata;
    QRadioButton* optexam;
    QRadioButton* optaud;
    QRadioButton* optdiff;
    QRadioButton* optexamaud;
    QRadioButton* optexamdiff;
    QRadioButton* optauddiff;
    QGroupBox* Frame3;
    QRadioButton* optcomplete;
    QRadioButton* optsummary;
    QGroupBox* Frame1;
    QRadioButton* optDisk;
    QRadioButton* optPrinter;
    QRadioButton* optAll;
    QRadioButton* optScreen;
    QLabel* Label4;
    QPushButton* Command7;
    QPushButton* cmdHELP;
    QPushButton* Command5;
    QPushButton* Command6;
    ui::CommonDialog* CommonDialog1;
    ui::CommonDialog* CommonDialog2;

public slots:
    void cmdspecify_Click();
    void Command7_Click();
    void Command6_Click();
    void Command5_Click();
    void cmdHELP_Click();
    void txtSampleSize_GotFocus();
    void txtSampleSize_LostFocus();

private:
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
    std::unique_ptr<DataFormatOptions> formatOptions_;
};

} // namespace tolvane::appraisal::variable::forms
