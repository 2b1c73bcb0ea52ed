// The computing forms that ask for the number of strata before the input file: the audit name,
// "Number of Strata" (txtstrata) with "Specify Input File" (Command1) beside it, the data
// formats, the complete or summary "Output" frame, "HELP", "Main Menu", "EXIT", "OUTPUT TO" and
// CONTINUE, all at the same places.  A form gives its differences in a StrataFormDesign and
// adds its handlers.
#pragma once

#include "appraisal/variable/forms/data_format_caller.h"
#include "appraisal/variable/forms/variable_computing_form.h"
#include "platform/ui/form_controls.h"
#include "state/codes.h"

#include <functional>

namespace tolvane::appraisal::variable::forms {

struct StrataFormDesign {
    QString name;  // the form's object name
    QString title; // its window title
    AuditNameKeys auditNameKeys = AuditNameKeys::Limited;
    // Whether the File Information form reads a database (the data formats are locked then).
    std::function<bool()> accessSource;
    reports::forms::OutputToFrameDesign output;
    // The characters txtstrata takes (digits only); a further key shows the message.
    int strataMostKeys = 2;
    const char* strataKeyMessage = "";
    // The caller code the form sets when it loads.
    state::InputCallerCode caller = state::InputCallerCode::None;
};

class StrataComputingForm : public VariableComputingForm, public DataFormatCaller {
    Q_OBJECT

public:
    // The continue step and the first choices hidden or chosen; no data file chosen yet, and
    // this form the data-source forms' caller.
    void Form_Load() override;
    // What the File Information form asks of this form beyond DataFormatCaller: "OUTPUT TO",
    // CONTINUE, the data formats and the "Output" frame shown.
    void showContinueStep() override;
    // "Specify Input File" again after a read the user cancelled.
    void offerInputAgain() override;

    QLineEdit* txtstrata = nullptr;
    QPushButton* Command1 = nullptr; // "Specify Input File"
    QGroupBox* fraoutform = nullptr;
    QRadioButton* optcomplete = nullptr;
    QRadioButton* optsummary = nullptr;

public slots:
    virtual void Command1_Click() = 0;

protected:
    explicit StrataComputingForm(const StrataFormDesign& design);

    // The steps after "Specify Input File" shown or hidden.
    void setLaterStepsVisible(bool visible);

private:
    state::InputCallerCode caller_;
};

} // namespace tolvane::appraisal::variable::forms
