// One whole stratified appraisal as "CONTINUE" performs it: the checks, the universe and sample
// sizes and the sample read from the chosen source and cut into strata, the data summary, the
// strata check, the estimates, the report, and the hand-off into the results arrays.  The
// dialogs it needs on the way are asked through an interface, so the run is the same with
// windows and in tests.
#pragma once

#include "appraisal/variable/group_sources.h"
#include "appraisal/variable/sample_source_kind.h"
#include "appraisal/variable/strata_run_request.h"
#include "appraisal/variable/stratified/stratified_estimate.h"
#include "appraisal/variable/stratified/stratified_report.h"
#include "datasources/access_field_roles.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/universe_sizes.h"
#include "platform/printer_sink.h"
#include "state/program_state.h"

#include <optional>
#include <string>
#include <vector>

namespace tolvane::appraisal::variable {

inline constexpr long kMinStrata = 2;
inline constexpr long kMaxStrata = 50;

inline constexpr const char* kEnterNumberOfStrata = "Enter the number of strata.";
inline constexpr const char* kStrataAtLeastTwo = "The number of strata must be at least 2.";
inline constexpr const char* kStrataAtMostFifty =
    "The number of strata must be less than or equal to 50.";
inline constexpr const char* kMustSpecifyInputFile =
    "You must specify an input file.  Click on the green Specify Input File button.";
inline constexpr const char* kMustSpecifyUniverseFile =
    "You must specify a universe file.  Click on the green Specify Input File button.";
inline constexpr const char* kStrataDisagree = "The number of strata in your data file does not "
                                               "agree with value in the Number of Strata box.";

// The number of strata typed in the box ("7", "07"), checked to lie from 2 to 50.
Result<long> parseStrataCount(const std::string& text);

// What "CONTINUE" reads off its form and its File Information form (where the sample lies, the
// shared part).
struct StratifiedRequest : GroupSourceRequest, StrataRunRequest {
    bool universeFileChosen = false;
};

// Runs the appraisal against the program-wide state.  The results arrays are cleared and sized
// to the strata first, so that a refused run leaves no earlier figure in place; on success they
// hold the run's figures, the data summary its totals and the stratified state the t values of
// every stratum.  A failure carries the message to show; an empty message means the user ended
// the run in a dialog.
Result<StratifiedResults> runStratifiedAppraisal(const StratifiedRequest& request,
                                                 StratifiedRunDialogs& dialogs,
                                                 platform::PrinterSink* printer,
                                                 state::ProgramState& state);

// Stores every figure of a run in the results arrays (groups 0 to the number of strata).
void storeStratifiedResults(const StratifiedResults& results, state::ProgramState& state);

} // namespace tolvane::appraisal::variable
