// The precision and confidence frames of the two variable sample-size forms, and what their OK
// handlers share around the core runs: gathering the choice, ticking the "All" boxes the run
// took, and the report's message.
#pragma once

#include "platform/ui/form_controls.h"
#include "samplesize/variable_run.h"

#include <array>

namespace tolvane::samplesize::forms {

struct GridBoxes {
    std::array<QCheckBox*, 6> rows{};    // chk1, chk2, chk5, chk10, chk15, chkOther
    QCheckBox* allRows = nullptr;        // chkAll2
    std::array<QCheckBox*, 4> columns{}; // chk80, chk90, chk95, chk99
    QCheckBox* allColumns = nullptr;     // chkAll1
};

// Builds Frame3 ("Precision") and Frame2 ("Confidence Level") at their places (twips); with
// `membersUntickAll` a change of a single box unticks its "All" box.
GridBoxes createGridFrames(QWidget& parent, double precisionLeft, double precisionTop,
                           double confidenceLeft, double confidenceTop, bool membersUntickAll);

// Unticks every box of both frames (the "Other" box gets its caption back).
void untickGridBoxes(const GridBoxes& boxes);

// The rows and columns ticked, with the "Other" precision as its box last accepted it.
GridChoice gridChoiceOf(const GridBoxes& boxes);

// Ticks the "All" boxes whose frames the run took whole because nothing in them was ticked.
void takeGridDefaults(const GridBoxes& boxes, const VariableRunOutcome& outcome);

// The message of a report that could not be written, if any.
void showReportMessage(const VariableRunOutcome& outcome);

} // namespace tolvane::samplesize::forms
