// Drawing sets of numbers without repeats: the seeded sequences against the independent script
// tests/randomnumbers/reference/reference_sets.py, the frame positions and buckets of worked
// examples, and the limits of the sampler.
#include "randomnumbers/random_set_draw.h"
#include "randomnumbers/random_set_sampler.h"
#include "randomnumbers/seed_value.h"
#include "randomnumbers/single_stage_draw.h"

#include "support/core/random_requests.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <utility>

using namespace tolvane::randomnumbers;

namespace {
using tolvane::test_support::rangesOf;

// The rows as the reference script prints them: "ORDER:N1,N2,..." separated by blanks.
std::string shown(const std::vector<DrawnRow>& rows, int setSize) {
    std::ostringstream out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out << (r > 0 ? " " : "") << rows[r].order << ':';
        for (int k = 0; k < setSize; ++k) {
            out << (k > 0 ? "," : "") << rows[r].numbers[static_cast<std::size_t>(k)];
        }
    }
    return out.str();
}

struct ReferenceCase {
    const char* seedText;
    SetRanges ranges;
    int sequential;
    int spares;
    WichmannHillSeeds seeds;
    const char* sequentialRows;
    const char* spareRows;
};
} // namespace

// Each row: reference_sets.py SEED SEQUENTIAL SPARES LOW1 HIGH1 LOW2 HIGH2 ...
TEST(RandomSetDraw, FixedSeedsGiveTheReferenceSets) {
    const ReferenceCase cases[] = {
        // reference_sets.py 12345 5 3 1 20 1 30
        {"12345",
         rangesOf({{1, 20}, {1, 30}}),
         5,
         3,
         {11394, 24689, 22120},
         "3:7,11 1:10,1 2:12,8 5:13,11 4:14,27",
         "6:9,19 7:19,29 8:18,19"},
        // reference_sets.py 4711.25 4 2 1 10 100 150 7 9
        {"4711.25",
         rangesOf({{1, 10}, {100, 150}, {7, 9}}),
         4,
         2,
         {4419, 1128, 14192},
         "2:1,101,9 3:6,100,7 1:10,100,8 4:10,106,7",
         "5:5,110,8 6:5,129,8"},
        // reference_sets.py 2007.5 3 2 1 2 1 3 1 4
        {"2007.5",
         rangesOf({{1, 2}, {1, 3}, {1, 4}}),
         3,
         2,
         {6308, 30024, 5634},
         "2:1,3,2 1:2,1,3 3:2,3,4",
         "4:2,3,2 5:2,1,1"},
        // reference_sets.py 999 3 2 1 1000000 1 1000000 1 1000000 1 1000000
        {"999",
         rangesOf({{1, 1000000}, {1, 1000000}, {1, 1000000}, {1, 1000000}}),
         3,
         2,
         {27376, 19776, 28813},
         "1:424800,340081,518546,144149 3:694624,299345,436361,720654 "
         "2:854835,987206,377532,463202",
         "4:680287,699844,220200,219244 5:385015,39998,527775,854855"},
        // reference_sets.py 77 10 6 1 2 1 2 1 2 1 2: every set of the frame of 16, once
        {"77",
         rangesOf({{1, 2}, {1, 2}, {1, 2}, {1, 2}}),
         10,
         6,
         {11379, 1531, 9663},
         "10:1,1,1,2 2:1,2,1,1 4:1,2,1,2 1:1,2,2,1 7:1,2,2,2 8:2,1,1,2 3:2,1,2,2 9:2,2,1,2 "
         "6:2,2,2,1 5:2,2,2,2",
         "11:2,2,1,1 12:2,1,2,1 13:1,1,2,1 14:2,1,1,1 15:1,1,1,1 16:1,1,2,2"},
        // reference_sets.py 5 1 0 7 7 9 9 11 11 13 13: a frame of one set
        {"5",
         rangesOf({{7, 7}, {9, 9}, {11, 11}, {13, 13}}),
         1,
         0,
         {27074, 21158, 23243},
         "1:7,9,11,13",
         ""},
    };
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(c.seedText);
        const auto draw =
            drawRandomSets(seedValueFromText(c.seedText), c.ranges, c.sequential, c.spares);
        ASSERT_TRUE(draw.ok()) << draw.error();
        EXPECT_EQ(draw->seeds.x, c.seeds.x);
        EXPECT_EQ(draw->seeds.y, c.seeds.y);
        EXPECT_EQ(draw->seeds.z, c.seeds.z);
        EXPECT_EQ(shown(draw->sequential, c.ranges.setSize), c.sequentialRows);
        EXPECT_EQ(shown(draw->spares, c.ranges.setSize), c.spareRows);
    }
}

