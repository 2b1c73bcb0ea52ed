// One whole poststratified appraisal as "CONTINUE" performs it: the checks, the universe and
// sample sizes and the sample read from the chosen source and cut into strata by position, the
// data summary, the strata check, the estimates, the report, and the hand-off into the results
// arrays.  The dialogs it needs on the way are asked through an interface, so the run is the
// same with windows and in tests.
#pragma once

#include "appraisal/variable/group_sources.h"
#include "appraisal/variable/poststratified/poststratified_estimate.h"
#include "appraisal/variable/report_extent.h"
#include "appraisal/variable/strata_run_request.h"
#include "platform/printer_sink.h"
#include "state/program_state.h"

#include <string>

namespace tolvane::appraisal::variable {

inline constexpr long kMinPoststrata = 2;
inline constexpr long kMaxPoststrata = 150;

inline constexpr const char* kPoststrataEnterNumber = "Enter the number of strata.";
inline constexpr const char* kPoststrataMaximum = "The maximum number of strata is 150.";
inline constexpr const char* kPoststrataAboveOne = "The number of strata must be greater than one.";
inline constexpr const char* kPoststrataKeyLimit =
    "The number of strata must be less than or equal to 150.";
inline constexpr const char* kPoststrataSpecifyInputFile = "You must specify an input file.";
inline constexpr const char* kPoststrataSpecifyUniverseFile = "You must specify a universe file.";
inline constexpr const char* kPoststrataDisagree = "The number of strata in your data file does "
                                                   "not agree with value in the Number of Strata "
                                                   "box.";

// The number of strata typed in the box, checked to lie from 2 to 150, with the messages of
// "Specify Input File".
Result<long> parsePoststrataCount(const std::string& text);

// What "CONTINUE" reads off its form (the strata box with its separators removed) and its File
// Information form.
struct PoststratifiedRequest : StrataRunRequest {
    bool universeFileChosen = false;
    GroupSourceRequest source; // the source, the data format, the tables and fields
};

// Runs the appraisal against the program-wide state.  The results arrays are emptied and sized
// to the strata first, so that a refused run leaves no earlier figure in place; on success they
// hold the run's figures and the data summary its totals.  A failure carries the message to
// show; an empty message means the user ended the run in a dialog.
Result<PoststratifiedResults> runPoststratifiedAppraisal(const PoststratifiedRequest& request,
                                                         StratifiedRunDialogs& dialogs,
                                                         platform::PrinterSink* printer,
                                                         state::ProgramState& state);

// Stores every figure of a run in the results arrays (groups 0 to the number of strata);
// the mean and standard deviation of group 0 stay 0, standard errors are those of totals.
void storePoststratifiedResults(const PoststratifiedResults& results, state::ProgramState& state);

} // namespace tolvane::appraisal::variable
