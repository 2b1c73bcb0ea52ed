// "Variable - Stratified Cluster Appraisal": the computing form of the stratified cluster
// variable appraisal.
#pragma once

#include "appraisal/variable/forms/variable_computing_form.h"
#include "datasources/forms/data_source_caller.h"

namespace tolvane::appraisal::variable::forms {

class frmVarStrClus : public VariableComputingForm, public datasources::forms::DataSourceCaller {
    Q_OBJECT

public:
    frmVarStrClus();

    void Form_Load() override;

    // What the File Information form asks of this form: the cluster data have no value
    // columns to choose, so only the continue step and the showing apply.
    void setDataFormatChoiceShown(bool) override {}
    bool dataFormatChoiceShown() const override { return false; }
    void chooseDataFormat(std::optional<state::DataFormatCode>) override {}
    std::optional<state::DataFormatCode> chosenDataFormat() const override { return {}; }
    void showContinueStep() override;
    // The input step again after a read the user cancelled.
    void offerInputAgain() override;
    void showCallerForm() override;

    // The reset of the results form's "Main Menu": boxes emptied, "Screen Only" chosen,
    // "Specify Input Information" shown (the report extent is kept).
    void resetFromResults();

    QLineEdit* txtstrata = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdspecify = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* optcomplete = nullptr;
    QRadioButton* optsummary = nullptr;

public slots:
    void cmdspecify_Click();
    void Command7_Click() override;
    void Command6_Click() override;
};

} // namespace tolvane::appraisal::variable::forms
