// Stratified sample sizes: the Neyman allocation of a known total with its achieved precision,
// and the sizes that reach a precision when the total is unknown.  Expected figures come from
// tests/samplesize/reference/stratified_sizes.py (exact rational arithmetic), which reproduces
// the worked examples of the user documentation; where a case differs from those examples
// because every stratum now keeps at least two items, because the sizes of an unknown total
// are worked out again once strata are reduced, or because a census of every stratum shows
// its sizes, the comment says so.
#include "samplesize/neyman_allocation.h"
#include "samplesize/stratified_sizes.h"
#include "stats/normal_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tolvane::samplesize;
using tolvane::stats::NormalZConstants;

namespace {

const std::array<double, kLevels> kZ = {NormalZConstants::z80, NormalZConstants::z90,
                                        NormalZConstants::z95, NormalZConstants::z99};

std::vector<std::string> textsOf(const std::vector<SizeText>& texts) {
    std::vector<std::string> shown;
    for (const SizeText& text : texts) {
        shown.push_back(text.text);
    }
    return shown;
}

TEST(NeymanRounding, FirstSharesRoundUpWithinTheTolerance) {
    struct Case {
        double product;
        std::int64_t size;
    };
    const Case cases[] = {{12.0, 12},    {12.3, 13},  {12.00000005, 12},
                          {106.86, 107}, {1.0686, 2}, {0.2, 1},
                          {0.0, 0},      {24.0, 24},  {99999999.0, 99999999}};
    for (const Case& c : cases) {
        EXPECT_EQ(roundShareUp(c.product), c.size) << c.product;
    }
}

TEST(NeymanRounding, RedistributedSharesRoundToEven) {
    EXPECT_EQ(roundShareNearest(2.5), 2);
    EXPECT_EQ(roundShareNearest(3.5), 4);
    EXPECT_EQ(roundShareNearest(12.5), 12);
    EXPECT_EQ(roundShareNearest(13.5), 14);
    EXPECT_EQ(roundShareNearest(90.0), 90);
}

struct KnownCase {
    const char* what;
    std::vector<SizeStratum> strata;
    double total;
    std::vector<std::int64_t> sizes;
    std::vector<std::string> texts;
    double calculated;
    bool underThirty;
    bool reduced;
    bool everyFirstOver;
};

TEST(KnownTotalAllocation, SizesTextsAndFlags) {
    const KnownCase cases[] = {
        {"no capping, rounded up",
         {{50, 10, 1000}, {40, 20, 500}, {100, 5, 200}},
         100,
         {48, 48, 5},
         {"48", "48", "5 (*)"},
         101,
         true,
         false,
         false},
        {"exact shares are not rounded up",
         {{20, 1, 100}, {30, 3, 100}},
         40,
         {10, 30},
         {"10 (*)", "30"},
         40,
         true,
         false,
         false},
        {"one stratum reduced",
         {{200, 100, 10}, {50, 5, 1000}},
         100,
         {10, 90},
         {"10 (*,#)", "90"},
         100,
         true,
         true,
         false},
        {"two reducing passes",
         {{100, 20, 10}, {100, 10, 10}, {100, 50, 20}, {100, 1, 500}},
         100,
         {10, 10, 20, 60},
         {"10 (*,#)", "10 (*,#)", "20 (*,#)", "60"},
         100,
         true,
         true,
         false},
        {"a size under 30 in the first allocation only",
         {{10, 100, 30}, {10, 1, 1000}},
         70,
         {30, 40},
         {"30 (#)", "40"},
         70,
         true,
         true,
         false},
        {"every stratum over its universe at once",
         {{1, 10, 10}, {1, 10, 20}},
         100,
         {10, 20},
         {"10 (*,#)", "20 (*,#)"},
         30,
         true,
         true,
         true},
        {"a stratum of exactly 30 taken whole",
         {{1, 10, 30}, {1, 10, 40}},
         1000,
         {30, 40},
         {"30 (#)", "40 (#)"},
         70,
         false,
         true,
         true},
        // Every stratum reduced through the passes: the census sizes are shown with their marks
        // (the documentation's example shows "---" for both strata).
        {"every stratum reduced through the passes",
         {{1, 10, 100}, {1, 1, 100}},
         250,
         {100, 100},
         {"100 (#)", "100 (#)"},
         200,
         true,
         true,
         false},
        // Strata that the allocation would leave with fewer than two items get two (the
        // documentation's example, with a total of 3, leaves three strata with none).
        {"strata raised to two items",
         {{10, 100, 2}, {10, 1, 10}, {10, 1, 10}, {10, 1, 10}},
         8,
         {2, 2, 2, 2},
         {"2 (*,#)", "2 (*)", "2 (*)", "2 (*)"},
         8,
         true,
         true,
         false},
        {"one stratum", {{1, 5, 7}}, 5, {5}, {"5 (*)"}, 5, true, false, false},
        {"one stratum over its universe", {{1, 5, 7}}, 9, {7}, {"7 (*,#)"}, 7, true, true, true},
    };
    for (const KnownCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = allocateKnownTotal(c.strata, c.total, kZ);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result->allocation.sizes, c.sizes);
        EXPECT_EQ(textsOf(result->texts), c.texts);
        EXPECT_EQ(result->calculatedTotal, c.calculated);
        EXPECT_EQ(result->totalDiffers, c.calculated != c.total);
        EXPECT_EQ(result->allocation.underThirty, c.underThirty);
        EXPECT_EQ(result->allocation.reduced, c.reduced);
        EXPECT_EQ(result->allocation.everyFirstSizeOverUniverse, c.everyFirstOver);
    }
}

