// Cuts a stream of sample records into groups (strata or primary units) by the groups' sample
// sizes: the first n1 items form group 1, the next n2 group 2, and so on.  Shared by every
// appraisal whose data files hold the groups one after another without markers.
#pragma once

#include "appraisal/variable/sample_moments.h"
#include "datasources/sample_record_source.h"
#include "platform/result.h"
#include "state/codes.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tolvane::appraisal::variable {

// What the appraisals vary: the word for a group in the messages and the unequal-pairing
// message of their screens.
struct GroupSplitRules {
    std::string groupWord = "stratum";
    // Names group g in the messages; without it the group word and the number ("stratum 3").
    std::function<std::string(long group)> groupName;
    std::function<std::string(long group)> unequalPairingMessage;
    // The message for an item after the last group is complete (the number of groups); without
    // it the source's own.
    std::function<std::string(long groups)> itemsAfterLastGroupMessage;
};

// "The sample data hold 1 item for stratum 3, whose sample size is 2.": a group that the data
// leave short (`items` may be 0 for a group the data never reach).
std::string shortGroupMessage(const GroupSplitRules& rules, long group, long items,
                              std::int64_t sampleSize);

// "Sample items were unequally paired in primary group " & group & ".  Check your Data File
// Format."
std::string stratifiedUnequalPairingMessage(long group);

// The groups read, in order.  Fewer groups than sample sizes were given is no failure here:
// the caller compares groups.size() with its number of groups and says so in its own words.
struct SplitSample {
    std::vector<GroupSample> groups;
};

// Reads every record of `source` (one value, or two for a two-column format) into the groups.
// A first value above the group-marker threshold ends the current group there.  Fails with the
// source's message; with the source's message for records after the last group is complete;
// with the rules' unequal-pairing message for a second value above the threshold; and when a
// group ends with fewer items than its sample size ("The sample data hold 1 item for stratum 3,
// whose sample size is 2.").
Result<SplitSample> splitIntoGroups(datasources::SampleRecordSource& source,
                                    state::DataFormatCode format,
                                    std::span<const std::int64_t> sampleSizes,
                                    const GroupSplitRules& rules);

} // namespace tolvane::appraisal::variable
