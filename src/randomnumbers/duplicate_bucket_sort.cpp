/*
 * Adapts the sampler of sets to single numbers: a set of one range goes in, and each row that
 * comes back is passed on as its order and its first number. The sampler holds the numbers; only
 * their sum is kept here.
 */
#include "randomnumbers/duplicate_bucket_sort.h"

namespace tolvane::randomnumbers {

namespace {
SetRanges singleRange(std::int32_t rangeLow, double frameSize) {
    SetRanges ranges;
    ranges.setSize = 1;
    ranges.low[0] = rangeLow;
    ranges.size[0] = frameSize;
    return ranges;
}
} // namespace

DuplicateBucketSort::DuplicateBucketSort(std::int32_t rangeLow, double frameSize,
                                         int bucketCapacity)
    : capacity_(bucketCapacity),
      sampler_(singleRange(rangeLow, frameSize), bucketCount, bucketCapacity) {}

std::optional<std::string>
DuplicateBucketSort::draw(WichmannHillGenerator& generator, int count,
                          const std::function<void(SelectedNumber)>& onAccepted) {
    // The sum grows inside the callback, before onAccepted runs, so a caller that reads sum()
    // there finds the new number included.
    return sampler_.draw(generator, count, [&](const DrawnRow& row) {
        sum_ += row.numbers[0];
        if (onAccepted) {
            onAccepted(SelectedNumber{row.order, row.numbers[0]});
        }
    });
}

void DuplicateBucketSort::walk(const std::function<void(SelectedNumber)>& visit) const {
    for (const DrawnRow& row : sampler_.ascending()) {
        visit(SelectedNumber{row.order, row.numbers[0]});
    }
}

} // namespace tolvane::randomnumbers
