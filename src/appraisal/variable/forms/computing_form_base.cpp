/*
 * Gives computing forms their shared HELP handler and output options, and refuses a close request
 * by setting cancel.
 */
#include "appraisal/variable/forms/computing_form_base.h"

#include "shell/forms/user_guide_help.h"

namespace tolvane::appraisal::variable::forms {

void ComputingFormBase::Form_QueryUnload(bool& cancel) {
    cancel = true;
}

void ComputingFormBase::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

// Copies pointers only; outputChoice_ is not set here.
QGroupBox* ComputingFormBase::takeOutputOptions(const reports::forms::OutputToFrame& made) {
    optScreen = made.optScreen;
    optPrinter = made.optPrinter;
    optDisk = made.optDisk;
    optAll = made.optAll;
    return made.frame;
}

} // namespace tolvane::appraisal::variable::forms
