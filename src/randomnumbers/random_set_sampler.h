// Drawing sets of one to four numbers without repeats, each number from its own range, kept in
// ascending order as they are drawn.
//
// A set's frame position reads its numbers as the digits of a mixed-radix number, the first
// most significant.  The frame is split into buckets over consecutive stretches of positions,
// each holding at most a fixed number of sets; a set that would overfill its bucket stops the
// draw.  The sets themselves are kept in one ascending list (compared number by number), so the
// sequential list comes out ordered however large the frame.
#pragma once

#include "randomnumbers/random_number_run.h"
#include "randomnumbers/wichmann_hill_generator.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::randomnumbers {

// The ranges of a set's numbers.
struct SetRanges {
    int setSize = 2;                   // 1 to 4
    std::array<std::int32_t, 4> low{}; // low end of number k
    std::array<double, 4> size{};      // high - low + 1 of number k

    // The product of the sizes: how many different sets there are.
    double frameSize() const;
};

// A bucket capacity that never fills: the buckets grow with the numbers they receive.
inline constexpr int growingBuckets = std::numeric_limits<int>::max();

// The message that refuses a run whose sets overfill a bucket.
extern const char* const bucketOverflowMessage;

class RandomSetSampler {
public:
    // An empty sampler over the ranges, with `bucketCount` buckets of `bucketCapacity` sets.
    RandomSetSampler(const SetRanges& ranges, int bucketCount, int bucketCapacity);

    // Accepts `count` new sets, each drawn number by number (one generator step a number, the
    // first number first) until it repeats no set accepted before; every accepted set gets the
    // next order of selection and goes to onAccepted (when given).  Fails, with the sampler as
    // it stood before the failing candidate, when the frame cannot hold that many more sets or
    // a candidate would overfill its bucket.
    std::optional<std::string> draw(WichmannHillGenerator& generator, int count,
                                    const std::function<void(const DrawnRow&)>& onAccepted = {});

    // The accepted sets in ascending order.
    const std::vector<DrawnRow>& ascending() const { return sets_; }

    // The 1-based rank of a set in the frame, in double precision.
    double framePosition(const DrawnRow& set) const;
    // The bucket (1..bucketCount) of a frame position: the first b with b / count × frame size
    // at least the position.
    int bucketOf(double position) const;
    int countInBucket(int bucket) const { return counts_[static_cast<std::size_t>(bucket)]; }

private:
    SetRanges ranges_;
    double frameSize_;
    int bucketCount_;
    int bucketCapacity_;
    std::vector<DrawnRow> sets_;
    std::vector<int> counts_; // index 1..bucketCount
};

} // namespace tolvane::randomnumbers
