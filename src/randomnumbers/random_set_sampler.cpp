/*
 * Accepts random sets one at a time into a sorted list, which serves both to find repeats and to
 * deliver the sets in ascending order. Each new candidate is assigned to a bucket by its frame
 * position, and the bucket's count decides whether the draw may go on. List and counts last from
 * one draw call to the next, so a later call cannot repeat an earlier set and continues its order
 * numbers.
 */
#include "randomnumbers/random_set_sampler.h"

#include <algorithm>

namespace tolvane::randomnumbers {

const char* const bucketOverflowMessage =
    "The numbers drawn crowd one part of the range beyond what the program can order.  Change "
    "the seed or the range and run again.";

namespace {
bool numbersBefore(const DrawnRow& a, const DrawnRow& b) {
    return a.numbers < b.numbers; // unused places hold 0 in both
}
} // namespace

double SetRanges::frameSize() const {
    double product = 1.0;
    for (int k = 0; k < setSize; ++k) {
        product *= size[static_cast<std::size_t>(k)];
    }
    return product;
}

RandomSetSampler::RandomSetSampler(const SetRanges& ranges, int bucketCount, int bucketCapacity)
    : ranges_(ranges), frameSize_(ranges.frameSize()), bucketCount_(bucketCount),
      bucketCapacity_(bucketCapacity), counts_(static_cast<std::size_t>(bucketCount) + 1, 0) {}

// Works from the last number, the least significant, back to the first. With ranges 1 to 10 and 1
// to 5, the set (3, 2) gives 1 + 1 × 1 + 2 × 5 = 12 of 50.
double RandomSetSampler::framePosition(const DrawnRow& set) const {
    double position = 1.0;
    double weight = 1.0; // the product of the sizes of the later numbers
    for (int k = ranges_.setSize - 1; k >= 0; --k) {
        const auto i = static_cast<std::size_t>(k);
        position += (static_cast<double>(set.numbers[i]) - ranges_.low[i]) * weight;
        weight *= ranges_.size[i];
    }
    return position;
}

// With 40 buckets over a frame of 50, position 12 falls in bucket 10, whose stretch ends at 12.5.
// The last bucket takes whatever lies above the others.
int RandomSetSampler::bucketOf(double position) const {
    for (int b = 1; b < bucketCount_; ++b) {
        if (static_cast<double>(b) / bucketCount_ * frameSize_ >= position) {
            return b;
        }
    }
    return bucketCount_;
}

std::optional<std::string>
RandomSetSampler::draw(WichmannHillGenerator& generator, int count,
                       const std::function<void(const DrawnRow&)>& onAccepted) {
    if (static_cast<double>(sets_.size()) + count > frameSize_) {
        // More sets than the frame holds would never end; the run refuses this earlier.
        return "The frame size is less than the number of requested random values.  Re-enter "
               "the quantities of random numbers to be generated.";
    }
    // A negative count would become a huge size in the cast, hence the floor of 0.
    sets_.reserve(sets_.size() + static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        for (;;) {
            DrawnRow candidate;
            for (int k = 0; k < ranges_.setSize; ++k) {
                const auto n = static_cast<std::size_t>(k);
                candidate.numbers[n] = generator.nextWholeNumber(ranges_.low[n], ranges_.size[n]);
            }
            const auto place =
                std::lower_bound(sets_.begin(), sets_.end(), candidate, numbersBefore);
            if (place != sets_.end() && place->numbers == candidate.numbers) {
                continue; // a repeat: a whole new set for the same order of selection
            }
            int& held = counts_[static_cast<std::size_t>(bucketOf(framePosition(candidate)))];
            if (held == bucketCapacity_) {
                return bucketOverflowMessage;
            }
            ++held;
            candidate.order = static_cast<std::int32_t>(sets_.size()) + 1;
            const auto accepted = sets_.insert(place, candidate);
            // The reference passed on points into sets_, so a callback must copy the set: the next
            // insert may shift it.
            if (onAccepted) {
                onAccepted(*accepted);
            }
            break;
        }
    }
    return std::nullopt;
}

} // namespace tolvane::randomnumbers
