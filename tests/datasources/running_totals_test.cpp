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
        {"three items and their total", {{450.00}, {1250.25}, {99.75}}, {1800.00}, true},
        {"two items are everyday amounts", {{10.00}, {20.00}}, {30.00}, false},
        {"cents that binary fractions cannot hold", {{0.10}, {0.20}, {0.30}}, {0.60}, true},
        {"many cents", {{0.01}, {0.01}, {0.01}, {0.01}, {0.01}, {0.01}, {0.01}}, {0.07}, true},
        {"negatives", {{-45.50}, {100.00}, {-4.50}}, {50.00}, true},
        {"one item is never summed", {{450.00}}, {450.00}, false},
        {"a cent off", {{450.00}, {1250.25}, {99.75}}, {1799.99}, false},
        {"sums of zero tell nothing", {{0.0}, {0.0}, {0.0}}, {0.0}, false},
        {"three columns, all summed", {{10, 8, 2}, {20, 20, 0}, {5, 5, 0}}, {35, 33, 2}, true},
        {"three columns, one not", {{10, 8, 2}, {20, 20, 0}, {5, 5, 0}}, {35, 33, 3}, false},
        {"zero differences beside summed values",
         {{10, 10, 0}, {20, 20, 0}, {5, 5, 0}},
         {35, 35, 0},
         true},
        {"another number of amounts", {{10, 8}, {20, 20}, {5, 5}}, {35}, false},
        {"items of mixed numbers of amounts", {{10}, {20, 1}, {5}, {1}}, {36}, false},
        {"large amounts", {{1234567890.12}, {9876543210.98}, {0.01}}, {11111111101.11}, true},
        {"six columns, all summed",
         {{1, 2, 3, 4, 5, 0.10}, {10, 20, 30, 40, 50, 0.20}, {1, 1, 1, 1, 1, 0.30}},
         {12, 23, 34, 45, 56, 0.60},
         true},
        {"six columns, the last not",
         {{1, 2, 3, 4, 5, 6}, {10, 20, 30, 40, 50, 60}, {1, 1, 1, 1, 1, 1}},
         {12, 23, 34, 45, 56, 68},
         false},
        {"four columns, then five",
         {{1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
         {3, 6, 9, 12, 10},
         false},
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
    totals.add(Amounts{1.0});
    ASSERT_TRUE(totals.areSums(Amounts{13.0}));
    totals.restart();
    EXPECT_EQ(totals.items(), 0u);
    EXPECT_FALSE(totals.areSums(Amounts{0.0}));
    totals.add(Amounts{1.0});
    totals.add(Amounts{2.0});
    totals.add(Amounts{4.0});
    EXPECT_FALSE(totals.areSums(Amounts{13.0}));
    EXPECT_TRUE(totals.areSums(Amounts{7.0}));
}

TEST(RunningTotals, FewerItemsNameALineWhereTheCallerSaysSo) {
    // Three counts that are all sums at once tell more than one amount does.
    RunningTotals totals(2);
    totals.add(Amounts{100, 10, 2});
    EXPECT_FALSE(totals.areSums(Amounts{100, 10, 2}));
    totals.add(Amounts{50, 5, 1});
    EXPECT_TRUE(totals.areSums(Amounts{150, 15, 3}));
}

TEST(RunningTotals, ARestartForgetsTheColumnsOfTheGroupBefore) {
    RunningTotals totals;
    totals.add(Amounts{1, 2, 3, 4, 5, 6});
    totals.add(Amounts{1, 2, 3, 4, 5, 6});
    totals.add(Amounts{1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(totals.areSums(Amounts{3, 6, 9, 12, 15, 18}));
    totals.restart();
    totals.add(Amounts{7.0, 1.0});
    totals.add(Amounts{8.0, 2.0});
    totals.add(Amounts{1.0, 1.0});
    EXPECT_FALSE(totals.areSums(Amounts{3, 6, 9, 12, 15, 18}));
    EXPECT_TRUE(totals.areSums(Amounts{16.0, 4.0}));
    totals.restart();
    totals.add(Amounts{1, 1, 1, 1, 1, 1});
    totals.add(Amounts{2, 2, 2, 2, 2, 2});
    totals.add(Amounts{3, 3, 3, 3, 3, 3});
    EXPECT_TRUE(totals.areSums(Amounts{6, 6, 6, 6, 6, 6}));
}

} // namespace
} // namespace tolvane::datasources
