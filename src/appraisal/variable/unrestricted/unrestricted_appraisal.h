// The unrestricted (simple random sample) variable appraisal without its windows: the checks
// of the form's inputs, the reading of the sample, the data summary, the size checks, the
// estimates, and the hand-off into the shared results arrays.
#pragma once

#include "appraisal/variable/mean_per_unit_estimate.h"
#include "appraisal/variable/sample_moments.h"
#include "datasources/sample_record_source.h"
#include "platform/result.h"
#include "state/codes.h"
#include "state/variable_results_state.h"

#include <optional>
#include <string>

namespace tolvane::appraisal::variable {

inline constexpr long kMaxSampleItems = 10000;
inline constexpr long kMaxUniverseSize = 999999999;
inline constexpr const char* kSampleSizesInExcess =
    "Sample sizes in excess of 10,000 are not allowed.  See your Statistical Specialist for "
    "assistance.";

// What "CONTINUE" reads off the computing form before any work.
struct UnrestrictedInputs {
    bool dataFileChosen = false;
    std::string universeSizeText; // as the box shows it, thousands commas allowed
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string reportFileName; // the Save dialog's answer; empty after a cancel
};

// The checks made before anything is read, in order: a data source chosen, a universe size
// typed and readable, and, when the report goes to a text file, a file named where one can be
// written (the report channel's messages).
Status checkUnrestrictedInputs(const UnrestrictedInputs& inputs);

// The universe size typed in the box ("1,234,567"), or the message that refuses it.
Result<long> parseUniverseSize(const std::string& text);

// The sample as read: its groups (at most one for an unrestricted sample) and its format.
struct SampleData {
    state::DataFormatCode format = state::DataFormatCode::Examined;
    std::vector<GroupSample> groups;
    // Read from the lines of a text file: the lines that gave items, and the first that gave
    // more items than the format takes from a line (0: none).  lines is 0 for other sources.
    long lines = 0;
    long firstCrowdedLine = 0;

    long itemCount() const { return groups.empty() ? 0 : groups.front().itemCount; }
};

// The most items the first group may hold, and the message that refuses one more.
struct FirstGroupLimit {
    long maxItems = 0;
    std::string message;
};

// Reads every record of the source into at most `maxGroups` groups (one for an unrestricted
// sample).  Fails with the source's message, the unequal-pairing message, or the source's
// message for values after the marker that closes the last group.  With a limit, reading stops
// at the first item past it with the limit's message, so that a file far too large is refused
// at once instead of after reading it all.
Result<SampleData> readSample(datasources::SampleRecordSource& source, state::DataFormatCode format,
                              std::size_t maxGroups = 1,
                              const std::optional<FirstGroupLimit>& limit = std::nullopt);
// The limit of an unrestricted sample: 10,000 items.
FirstGroupLimit unrestrictedItemLimit();

// The figures of the data summary, from group 1: one-column formats leave the audited and
// difference sums of `previous` as they were.
void summarizeSample(const SampleData& sample, state::VariableResultsState& summary);

// The sample that `read` returns, summarised into `summary` and shown by the run's dialogs
// (showDataSummary); an empty message, which ends the run silently, when the user leaves the
// summary.
template <class Read, class Dialogs>
Result<SampleData> readAndShowSummary(Read&& read, Dialogs& dialogs,
                                      state::VariableResultsState& summary) {
    Result<SampleData> sample = read();
    if (!sample) {
        return Error{sample.error()};
    }
    summarizeSample(*sample, summary);
    if (!dialogs.showDataSummary()) {
        return Error{""};
    }
    return sample;
}

// The size checks after the data summary: an empty sample, more than 10,000 items, a universe
// smaller than the sample.
Status checkSampleSizes(long sampleSize, long universeSize);

// The whole computation of group 1.
struct UnrestrictedResults {
    state::DataFormatCode format = state::DataFormatCode::Examined;
    GroupEstimate estimate;
};
Result<UnrestrictedResults> estimateUnrestricted(const SampleData& sample, long universeSize);

// Clears the results arrays to group 0..1 as every run does first, so that a refused run
// leaves no earlier figure in place.
void resetUnrestrictedResults(state::VariableResultsState& results);

// Stores group 1's figures and the t values in the results arrays.
void storeUnrestrictedResults(const UnrestrictedResults& run, state::VariableResultsState& results);

} // namespace tolvane::appraisal::variable
