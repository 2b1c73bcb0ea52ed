// What every computing form of a variable appraisal that chooses its output through "OUTPUT TO"
// holds under the same names, whatever names its other buttons and frames carry: the audit name
// box, the four output options, "HELP", the output choice behind them, and a close box that does
// nothing (the form is left through its buttons).  VariableComputingForm builds on it; the forms
// whose buttons are named otherwise derive from it directly.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"
#include "reports/forms/output_device_choice.h"

namespace tolvane::appraisal::variable::forms {

class ComputingFormBase : public ui::TolvaneForm {
    Q_OBJECT

public:
    // The close box does nothing; the form is left through its buttons.
    void Form_QueryUnload(bool& cancel) override;

    QLineEdit* txtauditname = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optAll = nullptr;
    QPushButton* cmdHELP = nullptr;

public slots:
    void cmdHELP_Click(); // opens the user guide

protected:
    // Keeps the four options of a made "OUTPUT TO" frame and gives back the frame.
    QGroupBox* takeOutputOptions(const reports::forms::OutputToFrame& made);

    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::appraisal::variable::forms
