// The lakh grouping (1,23,456) is read only as it is written: groups of two after a first group
// of one or two digits, and a last group of three.  Other groupings are no number.
#include "datasources/written_number.h"

#include <gtest/gtest.h>

namespace tolvane::datasources {
namespace {

TEST(LakhGrouping, OnlyGroupsOfTwoEndingInThreeAreRead) {
    struct Case {
        const char* field;
        bool read;
        double value;
    };
    const Case cases[] = {
        {"1,23,456", true, 123456},  {"12,34,567.25", true, 1234567.25},
        {"1,23,45", false, 0},       // the last group is of two
        {"123,45,678.00", false, 0}, // the first group is of three
        {"1,234,56", false, 0},      // thousands, then two
        {"12,3,456", false, 0},      // a group of one inside
    };
    for (const Case& c : cases) {
        double value = 0.0;
        const NumberFault fault = readWrittenNumber(c.field, value, CommaUse::Thousands);
        if (c.read) {
            EXPECT_EQ(fault, NumberFault::None) << c.field;
            EXPECT_EQ(value, c.value) << c.field;
        } else {
            EXPECT_EQ(fault, NumberFault::CommaNotGrouping) << c.field;
        }
    }
}

} // namespace
} // namespace tolvane::datasources