TEST(KnownTotalAllocation, AchievedPrecisionAndUniverse) {
    // stratified_sizes.py: known([(50,10,1000),(40,20,500),(100,5,200)], 100).
    const auto result = allocateKnownTotal({{50, 10, 1000}, {40, 20, 500}, {100, 5, 200}}, 100, kZ);
    ASSERT_TRUE(result.ok());
    EXPECT_NEAR(result->precision[0], 0.02869760908913203, 1e-15);
    EXPECT_NEAR(result->precision[1], 0.03683298250664368, 1e-15);
    EXPECT_NEAR(result->precision[2], 0.04388920568575555, 1e-15);
    EXPECT_NEAR(result->precision[3], 0.05768019361916561, 1e-15);
    EXPECT_NEAR(result->universe.mean, 900.0 / 17.0, 1e-12);
    EXPECT_NEAR(result->universe.stdDev, 22.232648457605009, 1e-12);
    EXPECT_EQ(result->universe.size, 1700);
    EXPECT_NEAR(result->ratios[0], 48.0 / 101.0, 1e-15);
    EXPECT_NEAR(result->ratios[2], 5.0 / 101.0, 1e-15);

    // One stratum reduced: the 95 percent precision 0.0189502 (reference 0.01895021724867908).
    const auto reduced = allocateKnownTotal({{200, 100, 10}, {50, 5, 1000}}, 100, kZ);
    EXPECT_NEAR(reduced->precision[2], 0.01895021724867908, 1e-15);

    // One stratum: 1.5317471 at 80 percent (reference 1.531747095476665).
    const auto single = allocateKnownTotal({{1, 5, 7}}, 5, kZ);
    EXPECT_NEAR(single->precision[0], 1.531747095476665, 1e-14);

    // Every stratum taken whole: nothing left to estimate.
    const auto whole = allocateKnownTotal({{1, 10, 10}, {1, 10, 20}}, 100, kZ);
    for (double precision : whole->precision) {
        EXPECT_EQ(precision, 0.0);
    }
}

TEST(UniverseFigures, StandardDeviationStaysRightForLargeMeans) {
    // Means near a million with deviations of 0.01: the deviations about the universe mean give
    // 0.1253993620398445 (reference); the raw sums lose every digit to cancellation.
    const UniverseFigures figures =
        universeFigures({{1000000.5, 0.01, 10}, {1000000.25, 0.01, 10}});
    EXPECT_NEAR(figures.stdDev, 0.1253993620398445, 1e-12);
    EXPECT_EQ(figures.mean, 1000000.375);
}

struct UnknownCase {
    const char* what;
    std::vector<SizeStratum> strata;
    double precision;
    double z;
    double firstTotal;
    std::vector<std::int64_t> sizes;
    std::vector<std::string> texts;
    bool underThirty;
    bool reduced;
};

