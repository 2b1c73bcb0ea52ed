#include "appraisal/variable/group_splitter.h"

#include "datasources/free_form_tokenizer.h"

namespace tolvane::appraisal::variable {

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
        if (split.groups.size() >= sampleSizes.size()) {
            if (rules.itemsAfterLastGroupMessage) {
                return Error{
                    rules.itemsAfterLastGroupMessage(static_cast<long>(sampleSizes.size()))};
            }
            return Error{source.valuesAfterMarkerMessage(record)};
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
        if (twoColumns && second > kGroupMarkerThreshold) {
            return Error{rules.unequalPairingMessage(static_cast<long>(split.groups.size()) + 1)};
        }
        addItem(current, format, first, second);
        if (current.itemCount == sampleSizes[split.groups.size()]) {
            split.groups.push_back(std::move(current));
            current = GroupSample{};
        }
    }
    if (current.itemCount > 0) {
        if (auto closed = closeGroup(); !closed) {
            return Error{closed.error()};
        }
    }
    return split;
}

} // namespace tolvane::appraisal::variable
