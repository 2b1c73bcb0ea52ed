// One whole stratified cluster variable appraisal as "CONTINUE" performs it: the strata box and
// the data source checked, the sample read from the chosen source, the expansion estimate, the
// report, and the figures handed to the results form through the program-wide state.  The Access
// field picker it needs on the way is asked through an interface, so the run is the same with
// windows and in tests.
#pragma once

#include "appraisal/variable/sample_source_kind.h"
#include "appraisal/variable/strata_run_request.h"
#include "appraisal/variable/stratified/stratified_report.h"
#include "appraisal/variable/stratified_cluster/cluster_expansion.h"
#include "platform/printer_sink.h"
#include "platform/result.h"
#include "state/program_state.h"

#include <array>
#include <optional>
#include <string>

namespace tolvane::appraisal::variable {

inline constexpr long kMaxClusterStrata = 100;

inline constexpr const char* kClusterEnterStrata = "Enter the number of strata.";
inline constexpr const char* kClusterStrataAboveOne =
    "The number of strata must be greater than one.";
inline constexpr const char* kClusterMaxStrata = "The maximum number of strata is 100.";
inline constexpr const char* kClusterMustSpecifyInput =
    "You must specify an input file.  Click on the Specify Input Information button.";
inline constexpr const char* kClusterTooLarge =
    "The estimate or its limits are too large for this program to show.";

// The strata box checked: empty, below 2 or above 100 gives its message; else the count.
Result<long> checkClusterStrataCount(const std::string& text);

// What "CONTINUE" reads off its form and its File Information form.
struct StratifiedClusterRequest : StrataRunRequest {
    SampleSourceKind source = SampleSourceKind::None;
    std::string dataPath; // text file, workbook or database
};

// The table and the three fields chosen on the field picker.
struct ClusterTableChoice {
    std::string table;
    std::array<std::string, 3> fields;
};

class ClusterRunDialogs {
public:
    virtual ~ClusterRunDialogs() = default;
    // The field picker over the database just opened; nothing ends the run quietly.
    virtual std::optional<ClusterTableChoice> askTable() = 0;
};

struct ClusterRunResult {
    ClusterSample sample;
    ClusterExpansion estimate;
};

// Runs the appraisal.  A failure carries the message to show (empty when the user ended the run
// in the picker) and leaves the results of the previous run in the state; on success the state
// holds this run's figures (storeStratifiedClusterResults) and the report is written.
Result<ClusterRunResult> runStratifiedClusterAppraisal(const StratifiedClusterRequest& request,
                                                       ClusterRunDialogs& dialogs,
                                                       platform::PrinterSink* printer,
                                                       state::ProgramState& state);

// The figures of a run as the results form shows them: every whole number rounded half to even.
void storeStratifiedClusterResults(const ClusterRunResult& run, state::ProgramState& state);

} // namespace tolvane::appraisal::variable
