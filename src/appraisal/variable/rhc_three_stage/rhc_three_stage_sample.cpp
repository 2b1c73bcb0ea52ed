/*
 * Flattens the sample sizes of the design into one list, lets splitIntoGroups cut the records by
 * it, and supplies the wording of its messages. The source is wrapped in a CountedSource, which
 * remembers where the last record stood. The message callbacks refer to that wrapper and to the
 * design, so both must live until the cut is done.
 */
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_sample.h"

#include "appraisal/variable/group_splitter.h"

#include <cstdint>

namespace tolvane::appraisal::variable {

namespace {

// Passes the records through and keeps the position of the last one, so that the messages can
// name it; values after the last described unit get this appraisal's message.
class CountedSource : public datasources::SampleRecordSource {
public:
    CountedSource(datasources::SampleRecordSource& source, const RHCThreeStageDesign& design)
        : source_(source), design_(design) {}

    Result<bool> next(datasources::SampleRecord& record) override {
        // At the end of the data or on a failure the position stays that of the last record
        // delivered.
        auto read = source_.next(record);
        if (read && *read) {
            position_ = record.position;
        }
        return read;
    }

    std::string valuesAfterMarkerMessage(const datasources::SampleRecord&) const override {
        std::int64_t total = 0;
        for (const RHCThreeStagePrimary& primary : design_) {
            for (const RHCUnitRecord& secondary : primary.secondaries) {
                total += secondary.sample;
            }
        }
        return "The sample data hold more values than the sample sizes of the P.U./S.U. "
               "description add up to (" +
               std::to_string(total) + "): further values follow those of " +
               secondaryUnitName(design_, secondaryUnitCount(design_)) + ", the last one.";
    }

    long position() const { return position_; }

private:
    datasources::SampleRecordSource& source_;
    const RHCThreeStageDesign& design_;
    long position_ = 0;
};

} // namespace

std::string rhcUnequalPairingMessage(long position) {
    return "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN LINE NUMBER " + std::to_string(position) + ".";
}

Result<std::vector<GroupSample>> splitRHCThreeStageSample(datasources::SampleRecordSource& source,
                                                          state::DataFormatCode format,
                                                          const RHCThreeStageDesign& design) {
    // Element s - 1 is the size for secondary unit s: primary units with sizes 3, 2 and then 4
    // give {3, 2, 4}.
    std::vector<std::int64_t> sizes;
    for (const RHCThreeStagePrimary& primary : design) {
        for (const RHCUnitRecord& secondary : primary.secondaries) {
            sizes.push_back(secondary.sample);
        }
    }
    CountedSource counted(source, design);
    GroupSplitRules rules;
    rules.groupWord = "secondary unit";
    rules.groupName = [&design](long s) {
        return secondaryUnitName(design, static_cast<std::size_t>(s));
    };
    // The number the splitter passes is ignored; the message needs the record's position in its
    // source, which the wrapper holds.
    rules.unequalPairingMessage = [&counted](long) {
        return rhcUnequalPairingMessage(counted.position());
    };
    auto split = splitIntoGroups(counted, format, sizes, rules);
    if (!split) {
        return Error{split.error()};
    }
    std::vector<GroupSample>& groups = split->groups;
    // Units at the end may have received no group at all. If two groups come back for sizes {3, 2,
    // 4}, s is 3 and the message names the third unit with its size 4.
    if (groups.size() < sizes.size()) {
        const std::size_t s = groups.size() + 1;
        return Error{"The sample data hold 0 items for " + secondaryUnitName(design, s) +
                     ", whose sample size is " + std::to_string(sizes[s - 1]) + "."};
    }
    // `groups` is a reference into `split`, so without the move the samples would be copied.
    return std::move(groups);
}

} // namespace tolvane::appraisal::variable
