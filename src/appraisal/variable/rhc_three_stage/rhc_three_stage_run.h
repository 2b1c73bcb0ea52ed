// One whole RHC three-stage appraisal as "CONTINUE" performs it: the checks, the P.U./S.U.
// description and the sample values read from the chosen source, the estimate, the report, and
// the hand-off to the results form.  The dialogs it needs on the way are asked through an
// interface, so the run is the same with windows and in tests.
#pragma once

#include "appraisal/variable/rhc_sample_source.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_estimate.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_unit_sources.h"
#include "appraisal/variable/run_steps.h"
#include "appraisal/variable/sample_source_kind.h"
#include "datasources/access_field_roles.h"
#include "datasources/multi_column_text_reader.h"
#include "platform/printer_sink.h"
#include "state/program_state.h"

#include <array>
#include <optional>
#include <string>

namespace tolvane::appraisal::variable {

inline constexpr const char* kRHCDataFileNotSpecified = "A data file was not specified.";
inline constexpr const char* kRHCUnitFileNotSpecified =
    "A primary unit / secondary unit file was not specified.";
inline constexpr const char* kRHCSpecifyPrimaryCount =
    "Specify a value for the number of primary units in the sample.";
inline constexpr const char* kRHCPrimaryCountPositive =
    "The number of primary units in the sample must be positive.";
inline constexpr const char* kRHCPrimaryCountAtMost50 =
    "The number of primary units in the sample must be less than or equal to 50.";

// The check of the count box ("Number of Primary Units in the Sample") before the input is
// named and again at CONTINUE: the message, and whether the box is emptied.
using RHCPrimaryCountFailure = CountBoxFailure;
std::optional<RHCPrimaryCountFailure> checkRHCPrimaryCount(const std::string& text);

// What "CONTINUE" reads off its form and the RHC File Information form.
struct RHCThreeStageRequest : RhcSourceRequest {
    std::string primaryCountText; // "Number of Primary Units in the Sample", as typed
};

using RHCThreeStageRunDialogs = SampleLayoutDialogs<RHCThreeStageExcelLayout>;

// Runs the appraisal against the program-wide state.  A refused run leaves the results of the
// previous run in place; a failure carries the message to show (empty when the user ended the
// run in a dialog).
Result<RHCThreeStageResults> runRHCThreeStageAppraisal(const RHCThreeStageRequest& request,
                                                       RHCThreeStageRunDialogs& dialogs,
                                                       platform::PrinterSink* printer,
                                                       state::ProgramState& state);

} // namespace tolvane::appraisal::variable
