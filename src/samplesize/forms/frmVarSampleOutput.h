// "Variable Sample Size Output": the read-only grid of sample sizes of both variable methods
// (mode 1 the probe-sample form, mode 2 the error-rate form), with the universe size and the
// mean and standard deviation behind them, in the same cell texts the runs' reports print.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "samplesize/forms/sample_size_controls.h"

namespace tolvane::samplesize::forms {

class frmVarSampleOutput : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmVarSampleOutput();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    // The box of precision row r (1..6) and confidence column c (1..4): txt11 .. txt64.
    QLineEdit* cell(int row, int column) const;

    QLabel* Label11 = nullptr; // the "Other" row's label
    QLineEdit* txtUnivSize = nullptr;
    QLabel* lblErrorRate = nullptr;
    QLineEdit* txtErrorRate = nullptr;
    QLabel* lblSummary = nullptr;
    QLabel* lblMean = nullptr;
    QLineEdit* txtMean = nullptr;
    QLabel* lblStdDev = nullptr;
    QLineEdit* txtStdDev = nullptr;
    QLabel* lblNOTE = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* Command1 = nullptr;

public slots:
    void cmdBack_Click();
    void Command1_Click();
    void cmdHELP_Click();
    void cmdExit_Click();

private:
    void emptyBoxes();
    // Empties the results and resets the form that asked for them (the error-rate form or the
    // probe-sample form), then shows the main menu.
    void backToMainMenu(bool errorRateForm);
    SizeGrid grid_;
};

} // namespace tolvane::samplesize::forms