// The first set of seed 12345 over 1 to 20 and 1 to 30, by hand.  The seeds 11394, 24689 and
// 22120 step to 171 × 11394 mod 30269 = 11158, 172 × 24689 mod 30307 = 3528 and
// 170 × 22120 mod 30323 = 348; u = 11158/30269 + 3528/30307 + 348/30323 = 0.49651, so the
// first number is Int(0.49651 × 20) + 1 = 10.  The next step gives 1071, 676 and 28837,
// u = 1.00868 less its whole part = 0.00868, and the second number Int(0.00868 × 30) + 1 = 1.
// The set (10, 1) stands at frame position 9 × 30 + 0 + 1 = 271 and goes to bucket 19, the
// first b with b / 40 × 600 >= 271 (bucket 18 ends at 270).
TEST(RandomSetSampler, FirstSetWorkedByHand) {
    WichmannHillGenerator generator;
    generator.setSeeds({11394, 24689, 22120});
    RandomSetSampler sampler(rangesOf({{1, 20}, {1, 30}}), 40, 100);
    std::vector<DrawnRow> accepted;
    ASSERT_FALSE(sampler.draw(generator, 1, [&](const DrawnRow& r) { accepted.push_back(r); }));
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0], (DrawnRow{1, {10, 1, 0, 0}}));
    EXPECT_EQ(sampler.framePosition(accepted[0]), 271.0);
    EXPECT_EQ(sampler.bucketOf(271.0), 19);
    EXPECT_EQ(sampler.countInBucket(19), 1);
    EXPECT_EQ(generator.seeds().x, 1071);
}

// Frame positions and buckets of worked examples: (2, 1, 1) over 1-2, 1-3, 1-4 is position
// 1 × 12 + 0 + 0 + 1 = 13, in bucket 22 of 40 (22 × 24 / 40 = 13.2); (2, 1, 1, 1) over 1-2 to
// 1-5 is position 1 × 60 + 1 = 61, in bucket 16 of 30 (16 × 120 / 30 = 64, 15 × 4 = 60); the
// one set of a frame of one lies in the last bucket.
TEST(RandomSetSampler, FramePositionsAndBuckets) {
    const struct {
        SetRanges ranges;
        int buckets;
        DrawnRow set;
        double position;
        int bucket;
    } cases[] = {
        {rangesOf({{1, 2}, {1, 3}, {1, 4}}), 40, {0, {2, 1, 1, 0}}, 13.0, 22},
        {rangesOf({{1, 2}, {1, 3}, {1, 4}, {1, 5}}), 30, {0, {2, 1, 1, 1}}, 61.0, 16},
        {rangesOf({{1, 2}, {1, 3}, {1, 4}, {1, 5}}), 30, {0, {2, 3, 4, 5}}, 120.0, 30},
        {rangesOf({{4, 4}, {8, 8}, {1, 1}, {9, 9}}), 30, {0, {4, 8, 1, 9}}, 1.0, 30},
        {rangesOf({{10, 19}, {1, 5}}), 40, {0, {10, 1, 0, 0}}, 1.0, 1},
    };
    for (const auto& c : cases) {
        const RandomSetSampler sampler(c.ranges, c.buckets, 100);
        EXPECT_EQ(sampler.framePosition(c.set), c.position);
        EXPECT_EQ(sampler.bucketOf(c.position), c.bucket);
    }
}

