// The steps of the attribute sample-size search, driven by width functions made for each case,
// so that each rule (start, step, bracketing, bisection, choice, early ends) is seen on its own.
#include "samplesize/attribute_search.h"
#include "samplesize/whole_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace tolvane::samplesize;

namespace {

AttributeSearchInputs inputsFor(double rate, double range, std::int32_t universe,
                                std::array<bool, 4> levels = {true, true, true, true}) {
    return {rate, range, universe, levels};
}

TrialWidthFunction constantWidth(double w) {
    return [w](std::int32_t, int) { return TrialWidth{w, {}}; };
}

} // namespace

TEST(WholeNumbers, HalvesGoToTheEvenNeighbourWithin32Bits) {
    EXPECT_EQ(toInt32HalfEven(0.5), 0);
    EXPECT_EQ(toInt32HalfEven(1.5), 2);
    EXPECT_EQ(toInt32HalfEven(2.5), 2);
    EXPECT_EQ(toInt32HalfEven(-2.5), -2);
    EXPECT_EQ(toInt32HalfEven(436.31), 436);
    EXPECT_EQ(toInt32HalfEven(2.6), 3);
    EXPECT_EQ(toInt32HalfEven(2147483647.4), 2147483647);
    EXPECT_FALSE(toInt32HalfEven(1e300).has_value());
    EXPECT_FALSE(toInt32HalfEven(2147483647.5).has_value());
    EXPECT_FALSE(toInt32HalfEven(NAN).has_value());
}

TEST(AttributeStartSize, WorkedExampleOfTheUserGuide) {
    // N = 10,000, p = 5, r = 4: numerator 475; at 95 percent the denominator is 1.08867...
    // Start sizes and steps as the user guide lists them.
    const std::int32_t starts[] = {191, 311, 436, 730};
    const std::int32_t steps[] = {19, 31, 44, 73};
    for (int i = 0; i < 4; ++i) {
        const auto start = attributeStartSize(5, 4, 10000, attributeLevel(i).z);
        ASSERT_TRUE(start.has_value());
        EXPECT_EQ(*start, starts[i]);
        EXPECT_EQ(attributeStep(*start), steps[i]);
    }
}

TEST(AttributeStartSize, LargeStartSizesAreComputedIn32Bits) {
    // p = 50, r = 1, N = 1,000,000.  Python fractions: 16,158.34, 26,342.63, 36,993.39 and
    // 62,220.78; the last two do not fit a 16-bit integer.
    const std::int32_t expected[] = {16158, 26343, 36993, 62221};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(attributeStartSize(50, 1, 1000000, attributeLevel(i).z), expected[i]);
    }
}

TEST(AttributeStep, SmallStartSizes) {
    EXPECT_EQ(attributeStep(0), 0);
    EXPECT_EQ(attributeStep(5), 0); // 0.5 rounds to 0
    EXPECT_EQ(attributeStep(6), 1);
    EXPECT_EQ(attributeStep(15), 2);
    EXPECT_EQ(attributeStep(25), 2);
    EXPECT_EQ(attributeStep(26), 3);
}

TEST(AttributeSearch, UniverseOfOneGivesNoSizeAtAnyLevel) {
    int calls = 0;
    const auto result = searchAttributeSampleSizes(inputsFor(5, 4, 1), [&](std::int32_t, int) {
        ++calls;
        return TrialWidth{0.5, {}};
    });
    for (std::int32_t size : result.sizes) {
        EXPECT_EQ(size, kAttributeNotComputed);
    }
    EXPECT_EQ(calls, 0);
}

TEST(AttributeSearch, WidePrecisionRangeGivesStartSizeZero) {
    // p = 0.5, r = 60, N = 10,000: start sizes 0.09 and 0.37 (Python fractions) round to 0.
    const auto result = searchAttributeSampleSizes(inputsFor(0.5, 60, 10000), constantWidth(0.1));
    for (std::int32_t size : result.sizes) {
        EXPECT_EQ(size, kAttributeNotComputed);
    }
}

TEST(AttributeSearch, UnaskedLevelsAreNotSearched) {
    std::set<int> levelsSeen;
    const auto result = searchAttributeSampleSizes(
        inputsFor(5, 4, 10000, {true, false, true, false}), [&](std::int32_t n, int level) {
            levelsSeen.insert(level);
            return TrialWidth{4.0 / std::sqrt(static_cast<double>(n)), {}};
        });
    EXPECT_EQ(levelsSeen, (std::set<int>{0, 2}));
    EXPECT_EQ(result.sizes[1], kAttributeNotComputed);
    EXPECT_EQ(result.sizes[3], kAttributeNotComputed);
    EXPECT_NE(result.sizes[0], kAttributeNotComputed);
}

