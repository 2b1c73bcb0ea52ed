// The title window's growth: the step sizes held in single precision.  Expected values: the
// window's designed sizes (3442.5 x 4957.5 twips at step 100, 6885 x 9915 at step 200) and, for
// step 1, 34.425 and 49.575 rounded to the nearest float (computed with Python's struct module).
#include "shell/title_growth.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::shell;

TEST(TitleGrowth, StepSizesInSinglePrecision) {
    EXPECT_EQ(titleGrowthStep(100).height, 3442.5f);
    EXPECT_EQ(titleGrowthStep(100).width, 4957.5f);
    EXPECT_EQ(titleGrowthStep(TitleGrowthSteps).height, 6885.0f);
    EXPECT_EQ(titleGrowthStep(TitleGrowthSteps).width, 9915.0f);
    EXPECT_EQ(titleGrowthStep(1).height, 34.424999237060546875f);
    EXPECT_EQ(titleGrowthStep(1).width, 49.575000762939453125f);
}

} // namespace
