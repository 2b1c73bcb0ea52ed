// Turns the values of each record into sample items of one or two value columns, derives the
// third value kind, splits the items into groups at the group markers and collects each
// group's columns.
#pragma once

#include "state/codes.h"
#include "stats/moments.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace tolvane::appraisal::variable {

// The items of one group: examined, audited and difference columns (index kind - 1).  For a
// one-column data format the single column is held as the first, whichever kind it is.
struct GroupSample {
    long itemCount = 0;
    std::array<stats::MomentAccumulator, 3> kinds;

    const stats::MomentAccumulator& kind(state::ValueKind k) const {
        return kinds[static_cast<std::size_t>(k) - 1];
    }
};

enum class SampleFault {
    None,
    UnequalPairing, // a group marker in the second place of a pair
    TooManyGroups,  // an item after the last group the appraisal allows
};

// Adds one item to a group: for a one-column format its single value as the first kind; for a
// two-column format its two values with the third kind derived (difference = examined -
// audited, audited = examined - difference, examined = audited + difference).
void addItem(GroupSample& group, state::DataFormatCode format, double first, double second);

// "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN PRIMARY GROUP " & group.
std::string unequalPairingMessage(long group);

class SampleMoments {
public:
    // `maxGroups`: how many groups the appraisal takes (1 for an unrestricted sample).
    SampleMoments(state::DataFormatCode format, std::size_t maxGroups);

    // Adds the values of one record, in order.
    SampleFault add(std::span<const double> values);
    // Closes the last group at the end of the data.
    SampleFault finish();

    // The closed groups, group 1 first.
    const std::vector<GroupSample>& groups() const { return groups_; }
    // The items of the group still open.
    long openGroupItems() const { return current_.itemCount; }
    // The group in which the last fault arose (1-based).
    long faultGroup() const { return static_cast<long>(groups_.size()) + 1; }

private:
    enum class Mode { WaitingFirst, WaitingSecond, Single };
    bool closeGroup(); // false when the appraisal takes no further group

    state::DataFormatCode format_;
    bool twoColumns_;
    std::size_t maxGroups_;
    Mode mode_;
    double p1_ = 0.0;
    double p2_ = 0.0;
    GroupSample current_;
    std::vector<GroupSample> groups_;
};

} // namespace tolvane::appraisal::variable