TEST(AttributeSearch, FindsTheCrossingOfAMonotoneWidth) {
    // w(n) = 0.4 / sqrt(n) meets R = 0.04 at n = 100 exactly; w(99) is farther from R than
    // w(100), so 100 is the size whatever the start (hand computation).
    const auto result = searchAttributeSampleSizes(inputsFor(5, 4, 10000), [](std::int32_t n, int) {
        return TrialWidth{0.4 / std::sqrt(static_cast<double>(n)), {}};
    });
    for (std::int32_t size : result.sizes) {
        EXPECT_EQ(size, 100);
    }
    EXPECT_FALSE(result.underThirty);
}

TEST(AttributeSearch, EquallyCloseNeighboursGiveTheSmallerSize) {
    // Widths in binary fractions: R = 7.8125 / 100 = 5/64 and w(n) = 5/64 + (300.5 - n) / 1024,
    // so w(300) and w(301) lie exactly 1/2048 on either side of R (start size 262).
    const auto result = searchAttributeSampleSizes(
        inputsFor(50, 7.8125, 10000, {true, false, false, false}), [](std::int32_t n, int) {
            return TrialWidth{5.0 / 64.0 + (300.5 - n) / 1024.0, {}};
        });
    EXPECT_EQ(result.sizes[0], 300);
}

TEST(AttributeSearch, SteppingPastTheUniverseTakesTheUniverseWithoutTheUnderThirtyNote) {
    // p = 50, r = 10, N = 20: start sizes 18 to 19 (Python fractions), step 2; a width that
    // never reaches the precision steps past N.
    const auto result = searchAttributeSampleSizes(inputsFor(50, 10, 20), constantWidth(1.0));
    for (std::int32_t size : result.sizes) {
        EXPECT_EQ(size, 20);
    }
    EXPECT_FALSE(result.underThirty);
}

TEST(AttributeSearch, ASearchedSizeUnderThirtyRaisesTheNote) {
    const auto result = searchAttributeSampleSizes(
        inputsFor(50, 10, 20, {true, false, false, false}), [](std::int32_t n, int) {
            return TrialWidth{n >= 12 ? 0.05 : 0.2, {}};
        });
    EXPECT_EQ(result.sizes[0], 12);
    EXPECT_TRUE(result.underThirty);
}

TEST(AttributeSearch, SteppingBelowTwoEndsTheLevelEvenWhenTheTrialSizeTurnsNegative) {
    // p = 50, r = 25.1, N = 10,000 at 80 percent: start 26, step 3 (Python fractions give
    // 26.004).  A width always below R steps 26, 23, ..., 5, 2, then -1: no size.
    ASSERT_EQ(attributeStartSize(50, 25.1, 10000, attributeLevel(0).z), 26);
    std::set<std::int32_t> trials;
    const auto result = searchAttributeSampleSizes(
        inputsFor(50, 25.1, 10000, {true, false, false, false}), [&](std::int32_t n, int) {
            trials.insert(n);
            return TrialWidth{0.0, {}};
        });
    EXPECT_EQ(result.sizes[0], kAttributeNotComputed);
    EXPECT_EQ(*trials.begin(), 2);
    EXPECT_EQ(trials.size(), 9u); // 26, 23, 20, 17, 14, 11, 8, 5, 2
}

TEST(AttributeSearch, AStoppedEvaluationGoesOnWithTheKeptWidthAndLeavesItsLine) {
    // The evaluation at 100 stops; the search goes on with the width of the trial before it.
    int stops = 0;
    const auto result = searchAttributeSampleSizes(
        inputsFor(5, 4, 10000, {true, false, false, false}), [&](std::int32_t n, int) {
            if (n == 100 && stops == 0) {
                ++stops;
                return TrialWidth{std::nullopt, "NO. OF ITERATIONS > 100 -- EXITING"};
            }
            return TrialWidth{0.4 / std::sqrt(static_cast<double>(n)), {}};
        });
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(result.diagnostics, std::vector<std::string>{"NO. OF ITERATIONS > 100 -- EXITING"});
    EXPECT_NE(result.sizes[0], kAttributeNotComputed);
}
