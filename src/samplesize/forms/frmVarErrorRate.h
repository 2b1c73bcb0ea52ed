// "Variable Sample Size Using Estimated Error Rate": sample sizes for difference values from the
// universe size, the total and standard deviation of the reported amounts and an anticipated
// error rate, for the chosen precisions and confidence levels.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "reports/forms/output_device_choice.h"
#include "samplesize/forms/variable_grid_controls.h"

namespace tolvane::samplesize::forms {

class frmVarErrorRate : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmVarErrorRate();

    void Form_Load() override;
    // The close box of the last visible form asks before the program ends.
    void Form_QueryUnload(bool& cancel) override;

    // The reset of the results form's "Main Menu": boxes unticked, "Screen Only", inputs empty.
    void resetFromResults();

    const GridBoxes& boxes() const { return boxes_; }

    QLineEdit* txtPopSize = nullptr;
    QLineEdit* txtErrorRate = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLineEdit* txtStdDev = nullptr;
    QRadioButton* optOutScreen = nullptr;
    QRadioButton* optOutDisk = nullptr;
    QRadioButton* optOutPrinter = nullptr;
    QRadioButton* optOutAll = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command1 = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;
    ui::CommonDialog* CommonDialog2 = nullptr;
    ui::CommonDialog* CommonDialog3 = nullptr;

public slots:
    void cmdOK_Click();
    void Command6_Click();
    void cmdHELP_Click();
    void Command1_Click();

private:
    void reformatOnLeaving(QLineEdit& box, const char* picture);

    GridBoxes boxes_;
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::samplesize::forms
