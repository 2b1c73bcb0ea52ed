// One whole two-stage appraisal as "CONTINUE" performs it: the checks of the three count boxes
// and of the chosen files, the universe and sample sizes of the primary units and the sample
// read from the chosen source and cut into primary units by position, the data summary, the
// estimates, the report, and the hand-off into the results arrays.  The dialogs it needs on the
// way are asked through an interface, so the run is the same with windows and in tests.
#pragma once

#include "appraisal/variable/group_sources.h"
#include "appraisal/variable/two_stage/two_stage_estimate.h"
#include "platform/printer_sink.h"
#include "state/program_state.h"

#include <string>

namespace tolvane::appraisal::variable {

inline constexpr long kMaxPrimaryUnitsInSample = 500;
inline constexpr std::int64_t kPrimaryUnitsInUniverseLimit = 1000000;
inline constexpr std::int64_t kSecondaryUnitsInUniverseLimit = 1000000000;

inline constexpr const char* kPUSampleAtMost500 =
    "The number of primary units in the sample must be less than or equal to 500.";
inline constexpr const char* kPUUniverseBelowMillion =
    "The number of primary units in the universe must be less than one million.";
inline constexpr const char* kPUSampleAboveUniverse =
    "The number of primary units in the sample must be less than or equal to the number of "
    "primary units in the universe.";
inline constexpr const char* kEnterPUSample = "Enter the number of primary units in the sample.";
inline constexpr const char* kEnterPUUniverse =
    "Enter the number of primary units in the universe.";
inline constexpr const char* kSUBelowBillion =
    "The number of secondary units in the universe must be less than one billion.";
inline constexpr const char* kNoDataFile = "You did not specify a data file.";
inline constexpr const char* kNoUniverseFile = "You did not specify a universe file.";
// A sample of one primary unit has no spread between units to estimate from.
inline constexpr const char* kPUSampleAtLeastTwo =
    "The number of primary units in the sample must be at least 2.";
// "Known" needs the count it claims to know.
inline constexpr const char* kEnterSUUniverse =
    "Enter the number of secondary units in the universe.";

// The whole number in a count box, thousands separators allowed; nothing when the box is empty
// or holds anything else.  A number too large for the type reads as the largest one.
std::optional<std::int64_t> parseCountBox(const std::string& text);

// The number at the start of a count box (its leading digits; empty or none is 0).
std::int64_t leadingCount(const std::string& text);

// The checks of "Specify Input Information": at most 500 primary units in the sample and fewer
// than one million in the universe, read from the start of each box.
Status checkSpecifyCounts(const std::string& sampleText, const std::string& universeText);

// What "CONTINUE" reads off its form and its File Information form.
struct TwoStageRequest {
    std::string puSampleText;   // "Number of Primary Units in Sample"
    std::string puUniverseText; // "Number of Primary Units in Universe"
    std::string suUniverseText; // "How many?" (secondary units), with its separators
    bool secondaryKnown = false;
    std::string auditName;
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string reportFileName;   // the Save dialog's answer
    std::string universeFileName; // the universe file chosen for a text source
    GroupSourceRequest source;    // the source, its path, the data format, tables and fields
};

// Runs the appraisal against the program-wide state.  The results arrays are emptied first, so
// that a refused run leaves no earlier figure in place; on success they hold the run's figures,
// the data summary its totals and the two-stage record its unit counts.  A failure carries the
// message to show; an empty message means the user ended the run in a dialog.
Result<TwoStageResults> runTwoStageAppraisal(const TwoStageRequest& request,
                                             StratifiedRunDialogs& dialogs,
                                             platform::PrinterSink* printer,
                                             state::ProgramState& state);

// Stores every figure of a run in the results arrays (groups 0 to n) and the unit counts; only
// group 0 has a standard error, limits and precision amounts, that of the estimated total.
void storeTwoStageResults(const TwoStageResults& results, state::ProgramState& state);

} // namespace tolvane::appraisal::variable
