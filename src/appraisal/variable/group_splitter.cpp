/*
 * Cuts one stream of sample records into consecutive groups by counting items against each sample
 * size. The number of groups already put away tells which one is being filled: it indexes the
 * sample sizes and, plus one, numbers the group in messages. splitIntoGroups accepts data that end
 * between two groups, while splitIntoEveryGroup wraps it and refuses them.
 */
#include "appraisal/variable/group_splitter.h"

#include "datasources/free_form_text_reader.h"
#include "datasources/free_form_tokenizer.h"

#include <numeric>

namespace tolvane::appraisal::variable {

namespace {

// The message for a record after the last group is complete: the source's, and where that is
// the bare trouble sentence, the record named with the items the sample sizes add up to.
std::string itemsBeyondMessage(const datasources::SampleRecordSource& source,
                               const datasources::SampleRecord& record,
                               std::span<const std::int64_t> sampleSizes) {
    std::string message = source.valuesAfterMarkerMessage(record);
    if (message != datasources::kTroubleReadingInputFile) {
        return message;
    }
    // The 64-bit start value makes the whole sum run in 64 bits; sizes 2 and 3 give "add up to 5
    // items".
    const std::int64_t items =
        std::accumulate(sampleSizes.begin(), sampleSizes.end(), std::int64_t{0});
    return message + "  " + source.recordPlace(record) +
           " holds an item beyond the sample sizes, which add up to " + std::to_string(items) +
           (items == 1 ? " item" : " items") +
           "; the data must hold as many items as the sample sizes, and no more.";
}

} // namespace

std::string shortGroupMessage(const GroupSplitRules& rules, long group, long items,
                              std::int64_t sampleSize) {
    return "The sample data hold " + std::to_string(items) + (items == 1 ? " item" : " items") +
           " for " +
           (rules.groupName ? rules.groupName(group)
                            : rules.groupWord + " " + std::to_string(group)) +
           ", whose sample size is " + std::to_string(sampleSize) + ".";
}

std::string stratifiedUnequalPairingMessage(long group) {
    return "Sample items were unequally paired in primary group " + std::to_string(group) +
           ".  Check your Data File Format.";
}

Result<SplitSample> splitIntoGroups(datasources::SampleRecordSource& source,
                                    state::DataFormatCode format,
                                    std::span<const std::int64_t> sampleSizes,
                                    const GroupSplitRules& rules) {
    using datasources::kGroupMarkerThreshold;
    const bool twoColumns = state::valueColumnCount(format) == 2;
    SplitSample split;
    GroupSample current;
    // Ends the group being filled; a group cut short by a marker in the data is refused.
    auto closeGroup = [&]() -> Status {
        // Indexing is in range because an item is added only after the loop has checked that a
        // group is still open.
        const long group = static_cast<long>(split.groups.size()) + 1;
        const std::int64_t wanted = sampleSizes[split.groups.size()];
        if (current.itemCount != wanted) {
            return Error{shortGroupMessage(rules, group, current.itemCount, wanted)};
        }
        split.groups.push_back(std::move(current));
        current = GroupSample{};
        return {};
    };

    datasources::SampleRecord record;
    while (true) {
        auto read = source.next(record);
        if (!read) {
            return Error{read.error()};
        }
        if (!*read) {
            break;
        }
        // Stands before the marker test, so once the last group is complete even a marker is
        // refused. It also guards the indexing of sampleSizes below, including when no sizes were
        // given.
        if (split.groups.size() >= sampleSizes.size()) {
            if (rules.itemsAfterLastGroupMessage) {
                return Error{
                    rules.itemsAfterLastGroupMessage(static_cast<long>(sampleSizes.size()))};
            }
            return Error{itemsBeyondMessage(source, record, sampleSizes)};
        }
        const double first = record.values.empty() ? 0.0 : record.values[0];
        const double second = record.values.size() > 1 ? record.values[1] : 0.0;
        if (first > kGroupMarkerThreshold) {
            if (current.itemCount == 0) {
                continue; // a marker between two complete groups cuts nothing
            }
            if (auto closed = closeGroup(); !closed) {
                return Error{closed.error()};
            }
            continue;
        }
        // The first column still has an item where the second holds a marker, so the pairs no
        // longer match. The rules must carry this message for two-column formats, as it is called
        // untested.
        if (twoColumns && second > kGroupMarkerThreshold) {
            return Error{rules.unequalPairingMessage(static_cast<long>(split.groups.size()) + 1)};
        }
        addItem(current, format, first, second);
        // With sizes 2 and 3, the second item completes group 1 and the fifth group 2; a sixth
        // record is refused above. Sizes must be at least 1, since the count is compared only
        // after an item was added.
        if (current.itemCount == sampleSizes[split.groups.size()]) {
            split.groups.push_back(std::move(current));
            current = GroupSample{};
        }
    }
    // The data ended inside a group: four items for sizes 2 and 3 leave 2 items for group 2 and
    // fail. An end between groups leaves nothing here and passes.
    if (current.itemCount > 0) {
        if (auto closed = closeGroup(); !closed) {
            return Error{closed.error()};
        }
    }
    return split;
}

Result<std::vector<GroupSample>> splitIntoEveryGroup(datasources::SampleRecordSource& source,
                                                     state::DataFormatCode format,
                                                     std::span<const std::int64_t> sampleSizes,
                                                     const GroupSplitRules& rules) {
    auto split = splitIntoGroups(source, format, sampleSizes, rules);
    if (!split) {
        return Error{split.error()};
    }
    // A partly filled group has already failed above, so the first missing one holds 0 items. Five
    // items for sizes 2, 3 and 4 give j = 2 and a message about group 3, whose sample size is 4.
    if (split->groups.size() < sampleSizes.size()) {
        const std::size_t j = split->groups.size();
        return Error{shortGroupMessage(rules, static_cast<long>(j) + 1, 0, sampleSizes[j])};
    }
    return std::move(split->groups);
}

} // namespace tolvane::appraisal::variable
