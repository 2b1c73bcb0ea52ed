// "Variable - Stratified Cluster Appraisal": the computing form of the stratified cluster
// variable appraisal.
#pragma once

#include "datasources/forms/data_source_caller.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane::reports::forms {
class OutputDeviceChoice;
}

namespace tolvane::appraisal::variable::forms {

class frmVarStrClus : public ui::TolvaneForm, public datasources::forms::DataSourceCaller {
    Q_OBJECT

public:
    frmVarStrClus();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

    // What the File Information form asks of this form: the cluster data have no value
    // columns to choose, so only the continue step and the showing apply.
    void setDataFormatChoiceShown(bool) override {}
    bool dataFormatChoiceShown() const override { return false; }
    void chooseDataFormat(std::optional<state::DataFormatCode>) override {}
    std::optional<state::DataFormatCode> chosenDataFormat() const override { return {}; }
    void showContinueStep() override;
    void showCallerForm() override;

    // The reset of the results form's "Main Menu": boxes emptied, "Screen Only" chosen,
    // "Specify Input Information" shown (the report extent is kept).
    void resetFromResults();

    QLineEdit* txtauditname = nullptr;
    QLineEdit* txtstrata = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdspecify = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optScreen = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* optcomplete = nullptr;
    QRadioButton* optsummary = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;
    ui::CommonDialog* CommonDialog2 = nullptr;

public slots:
    void cmdspecify_Click();
    void Command7_Click();
    void Command6_Click();
    void Command5_Click();
    void cmdHELP_Click();

private:
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::appraisal::variable::forms
