// One whole RHC two-stage appraisal as "CONTINUE" performs it: the checks, the primary units and
// the sample read from the chosen source, the two summary screens, the estimate, the report, and
// the hand-off into the results arrays.  The dialogs it needs on the way are asked through an
// interface, so that the run is the same with windows and in tests.
#pragma once

#include "appraisal/variable/rhc_sample_source.h"
#include "appraisal/variable/rhc_two_stage/rhc_two_stage_estimate.h"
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

inline constexpr const char* kRhcCountPositive =
    "The number of primary units in the sample must be positive.";
inline constexpr const char* kRhcCountBelow3000 =
    "The number of primary units in the sample must be less than 3,000.";
inline constexpr const char* kRhcCountKeyLimit =
    "The number of primary units in the sample must be less than or equal to 3,000.";
inline constexpr const char* kRhcDataFileNotSpecified = "A data file was not specified.";
inline constexpr const char* kRhcPrimaryUnitFileNotSpecified =
    "A primary unit file was not specified.";

// The largest number of primary units an RHC two-stage sample may hold.
inline constexpr long kRhcMaxPrimaryUnits = 3000;

// The check of the count box ("Number of Primary Units in the Sample"): empty or 0, above 3,000,
// and, since the between-unit variance needs two groups, 1.  `emptyBox` tells whether the box
// is emptied with the message.
using RhcCountFailure = CountBoxFailure;
std::optional<RhcCountFailure> checkRhcSampleCount(const std::string& text);

// What "CONTINUE" reads off its form and the RHC File Information form.
struct RhcTwoStageRequest : RhcSourceRequest {
    std::string sampleCountText; // primary units in the sample, as typed
};

class RhcTwoStageRunDialogs : public SampleLayoutDialogs<RhcExcelLayout> {
public:
    // The data summary and the primary-unit summary, from the state; they only show.
    virtual void showDataSummary() = 0;
    virtual void showUnitSummary() = 0;
};

// Runs the appraisal against the program-wide state.  A refused run leaves the results of the
// previous run in place; a failure carries the message to show (empty when the user ended the
// run in a dialog).
Result<RhcTwoStageResults> runRhcTwoStageAppraisal(const RhcTwoStageRequest& request,
                                                   RhcTwoStageRunDialogs& dialogs,
                                                   platform::PrinterSink* printer,
                                                   state::ProgramState& state);

// The data summary of the units read (sample sizes, sums and nonzero counts; row 0 the totals).
void storeRhcDataSummary(const std::vector<GroupSample>& samples, state::DataFormatCode format,
                         state::ProgramState& state);
// The primary-unit summary (identifiers, M, z, Z_g, N_g; row 0 the sums).
void storeRhcUnitSummary(const std::vector<datasources::RhcUnitRecord>& units,
                         state::ProgramState& state);
// Every figure of a run into the results arrays and the RHC state.
void storeRhcTwoStageResults(const RhcTwoStageResults& results, state::ProgramState& state);

} // namespace tolvane::appraisal::variable
