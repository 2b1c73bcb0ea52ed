// "Variable - Unrestricted (SRS)": the computing form of the unrestricted variable appraisal.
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

class frmVarSRS : public ui::TolvaneForm, public datasources::forms::DataSourceCaller {
    Q_OBJECT

public:
    frmVarSRS();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

    // What the File Information forms ask of this form (see DataSourceCaller).
    void setDataFormatChoiceShown(bool shown) override;
    bool dataFormatChoiceShown() const override;
    void chooseDataFormat(std::optional<state::DataFormatCode> format) override;
    std::optional<state::DataFormatCode> chosenDataFormat() const override;
    void showContinueStep() override;
    void showCallerForm() override;

    // "Main Menu" of the results form: back to the state after loading, boxes emptied.
    void resetForMainMenu();

    QLineEdit* txtauditname = nullptr;
    QLineEdit* txtsize = nullptr;
    QPushButton* cmdOK = nullptr;
    QGroupBox* fradata = nullptr;
    QRadioButton* optexam = nullptr;
    QRadioButton* optaud = nullptr;
    QRadioButton* optdiff = nullptr;
    QRadioButton* optexamaud = nullptr;
    QRadioButton* optexamdiff = nullptr;
    QRadioButton* optauddiff = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optAll = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* cmdread = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;
    ui::CommonDialog* CommonDialog2 = nullptr;

public slots:
    void cmdOK_Click();
    void Command6_Click();
    void Command5_Click();
    void cmdHELP_Click();
    void Command7_Click();
    void txtsize_LostFocus();

private:
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
    std::unique_ptr<DataFormatOptions> formatOptions_;
};

} // namespace tolvane::appraisal::variable::forms
