// The projected quantity and the percentages of the unrestricted attribute results.  Expected
// texts: tests/appraisal/attribute/reference/unrestricted_figures.py (exact fractions).
#include "appraisal/attribute/unrestricted/unrestricted_figures.h"

#include <gtest/gtest.h>

namespace tolvane::appraisal::attribute {
namespace {

// An exact half goes to the even neighbour: 10 / 4 = 2.5 gives 2, and 14 / 4 = 3.5 gives 4. Other
// fractions go to the nearest: 2000 / 3 gives 667.
TEST(UnrestrictedFigures, ProjectedQuantityRoundsAnExactHalfToEven) {
    struct Case {
        // 64 bits wide, as the product k N of the last case needs about 62.
        std::int64_t N, n, k, projected;
    };
    const Case cases[] = {{10000, 320, 23, 719},
                          {10, 4, 1, 2},
                          {14, 4, 1, 4},
                          {4000, 320, 41, 512},
                          {1000, 3, 1, 333},
                          {1000, 3, 2, 667},
                          {5000, 640, 3, 23},
                          {1000000, 1600, 33, 20625},
                          // the largest universe, every item found: no overflow of k N
                          {2147483647, 2147483647, 2147483647, 2147483647}};
    for (const Case& c : cases) {
        EXPECT_EQ(projectedQuantity(c.k, c.n, c.N), c.projected)
            << c.k << "/" << c.n << " of " << c.N;
    }
}

TEST(UnrestrictedFigures, PercentTextRoundsTheDecimalHalfUp) {
    struct Case {
        std::int64_t k, n;
        const char* text;
    };
    // 41 / 320 = 12.8125 percent and 189 / 320 = 59.0625 percent tell the rules apart: rounding to
    // even would end them in 2, not 3.
    const Case cases[] = {{23, 320, "7.188%"}, {41, 320, "12.813%"}, {189, 320, "59.063%"},
                          {1, 200, ".500%"},   {3, 640, ".469%"},    {1, 3, "33.333%"},
                          {0, 5, ".000%"},     {5, 5, "100.000%"}};
    for (const Case& c : cases) {
        // The rate arrives as a double, and 23 / 320 has no exact binary form, yet the text must
        // round as the decimal 7.1875 does.
        EXPECT_EQ(percentText(static_cast<double>(c.k) / static_cast<double>(c.n)), c.text)
            << c.k << "/" << c.n;
    }
    EXPECT_EQ(limitPercentText(26, 1000), "2.600%");
}

} // namespace
} // namespace tolvane::appraisal::attribute
