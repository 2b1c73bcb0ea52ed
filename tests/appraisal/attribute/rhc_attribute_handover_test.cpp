// The figures the RHC attribute appraisals hand to their results forms.  Expected values by hand:
// each figure rounded to the nearest whole number, halves to the even neighbour, the lower limits
// raised to 0 after the range check; 2,147,483,647 is the largest figure a results box holds.
#include "appraisal/attribute/rhc_attribute_handover.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using namespace tolvane::appraisal::attribute;
using tolvane::stats::ConfidenceLimits;

namespace {

std::array<ConfidenceLimits, 3> limits(std::array<double, 3> lower, std::array<double, 3> upper) {
    std::array<ConfidenceLimits, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i].lower = lower[i];
        out[i].upper = upper[i];
    }
    return out;
}

} // namespace

TEST(RhcAttributeHandOver, RoundsHalvesToEvenAndRaisesLowerLimitsToZero) {
    const auto h = rhcAttributeHandOver(
        132.5, 65.155, limits({48.5, -0.4, -30.87}, {215.5, 2147483647.0, 260.5}), {4, 2, 7, 4});
    ASSERT_TRUE(h) << h.error();
    EXPECT_EQ(h->projectedQuantity, 132);
    EXPECT_EQ(h->lowerQuantity, (std::array<std::int64_t, 3>{48, 0, 0}));
    EXPECT_EQ(h->upperQuantity, (std::array<std::int64_t, 3>{216, 2147483647, 260}));
    // The figures as computed stay beside the rounded ones, for the results form to show as the
    // report prints them (132.5 as 133); only the lower limits below 0 are raised to 0.
    EXPECT_EQ(h->projectedFigure, 132.5);
    EXPECT_EQ(h->lowerFigure, (std::array<double, 3>{48.5, 0.0, 0.0}));
    EXPECT_EQ(h->upperFigure, (std::array<double, 3>{215.5, 2147483647.0, 260.5}));
    EXPECT_EQ(h->stdError, 65.155);
    EXPECT_EQ(h->primaryUniverse, 4);
    EXPECT_EQ(h->primarySample, 2);
    EXPECT_EQ(h->secondaryUniverse, 7);
    EXPECT_EQ(h->secondarySample, 4);
}

TEST(RhcAttributeHandOver, RefusesFiguresBeyondTheResultsBoxes) {
    const char* message = "The projected quantity or its confidence limits are too large to be "
                          "shown.  Check the sizes in your files.";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A lower limit below -2,147,483,647 is refused before it would be raised to 0.
    const std::array<std::array<ConfidenceLimits, 3>, 3> tooLarge = {
        limits({1, 2, 3}, {4, 5, 2147483647.5}),
        limits({1, -2147483648.0, 3}, {4, 5, 6}),
        limits({1, 2, nan}, {4, 5, 6}),
    };
    for (const auto& l : tooLarge) {
        const auto h = rhcAttributeHandOver(3, 1, l, {});
        ASSERT_FALSE(h);
        EXPECT_EQ(h.error(), message);
    }
    const auto estimate = rhcAttributeHandOver(2147483648.0, 1, limits({1, 2, 3}, {4, 5, 6}), {});
    ASSERT_FALSE(estimate);
    EXPECT_EQ(estimate.error(), message);
}
