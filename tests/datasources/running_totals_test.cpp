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

// Items added in groups, a rule marked between groups, then the line under the last rule.
struct RuleCase {
    const char* what;
    std::vector<std::vector<Amounts>> groups; // a rule marked after each group but the last
    Amounts line;
    RunningTotals::RuleSum sums;
};

TEST(RunningTotals, ALineUnderARuleSumsTheItemsSinceTheStartOrTheRuleBefore) {
    using enum RunningTotals::RuleSum;
    const RuleCase cases[] = {
        // 12.50 under a rule that closes one item: the subtotal of a group of one.
        {"one item, its own sum", {{{12.50}}}, {12.50}, SinceStart},
        {"two items", {{{100.00}, {200.00}}}, {300.00}, SinceStart},
        {"not their sum", {{{100.00}, {200.00}}}, {250.00}, None},
        {"no item above", {{}}, {0.0}, None},
        {"sums of zero tell nothing", {{{0.0}, {0.0}}}, {0.0}, None},
        // 50.00 + 75.00 = 125.00 since the rule after 100, 200, 300.
        {"the items since the rule before",
         {{{100.00}, {200.00}, {300.00}}, {{50.00}, {75.00}}},
         {125.00},
         SincePreviousRule},
        {"the last item alone since the rule before",
         {{{100.00}, {200.00}}, {{45.95}}},
         {45.95},
         SincePreviousRule},
        {"no item since the rule before", {{{100.00}, {200.00}}, {}}, {250.00}, None},
        // 0.10 + 0.20 = 0.30 after 10^10: the difference of the sums is told to the cent.
        {"cents after large amounts",
         {{{9876543210.98}, {1234567890.12}}, {{0.10}, {0.20}}},
         {0.30},
         SincePreviousRule},
        {"a cent off since the rule before",
         {{{9876543210.98}, {1234567890.12}}, {{0.10}, {0.20}}},
         {0.31},
         None},
        // 5 + 7 = 12 and 2 + 1 = 3 since the rule; every column must be its sum.
        {"two columns since the rule before",
         {{{10, 1}, {20, 2}}, {{5, 2}, {7, 1}}},
         {12, 3},
         SincePreviousRule},
        {"two columns, one not", {{{10, 1}, {20, 2}}, {{5, 2}, {7, 1}}}, {12, 4}, None},
        {"six columns since the rule before",
         {{{1, 1, 1, 1, 1, 1}}, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}},
         {2, 4, 6, 8, 10, 12},
         SincePreviousRule},
        {"another number of amounts", {{{10, 1}, {20, 2}}}, {30}, None},
        // 1 + 2 = 3, but 31 is not 10 + 20: every column must be its sum since the start.
        {"the last column only", {{{10, 1}, {20, 2}}}, {31, 3}, None},
        // Once an item holds another number of amounts the sums name nothing: 100 alone is summed.
        {"items of unlike widths", {{{100.00}, {200.00, 5.00}}}, {100.00}, None},
        // 50.00 - 50.00 = 0 since the rule: sums of zero tell nothing there either.
        {"sums of zero since the rule before", {{{100.00}}, {{50.00}, {-50.00}}}, {0.0}, None},
        // 1 + 2 = 3 since the second of two rules; 10 + 1 + 2 = 13 since the first.
        {"the sum since the rule before the last one",
         {{{10.0}}, {{1.0}, {2.0}}, {{3.0}}},
         {6.0},
         None},
    };
    for (const auto& c : cases) {
        RunningTotals totals;
        std::size_t line = 1;
        for (std::size_t group = 0; group < c.groups.size(); ++group) {
            if (group > 0) {
                totals.markRule(line++);
            }
            for (const auto& item : c.groups[group]) {
                totals.add(item);
                ++line;
            }
        }
        EXPECT_EQ(totals.sumUnderRule(c.line), c.sums) << c.what;
    }
}

TEST(RunningTotals, ARestartForgetsTheRule) {
    RunningTotals totals;
    totals.add(Amounts{100.0});
    totals.markRule(2);
    totals.add(Amounts{40.0});
    ASSERT_EQ(totals.sumUnderRule(Amounts{40.0}), RunningTotals::RuleSum::SincePreviousRule);
    EXPECT_EQ(totals.ruleLine(), 2u);
    totals.restart();
    EXPECT_EQ(totals.ruleLine(), 0u);
    totals.add(Amounts{40.0});
    totals.add(Amounts{60.0});
    EXPECT_EQ(totals.sumUnderRule(Amounts{60.0}), RunningTotals::RuleSum::None);
    EXPECT_EQ(totals.sumUnderRule(Amounts{100.0}), RunningTotals::RuleSum::SinceStart);
}

} // namespace
} // namespace tolvane::datasources
