// A totals line is told by its amounts: each equals its column's sum over the items before it.
#include "datasources/running_totals.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvane::datasources {
namespace {

using Amounts = std::vector<double>;

struct TotalsCase {
    const char* what;
    std::vector<Amounts> items; // added in order
    Amounts line;               // then asked about
    bool sums;
};

TEST(RunningTotals, ALineIsSumsOnlyWhenEveryColumnEqualsItsSumAfterTwoItems) {
    const TotalsCase cases[] = {
        {"two items and their total", {{450.00}, {1250.25}}, {1700.25}, true},
        {"cents that binary fractions cannot hold", {{0.10}, {0.20}}, {0.30}, true},
        {"many cents", {{0.01}, {0.01}, {0.01}, {0.01}, {0.01}, {0.01}, {0.01}}, {0.07}, true},
        {"negatives", {{-45.50}, {100.00}, {-4.50}}, {50.00}, true},
        {"one item is never summed", {{450.00}}, {450.00}, false},
        {"a cent off", {{450.00}, {1250.25}}, {1700.24}, false},
        {"sums of zero tell nothing", {{0.0}, {0.0}}, {0.0}, false},
        {"three columns, all summed", {{10, 8, 2}, {20, 20, 0}}, {30, 28, 2}, true},
        {"three columns, one not", {{10, 8, 2}, {20, 20, 0}}, {30, 28, 3}, false},
        {"zero differences beside summed values", {{10, 10, 0}, {20, 20, 0}}, {30, 30, 0}, true},
        {"another number of amounts", {{10, 8}, {20, 20}}, {30}, false},
        {"items of mixed numbers of amounts", {{10}, {20, 1}, {5}}, {35}, false},
        {"large amounts", {{1234567890.12}, {9876543210.98}}, {11111111101.10}, true},
        {"six columns, all summed",
         {{1, 2, 3, 4, 5, 0.10}, {10, 20, 30, 40, 50, 0.20}},
         {11, 22, 33, 44, 55, 0.30},
         true},
        {"six columns, the last not",
         {{1, 2, 3, 4, 5, 6}, {10, 20, 30, 40, 50, 60}},
         {11, 22, 33, 44, 55, 67},
         false},
        {"four columns, then five", {{1, 2, 3, 4}, {1, 2, 3, 4, 5}}, {2, 4, 6, 8, 5}, false},
    };
    for (const auto& c : cases) {
        RunningTotals totals;
        for (const auto& item : c.items)
            totals.add(item);
        EXPECT_EQ(totals.areSums(c.line), c.sums) << c.what;
    }
}

TEST(RunningTotals, ARestartBeginsANewGroup) {
    RunningTotals totals;
    totals.add(Amounts{5.0});
    totals.add(Amounts{7.0});
    ASSERT_TRUE(totals.areSums(Amounts{12.0}));
    totals.restart();
    EXPECT_EQ(totals.items(), 0u);
    EXPECT_FALSE(totals.areSums(Amounts{0.0}));
    totals.add(Amounts{1.0});
    totals.add(Amounts{2.0});
    EXPECT_FALSE(totals.areSums(Amounts{12.0}));
    EXPECT_TRUE(totals.areSums(Amounts{3.0}));
}

TEST(RunningTotals, ARestartForgetsTheColumnsOfTheGroupBefore) {
    RunningTotals totals;
    totals.add(Amounts{1, 2, 3, 4, 5, 6});
    totals.add(Amounts{1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(totals.areSums(Amounts{2, 4, 6, 8, 10, 12}));
    totals.restart();
    totals.add(Amounts{7.0, 1.0});
    totals.add(Amounts{8.0, 2.0});
    EXPECT_FALSE(totals.areSums(Amounts{2, 4, 6, 8, 10, 12}));
    EXPECT_TRUE(totals.areSums(Amounts{15.0, 3.0}));
    totals.restart();
    totals.add(Amounts{1, 1, 1, 1, 1, 1});
    totals.add(Amounts{2, 2, 2, 2, 2, 2});
    EXPECT_TRUE(totals.areSums(Amounts{3, 3, 3, 3, 3, 3}));
}

} // namespace
} // namespace tolvane::datasources
