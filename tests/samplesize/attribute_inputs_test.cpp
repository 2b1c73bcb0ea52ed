/*
 * Checks the validation of the three typed texts for an attribute sample size: rate, precision
 * range and universe. A refused input yields one problem, with the box at fault, its message and
 * whether that box is to be cleared. Accepted input yields the parsed values instead. One test
 * walks a table of refusals and the other takes the limits themselves.
 */
#include "samplesize/attribute_inputs.h"

#include <gtest/gtest.h>

using namespace tolvane::samplesize;

TEST(AttributeInputs, ChecksInOrderWithTheirMessages) {
    struct Case {
        const char* rate;
        const char* range;
        const char* universe;
        AttributeBox box;
        const char* message;
        bool cleared;
    };
    // The first row is wrong in all three boxes and must report the rate, which fixes the order. A
    // lone "." is treated like a rate below the minimum. The last two rows show that commas do not
    // matter and that a universe that is too large stays in its box.
    const Case cases[] = {
        {"0", "0", "0", AttributeBox::Rate, "The minimum allowable rate of occurrence is 0.5%.",
         true},
        {"98.001", "5", "100", AttributeBox::Rate,
         "The maximum allowable rate of occurrence is 98%.", true},
        {"0.499", "5", "100", AttributeBox::Rate,
         "The minimum allowable rate of occurrence is 0.5%.", true},
        {".", "5", "100", AttributeBox::Rate, "The minimum allowable rate of occurrence is 0.5%.",
         true},
        {"5", "99.5", "100", AttributeBox::Range, "The maximum allowable precision range is 99%.",
         true},
        {"5", "0.999", "100", AttributeBox::Range, "The minimum allowable precision range is 1%.",
         true},
        {"5", "4", "0", AttributeBox::Universe, "The universe size must be a positive number.",
         true},
        {"5", "4", "1,000,000,000", AttributeBox::Universe,
         "The universe size must be less than one billion.", false},
        {"5", "4", "1000000000", AttributeBox::Universe,
         "The universe size must be less than one billion.", false},
    };
    for (const Case& c : cases) {
        const AttributeInputCheck check = checkAttributeInputs(c.rate, c.range, c.universe);
        // Stops here on failure, because the lines below dereference the problem.
        ASSERT_TRUE(check.problem.has_value()) << c.rate << " " << c.range << " " << c.universe;
        EXPECT_EQ(check.problem->box, c.box);
        EXPECT_EQ(check.problem->message, c.message);
        EXPECT_EQ(check.problem->clearBox, c.cleared);
    }
}

// The limits are inclusive, so 98 passes where 98.001 is refused.
TEST(AttributeInputs, LimitsThemselvesAreAccepted) {
    const AttributeInputCheck low = checkAttributeInputs("0.5", "1", "1");
    ASSERT_FALSE(low.problem.has_value());
    EXPECT_EQ(low.values.universe, 1);
    const AttributeInputCheck high = checkAttributeInputs("98", "99", "999,999,999");
    ASSERT_FALSE(high.problem.has_value());
    EXPECT_DOUBLE_EQ(high.values.ratePercent, 98);
    EXPECT_DOUBLE_EQ(high.values.rangePercent, 99);
    EXPECT_EQ(high.values.universe, 999999999);
}
