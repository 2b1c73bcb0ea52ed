// Drawing numbers of a range without repeats, kept in ascending order as they are drawn.
//
// The range is spread over 40 buckets of equal width, each a short sorted list of values with
// their orders of selection, so the sequential output is a plain walk over the buckets.  A
// bucket's capacity is the caller's (200 for the single stage); all storage is allocated once,
// when the table is made, and nothing per number.
#pragma once

#include "randomnumbers/wichmann_hill_generator.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::randomnumbers {

// One accepted number with the order in which it was accepted.
struct SelectedNumber {
    std::int32_t order = 0;
    std::int32_t value = 0;
    bool operator==(const SelectedNumber&) const = default;
};

class DuplicateBucketSort {
public:
    static constexpr int bucketCount = 40;
    static constexpr int singleStageBucketCapacity = 200;

    // An empty table over low .. low + frameSize - 1, each bucket holding at most
    // `bucketCapacity` numbers.
    DuplicateBucketSort(std::int32_t rangeLow, double frameSize,
                        int bucketCapacity = singleStageBucketCapacity);

    // Accepts `count` new numbers, each drawn from the generator until it repeats none accepted
    // before; every accepted number gets the next order of selection and goes to onAccepted
    // (when given).  Fails, with the table as it stood before the failing candidate, when a
    // candidate would overfill its bucket.
    std::optional<std::string> draw(WichmannHillGenerator& generator, int count,
                                    const std::function<void(SelectedNumber)>& onAccepted = {});

    // The accepted numbers in ascending order of value (buckets 1 to 40 in turn).
    void walk(const std::function<void(SelectedNumber)>& visit) const;

    double sum() const { return sum_; } // of every accepted number
    std::int32_t selectionCounter() const { return selectionCounter_; }
    int countInBucket(int bucket) const { return counts_[bucket]; } // bucket 1..40
    int bucketCapacity() const { return capacity_; }

private:
    // The bucket (1..40) that holds an offset (1..frameSize).
    int bucketOf(double offset) const;

    std::int32_t rangeLow_;
    double frameSize_;
    // Bucket k's entries are slots[k * capacity_ .. k * capacity_ + counts_[k] - 1].
    SelectedNumber* bucket(int k) {
        return slots_.data() + static_cast<std::size_t>(k) * capacity_;
    }
    const SelectedNumber* bucket(int k) const {
        return slots_.data() + static_cast<std::size_t>(k) * capacity_;
    }

    int capacity_;
    std::vector<SelectedNumber> slots_;
    std::array<int, bucketCount + 1> counts_{};
    std::int32_t selectionCounter_ = 0;
    double sum_ = 0.0;
};

// The message that refuses a run whose numbers overflow a bucket.
extern const char* const bucketOverflowMessage;

} // namespace tolvane::randomnumbers
