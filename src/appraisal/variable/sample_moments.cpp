/*
 * Sorts a stream of sample values into groups of items, each group holding running moments for
 * three value kinds. A caller passes records to add in order and then calls finish once, after
 * which groups() is complete. The pairing mode and the pending values outlive each call, so a pair
 * may begin in one record and end in the next. A fault stops the current record at once.
 */
#include "appraisal/variable/sample_moments.h"

#include "datasources/free_form_tokenizer.h"

#include <string>

namespace tolvane::appraisal::variable {

using datasources::kGroupMarkerThreshold;
using state::DataFormatCode;

std::string unequalPairingMessage(long group) {
    return "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN PRIMARY GROUP " + std::to_string(group);
}

// All three kinds are filled whichever two were read: examined 100 with audited 90 derives
// difference 10, and audited 90 with difference 10 derives examined 100. A one-column format
// ignores `second`.
void addItem(GroupSample& group, DataFormatCode format, double first, double second) {
    ++group.itemCount;
    switch (format) {
    case DataFormatCode::ExaminedAudited:
        group.kinds[0].add(first);
        group.kinds[1].add(second);
        group.kinds[2].add(first - second);
        break;
    case DataFormatCode::ExaminedDifference:
        group.kinds[0].add(first);
        group.kinds[1].add(first - second);
        group.kinds[2].add(second);
        break;
    case DataFormatCode::AuditedDifference:
        group.kinds[0].add(first + second);
        group.kinds[1].add(first);
        group.kinds[2].add(second);
        break;
    default:
        group.kinds[0].add(first);
        break;
    }
}

SampleMoments::SampleMoments(DataFormatCode format, std::size_t maxGroups)
    : format_(format), twoColumns_(state::valueColumnCount(format) == 2), maxGroups_(maxGroups),
      mode_(twoColumns_ ? Mode::WaitingFirst : Mode::Single) {}

SampleFault SampleMoments::add(std::span<const double> values) {
    for (double y : values) {
        double single = 0.0;
        switch (mode_) {
        case Mode::WaitingFirst:
            p1_ = y;
            mode_ = Mode::WaitingSecond;
            break;
        case Mode::WaitingSecond:
            p2_ = y;
            mode_ = Mode::WaitingFirst;
            break;
        case Mode::Single:
            single = y;
            break;
        }
        if (mode_ == Mode::WaitingSecond) {
            continue;
        }
        if (!twoColumns_ && single > kGroupMarkerThreshold) {
            if (!closeGroup()) {
                return SampleFault::TooManyGroups;
            }
            continue;
        }
        // A marker is a single value but takes the first place of a pair. For 10, 8, marker, 20,
        // 15 the item (10, 8) is added, the marker closes the group with 20 as its partner, and 20
        // then pairs with 15.
        if (twoColumns_ && p1_ > kGroupMarkerThreshold) {
            if (!closeGroup()) {
                return SampleFault::TooManyGroups;
            }
            // The value that completed the marker's pair opens the next pair.
            mode_ = Mode::WaitingSecond;
            p1_ = p2_;
            continue;
        }
        if (twoColumns_ && p2_ > kGroupMarkerThreshold) {
            return SampleFault::UnequalPairing;
        }
        // A marker may follow the last allowed group; only an item or another marker after it is a
        // fault.
        if (groups_.size() >= maxGroups_) {
            return SampleFault::TooManyGroups;
        }
        addItem(current_, format_, twoColumns_ ? p1_ : single, p2_);
    }
    return SampleFault::None;
}

bool SampleMoments::closeGroup() {
    if (groups_.size() >= maxGroups_) {
        return false;
    }
    groups_.push_back(std::move(current_));
    current_ = GroupSample{};
    return true;
}

SampleFault SampleMoments::finish() {
    // Data that end with a marker leave no items open, so no empty group is added.
    if (current_.itemCount != 0) {
        const bool markerWaiting = mode_ == Mode::WaitingSecond && p1_ > kGroupMarkerThreshold;
        if (twoColumns_ && !markerWaiting && p2_ > kGroupMarkerThreshold) {
            return SampleFault::UnequalPairing;
        }
        if (!closeGroup()) {
            return SampleFault::TooManyGroups;
        }
    }
    return SampleFault::None;
}

} // namespace tolvane::appraisal::variable
