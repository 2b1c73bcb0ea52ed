// Drawing numbers of a range without repeats, kept in ascending order as they are drawn.
//
// The range is spread over 40 buckets of equal width, each a short sorted list of at most 200
// values with their orders of selection, so the sequential output is a plain walk over the
// buckets.  All storage is fixed; no allocation per number.
#pragma once

#include "randomnumbers/wichmann_hill_generator.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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
    static constexpr int bucketCapacity = 200;

    // An empty table over low .. low + frameSize - 1.
    DuplicateBucketSort(std::int32_t rangeLow, double frameSize);

    // Accepts `count` new numbers, each drawn from the generator until it repeats none accepted
    // before; every accepted number gets the next order of selection and goes to onAccepted
    // (when given).  Fails, with the table as it stood before the failing candidate, when a
    // candidate would be the 201st value of its bucket.
    std::optional<std::string> draw(WichmannHillGenerator& generator, int count,
                                    const std::function<void(SelectedNumber)>& onAccepted = {});

    // The accepted numbers in ascending order of value (buckets 1 to 40 in turn).
    void walk(const std::function<void(SelectedNumber)>& visit) const;

    double sum() const { return sum_; } // of every accepted number
    std::int32_t selectionCounter() const { return selectionCounter_; }
    int countInBucket(int bucket) const { return counts_[bucket]; } // bucket 1..40

private:
    // The bucket (1..40) that holds an offset (1..frameSize).
    int bucketOf(double offset) const;

    std::int32_t rangeLow_;
    double frameSize_;
    std::array<std::array<SelectedNumber, bucketCapacity>, bucketCount + 1> buckets_{};
    std::array<int, bucketCount + 1> counts_{};
    std::int32_t selectionCounter_ = 0;
    double sum_ = 0.0;
};

// The message that refuses a run whose numbers overflow a bucket.
extern const char* const bucketOverflowMessage;

} // namespace tolvane::randomnumbers
