// Drawing numbers of a range without repeats, kept in ascending order as they are drawn: the
// sampler of sets (random_set_sampler.h) for sets of one number, with 40 buckets of the
// caller's capacity (200 for the single stage), and the sum of the numbers drawn.
#pragma once

#include "randomnumbers/random_set_sampler.h"
#include "randomnumbers/selected_number.h"
#include "randomnumbers/wichmann_hill_generator.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tolvane::randomnumbers {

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
    std::int32_t selectionCounter() const {
        return static_cast<std::int32_t>(sampler_.ascending().size());
    }
    int countInBucket(int bucket) const { return sampler_.countInBucket(bucket); } // 1..40
    int bucketCapacity() const { return capacity_; }

private:
    int capacity_;
    RandomSetSampler sampler_;
    double sum_ = 0.0;
};

} // namespace tolvane::randomnumbers
