/*
 * Checks a table that draws distinct random numbers from a range and keeps them sorted by value in
 * 40 buckets of limited capacity. A seeded generator feeds draw, which returns a message when it
 * refuses and nothing when it succeeds; walk then yields the held numbers in ascending value. A
 * second draw on the same table carries on the order numbers and the sum, and passes its numbers
 * to a callback as spares. The literal results hold only for the seed, range and count they stand
 * beside, so these must be changed together.
 */
#include "randomnumbers/duplicate_bucket_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace tolvane::randomnumbers;

namespace {
// Copies what walk yields without sorting it, so a comparison with the result also tests the order
// of the walk.
std::vector<SelectedNumber> walked(const DuplicateBucketSort& table) {
    std::vector<SelectedNumber> result;
    table.walk([&](SelectedNumber n) { result.push_back(n); });
    return result;
}

WichmannHillGenerator seeded(double seed) {
    WichmannHillGenerator generator;
    generator.seed(seed);
    return generator;
}
// The same draw with buckets of 3,000 (the RHC selection's) holds the whole range: 250 numbers a
// bucket, each of 1..10,000 once.
TEST(DuplicateBucketSort, CallerCapacityHoldsWhatTheSingleStageRefuses) {
    WichmannHillGenerator generator;
    generator.setSeeds({1, 1, 1});
    DuplicateBucketSort table(1, 10000.0, 3000);
    EXPECT_EQ(table.bucketCapacity(), 3000);
    EXPECT_FALSE(table.draw(generator, 10000).has_value());
    // Forty buckets of 250 account for all 10,000 numbers; the walk below then wants each value to
    // be one more than the last, which rules out repeats and gaps.
    for (int k = 1; k <= 40; ++k) {
        EXPECT_EQ(table.countInBucket(k), 250);
    }
    std::int32_t expected = 1;
    table.walk([&](SelectedNumber s) { EXPECT_EQ(s.value, expected++); });
}

} // namespace

// Reference: tests/randomnumbers/reference/reference_draw.py 12345 1 1000 10 5
TEST(DuplicateBucketSort, SequentialAndSparesOfTheReference) {
    auto generator = seeded(12345.0);
    DuplicateBucketSort table(1, 1000.0);
    ASSERT_FALSE(table.draw(generator, 10).has_value());
    // Each pair is order, then value: {2, 9} was drawn second but comes first because 9 is the
    // smallest.
    const std::vector<SelectedNumber> sequential = {{2, 9},   {4, 236}, {10, 337}, {5, 340},
                                                    {6, 346}, {1, 497}, {3, 556},  {9, 641},
                                                    {7, 658}, {8, 884}};
    EXPECT_EQ(walked(table), sequential);
    std::vector<SelectedNumber> spares;
    ASSERT_FALSE(
        table.draw(generator, 5, [&](SelectedNumber n) { spares.push_back(n); }).has_value());
    // Spares arrive as they are drawn, not by value, so 852 follows 947; their orders go on from
    // the ten sequential numbers.
    EXPECT_EQ(spares,
              (std::vector<SelectedNumber>{{11, 404}, {12, 624}, {13, 927}, {14, 947}, {15, 852}}));
    // The ten sequential values add up to 4504 and the five spares to 3754, so the sum covers both
    // draws.
    EXPECT_EQ(table.sum(), 8258.0);
    EXPECT_EQ(table.selectionCounter(), 15);
}

TEST(DuplicateBucketSort, RangeOfFortyPutsOneNumberInEachBucket) {
    auto generator = seeded(12.341);
    DuplicateBucketSort table(1, 40.0);
    ASSERT_FALSE(table.draw(generator, 40).has_value());
    const auto all = walked(table);
    ASSERT_EQ(all.size(), 40u);
    std::set<int> orders;
    for (int k = 1; k <= 40; ++k) {
        EXPECT_EQ(table.countInBucket(k), 1);
        EXPECT_EQ(all[k - 1].value, k);
        orders.insert(all[k - 1].order);
    }
    // Forty different orders with 1 and 40 at the ends can only be 1 to 40 without a gap.
    EXPECT_EQ(orders.size(), 40u);
    EXPECT_EQ(*orders.begin(), 1);
    EXPECT_EQ(*orders.rbegin(), 40);
    EXPECT_EQ(table.sum(), 820.0);
}

