// The stratified variable sample size as its OK button performs it, in two steps around the
// strata dialog: first the resets of the results and the checks of the form's inputs, then,
// with the strata table filled, the defaults, the computation of the chosen mode, the stored
// results and the report.  The form gathers its boxes, calls, and shows the outcome.
#pragma once

#include "platform/printer_sink.h"
#include "state/codes.h"
#include "state/program_state.h"

#include <array>
#include <optional>
#include <string>

namespace tolvane::samplesize {

struct StratifiedRunRequest {
    std::string strataText; // the number of strata as the box holds it
    bool knownTotal = false;
    std::string totalText;         // the total's box as it stands
    std::array<bool, 4> columns{}; // 80, 90, 95, 99 percent ticked
    bool allColumns = false;
    std::array<bool, 6> rows{}; // 1, 2, 5, 10, 15 percent, "Other" ticked
    bool allRows = false;
    double otherPercent = 0.0; // the "Other" precision as last accepted
    std::string otherText;
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string textFilePath;
};

enum class StratifiedBox { Total, Strata };

struct StratifiedInputProblem {
    StratifiedBox box;
    std::string message;
    bool clearBox = false; // the box is emptied
    bool focusBox = true;  // the box gets the focus
};

// Resets the results of the last run (note flags, the calculated total, the caller codes, every
// size text), sets the mode and the z values, then checks the total (known total only) and the
// number of strata; the first problem found, if any.  A known total must allow two items per
// stratum.
std::optional<StratifiedInputProblem> startStratifiedRun(const StratifiedRunRequest& request,
                                                         state::ProgramState& state);

// The number of strata the box holds (startStratifiedRun has accepted it).
int strataCount(const std::string& strataText);

struct StratifiedRunOutcome {
    // No level, or no precision, was ticked, so "All" of that frame was taken.
    bool allColumnsTaken = false;
    bool allRowsTaken = false;
    // The report file cannot be opened, the report could not be written, or the values cannot
    // be computed: the run ends with this message and shows no results.
    std::string message;
    bool computed = false;
    // A known total larger than every stratum can hold: the box is to show the universe total.
    std::optional<std::string> totalText;
};

// With the strata table complete for 1..strataCount: the defaults, the computation of the mode,
// the results in the state and the report to the chosen destinations.
StratifiedRunOutcome completeStratifiedRun(const StratifiedRunRequest& request,
                                           platform::PrinterSink* printer,
                                           state::ProgramState& state);

} // namespace tolvane::samplesize