// Sets of one number are the single stage's draw.  Reference: reference_draw.py 12345 1 1000
// 10 5, the same rows as reference_sets.py 12345 10 5 1 1000.
TEST(RandomSetSampler, SetsOfOneAreTheSingleStage) {
    const auto single = drawSingleStage(12345.0, {1, 1000, 1000.0, 10, 5});
    ASSERT_TRUE(single.ok());
    WichmannHillGenerator generator;
    generator.seed(12345.0);
    RandomSetSampler sampler(rangesOf({{1, 1000}}), 40, 200);
    std::vector<DrawnRow> spares;
    ASSERT_FALSE(sampler.draw(generator, 10));
    const std::vector<DrawnRow> sequential = sampler.ascending();
    ASSERT_FALSE(sampler.draw(generator, 5, [&](const DrawnRow& r) { spares.push_back(r); }));
    EXPECT_EQ(sequential, rowsOf(single->sequential));
    EXPECT_EQ(spares, rowsOf(single->spares));
    EXPECT_EQ(shown(sequential, 1), "2:9 4:236 10:337 5:340 6:346 1:497 3:556 9:641 7:658 8:884");
}

// The largest run the forms allow: every set different, the sequential ones ascending, the
// orders of selection 1 to 2,000 without a gap.
TEST(RandomSetSampler, TwoThousandSetsOfFourAreDistinctAndOrdered) {
    const auto draw = drawRandomSets(31.5, rangesOf({{1, 9}, {1, 9}, {1, 9}, {1, 9}}), 1500, 500);
    ASSERT_TRUE(draw.ok()) << draw.error();
    ASSERT_EQ(draw->sequential.size(), 1500u);
    ASSERT_EQ(draw->spares.size(), 500u);
    EXPECT_TRUE(
        std::is_sorted(draw->sequential.begin(), draw->sequential.end(),
                       [](const DrawnRow& a, const DrawnRow& b) { return a.numbers < b.numbers; }));
    std::set<std::array<std::int32_t, 4>> distinct;
    std::set<std::int32_t> orders;
    for (const auto* list : {&draw->sequential, &draw->spares}) {
        for (const DrawnRow& row : *list) {
            distinct.insert(row.numbers);
            orders.insert(row.order);
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_GE(row.numbers[k], 1);
                EXPECT_LE(row.numbers[k], 9);
            }
        }
    }
    EXPECT_EQ(distinct.size(), 2000u);
    EXPECT_EQ(*orders.begin(), 1);
    EXPECT_EQ(*orders.rbegin(), 2000);
    EXPECT_EQ(orders.size(), 2000u);
    for (std::size_t i = 0; i < draw->spares.size(); ++i) {
        EXPECT_EQ(draw->spares[i].order, static_cast<std::int32_t>(1501 + i));
    }
}

// The limits: more sets than the frame holds are refused before any is drawn, and a set that
// would overfill its bucket stops the draw with the sampler as it was.
TEST(RandomSetSampler, RefusesWhatCouldNeverBeDrawnOrOrdered) {
    WichmannHillGenerator generator;
    generator.seed(1.0);
    RandomSetSampler small(rangesOf({{1, 2}, {1, 2}}), 40, 100);
    const auto refusal = small.draw(generator, 5);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(*refusal, "The frame size is less than the number of requested random values.  "
                        "Re-enter the quantities of random numbers to be generated.");
    EXPECT_TRUE(small.ascending().empty());

    RandomSetSampler crowded(rangesOf({{1, 100}, {1, 100}}), 1, 3);
    const auto overflow = crowded.draw(generator, 4);
    ASSERT_TRUE(overflow.has_value());
    EXPECT_EQ(*overflow, bucketOverflowMessage);
    EXPECT_EQ(crowded.ascending().size(), 3u);
    EXPECT_EQ(crowded.countInBucket(1), 3);
}