TEST(DuplicateBucketSort, RangeOfTenUsesEveryFourthBucket) {
    auto generator = seeded(3.0);
    DuplicateBucketSort table(101, 10.0);
    ASSERT_FALSE(table.draw(generator, 10).has_value());
    for (int k = 1; k <= 40; ++k) {
        // The bucket follows the place in the range, not the value itself: 101 is the first of ten
        // and lands in bucket 4, 110 is the tenth and lands in bucket 40.
        EXPECT_EQ(table.countInBucket(k), k % 4 == 0 ? 1 : 0) << k;
    }
    const auto all = walked(table);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(all[i].value, 101 + i);
    }
}

TEST(DuplicateBucketSort, NoRepeatsAscendingWalkAndSparesAfterSequentialOrders) {
    auto generator = seeded(777.77);
    DuplicateBucketSort table(1, 2500.0);
    ASSERT_FALSE(table.draw(generator, 1500).has_value());
    const auto sequential = walked(table);
    ASSERT_EQ(sequential.size(), 1500u);
    EXPECT_TRUE(std::is_sorted(sequential.begin(), sequential.end(),
                               [](auto a, auto b) { return a.value < b.value; }));
    std::vector<int> orders;
    for (auto n : sequential) {
        orders.push_back(n.order);
    }
    std::sort(orders.begin(), orders.end());
    for (int i = 0; i < 1500; ++i) {
        ASSERT_EQ(orders[i], i + 1);
    }
    std::set<int> seen;
    for (auto n : sequential) {
        seen.insert(n.value);
    }
    int nextOrder = 1501;
    double sum = 0;
    ASSERT_FALSE(table
                     .draw(generator, 500,
                           [&](SelectedNumber n) {
                               EXPECT_EQ(n.order, nextOrder++);
                               // insert reports false for a value already in the set, so a spare
                               // that repeats a sequential number or another spare fails here.
                               EXPECT_TRUE(seen.insert(n.value).second) << n.value;
                           })
                     .has_value());
    for (int v : seen) {
        sum += v;
    }
    EXPECT_EQ(table.sum(), sum);
}

TEST(DuplicateBucketSort, WholeRangeDrawnOnce) {
    auto generator = seeded(42.0);
    DuplicateBucketSort table(7, 300.0);
    ASSERT_FALSE(table.draw(generator, 300).has_value());
    const auto all = walked(table);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(all[i].value, 7 + i);
    }
}

TEST(DuplicateBucketSort, SparesWithoutSequentialNumbersStartAtOrderOne) {
    auto generator = seeded(5.0);
    DuplicateBucketSort table(1, 100.0);
    ASSERT_FALSE(table.draw(generator, 0).has_value());
    EXPECT_TRUE(walked(table).empty());
    std::vector<int> orders;
    ASSERT_FALSE(
        table.draw(generator, 3, [&](SelectedNumber n) { orders.push_back(n.order); }).has_value());
    EXPECT_EQ(orders, (std::vector<int>{1, 2, 3}));
}

TEST(DuplicateBucketSort, RefusesMoreNumbersThanTheRangeHolds) {
    auto generator = seeded(5.0);
    DuplicateBucketSort table(1, 3.0);
    EXPECT_TRUE(table.draw(generator, 4).has_value());
    // A refused request leaves nothing behind, not even the three numbers that would have fitted.
    EXPECT_TRUE(walked(table).empty());
}

// A range of 10,000 gives every bucket 250 numbers; asking for all of them fills some bucket to
// 200 first, and its 201st value is refused instead of overflowing the table.
TEST(DuplicateBucketSort, FullBucketIsRefused) {
    WichmannHillGenerator generator;
    generator.setSeeds({1, 1, 1});
    DuplicateBucketSort table(1, 10000.0);
    const auto refusal = table.draw(generator, 10000);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(*refusal, bucketOverflowMessage);
    int held = 0;
    for (int k = 1; k <= 40; ++k) {
        EXPECT_LE(table.countInBucket(k), 200);
        held += table.countInBucket(k);
    }
    // The value that found its bucket full must not be counted: the counter equals the numbers
    // actually held.
    EXPECT_EQ(held, table.selectionCounter());
}