TEST(UnknownTotalCell, SizesReachThePrecision) {
    const UnknownCase cases[] = {
        {"no capping",
         {{100, 50, 1000}, {500, 400, 200}, {40, 10, 50}},
         0.05,
         NormalZConstants::z95,
         278.91001588412547,
         {107, 171, 2},
         {"107", "171", "2 (*)"},
         true,
         false},
        // Once stratum 2 is taken whole the others are sized again for 1 percent (the
        // documentation's example keeps n = 212.7 and gives 122, 60, 31, which reach 5.7
        // percent).
        {"one reducing pass",
         {{100, 40, 1000}, {800, 900, 60}, {50, 20, 500}},
         0.01,
         NormalZConstants::z99,
         212.69949451028074,
         {889, 60, 223},
         {"889", "60 (#)", "223"},
         true,
         true},
        // The documentation's example gives 128, 40, 96, 25.
        {"two reducing passes",
         {{50, 30, 2000}, {900, 1500, 40}, {200, 150, 300}, {400, 600, 25}},
         0.02,
         NormalZConstants::z95,
         289.36648375017313,
         {579, 40, 300, 25},
         {"579", "40 (#)", "300 (#)", "25 (*,#)"},
         true,
         true},
        // The documentation's example leaves stratum 5 with no item; it now has two.
        {"a stratum raised to two items",
         {{10, 6000, 200}, {100, 3000, 5000}, {10, 1000, 200}, {10, 100, 5000}, {1, 1, 400}},
         0.02,
         NormalZConstants::z95,
         5442.313437201009,
         {200, 5000, 200, 3052, 2},
         {"200 (#)", "5000 (#)", "200 (#)", "3052", "2 (*)"},
         true,
         true},
    };
    for (const UnknownCase& c : cases) {
        SCOPED_TRACE(c.what);
        const UniverseFigures universe = universeFigures(c.strata);
        const auto cell = sizeUnknownTotalCell(c.strata, universe, c.precision, c.z);
        ASSERT_TRUE(cell.ok());
        EXPECT_NEAR(cell->allocation.firstTotal, c.firstTotal, 1e-9);
        EXPECT_EQ(cell->allocation.sizes, c.sizes);
        EXPECT_EQ(textsOf(cell->texts), c.texts);
        EXPECT_EQ(cell->allocation.underThirty, c.underThirty);
        EXPECT_EQ(cell->allocation.reduced, c.reduced);
    }
}

TEST(UnknownTotalCell, AStratumFarSmallerThanTheOthersStillGetsItsItems) {
    // Shares of 1 and 2e-20 (the large one rounds to 1): whatever the passes fix, every size
    // stays whole, at least two and within its universe.
    const std::vector<SizeStratum> strata = {{1, 1e9, 1e9}, {1, 0.01, 2}};
    const UniverseFigures universe = universeFigures(strata);
    for (double precision : {0.01, 0.15}) {
        const auto cell = sizeUnknownTotalCell(strata, universe, precision, NormalZConstants::z80);
        ASSERT_TRUE(cell.ok());
        for (std::size_t h = 0; h < strata.size(); ++h) {
            EXPECT_GE(cell->allocation.sizes[h], 2);
            EXPECT_LE(static_cast<double>(cell->allocation.sizes[h]), strata[h].universe);
        }
    }
}

TEST(UnknownTotalCell, UniverseOfTheDocumentedExample) {
    const UniverseFigures universe =
        universeFigures({{100, 50, 1000}, {500, 400, 200}, {40, 10, 50}});
    EXPECT_DOUBLE_EQ(universe.mean, 161.6);
    EXPECT_NEAR(universe.stdDev, 222.606020, 5e-7);
    EXPECT_EQ(universe.size, 1250);
    const std::vector<double> shares =
        neymanShares({{100, 50, 1000}, {500, 400, 200}, {40, 10, 50}});
    EXPECT_NEAR(shares[0], 0.383142, 5e-7);
    EXPECT_NEAR(shares[1], 0.613027, 5e-7);
    EXPECT_NEAR(shares[2], 0.003831, 5e-7);
}

TEST(StratumSizeText, MarksBySizeAndUniverse) {
    EXPECT_EQ(stratumSizeText(45, 100).text, "45");
    EXPECT_EQ(stratumSizeText(45, 45).text, "45 (#)");
    EXPECT_EQ(stratumSizeText(45, 45).mark, " (#)");
    EXPECT_EQ(stratumSizeText(29, 100).text, "29 (*)");
    EXPECT_EQ(stratumSizeText(29, 29).text, "29 (*,#)");
    EXPECT_EQ(stratumSizeText(0, 10).text, "---");
    EXPECT_EQ(stratumSizeText(0, 10).mark, "");
    EXPECT_EQ(totalSizeText(280), "280");
    EXPECT_EQ(totalSizeText(29), "29 (*)");
    EXPECT_EQ(totalSizeText(0), "");
}

} // namespace
