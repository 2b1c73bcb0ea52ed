/*
 * Checks the tests a single-stage form applies to its four text boxes, given in the order low,
 * high, sequential, spares. Text becomes a number through boxNumber, and the checks made on
 * leaving a box see only part of what the check at run time sees. A refusal pairs a message with
 * the effect the form must carry out, so both are compared. The cases sit on either side of each
 * limit, where a wrong comparison would show.
 */
#include "randomnumbers/box_number.h"
#include "randomnumbers/single_stage_checks.h"

#include <gtest/gtest.h>

using namespace tolvane::randomnumbers;

namespace {
const std::string frameMessage =
    "The frame size is less than the number of requested random values.  Re-enter the "
    "quantities of random numbers to be generated.";
const std::string totalMessage = "The maximum number of values is 2,000.  Re-enter both values.";
} // namespace

// Commas are skipped and reading stops at the first other character, so "12x3" gives 12. An empty
// box gives no value, which keeps it apart from a typed 0, and forty nines stop at the ceiling
// instead of overflowing.
TEST(BoxNumber, ReadsDigitsWithSeparators) {
    EXPECT_FALSE(boxNumber("").has_value());
    EXPECT_EQ(boxNumber("1,000"), 1000u);
    EXPECT_EQ(boxNumber("0"), 0u);
    EXPECT_EQ(boxNumber("12x3"), 12u);
    EXPECT_EQ(boxNumber(std::string(40, '9')), boxNumberCeiling);
}

TEST(SingleStageChecks, LeavingHigh) {
    const auto noLow = checkOnLeavingHigh({"", "9", "", ""});
    ASSERT_TRUE(noLow.refusal);
    EXPECT_EQ(noLow.refusal->message, "Enter a value for the low number.");
    EXPECT_FALSE(noLow.reformatHigh);

    // Both ends belong to the frame: 10 to 10 holds 10 - 10 + 1 = 1 number, so equal ends are
    // accepted.
    const auto equal = checkOnLeavingHigh({"10", "10", "", ""});
    EXPECT_FALSE(equal.refusal);
    EXPECT_EQ(equal.frameSize, 1.0);

    const auto below = checkOnLeavingHigh({"10", "9", "", ""});
    ASSERT_TRUE(below.refusal);
    EXPECT_EQ(
        *below.refusal,
        (FormRefusal{"The high number must be more than the low number.  Re-enter both values",
                     FormEffect::ClearRange}));

    // 600 + 401 = 1,001 is one more than the frame of 1,000. The frame size is still given beside
    // the refusal, because the range itself is good.
    const auto crowded = checkOnLeavingHigh({"1", "1,000", "600", "401"});
    ASSERT_TRUE(crowded.refusal);
    EXPECT_EQ(*crowded.refusal, (FormRefusal{frameMessage, FormEffect::ClearQuantities}));
    EXPECT_EQ(crowded.frameSize, 1000.0);

    // 2,147,483,648 is one more than a signed 32-bit integer can hold.
    const auto huge = checkOnLeavingHigh({"1", "2,147,483,648", "", ""});
    ASSERT_TRUE(huge.refusal);
    EXPECT_EQ(huge.refusal->effect, FormEffect::ClearRange);
}

TEST(SingleStageChecks, LeavingSequential) {
    EXPECT_EQ(checkOnLeavingSequential("0")->message,
              "The number of generated random numbers must be positive.");
    EXPECT_EQ(checkOnLeavingSequential("2001")->message,
              "The maximum number of values is 2,000.  Re-enter this value.");
    // The limit itself is accepted; 2,001 above is the first number refused.
    EXPECT_FALSE(checkOnLeavingSequential("2,000"));
}

TEST(SingleStageChecks, SparesChange) {
    // 1,500 + 60 = 1,560 stays within 2,000, while 1,500 + 600 = 2,100 does not.
    EXPECT_FALSE(checkOnSparesChange({"", "", "1,500", "60"}));
    EXPECT_EQ(*checkOnSparesChange({"", "", "1,500", "600"}),
              (FormRefusal{totalMessage, FormEffect::ClearQuantities}));
    EXPECT_FALSE(checkOnSparesChange({"", "", "", "2500"})); // the run refuses this one
}

TEST(SingleStageChecks, RunChecksInOrder) {
    struct Case {
        SingleStageBoxes boxes;
        bool output;
        std::string message;
        FormEffect effect;
        bool busy;
        bool zeros;
    };
    // The order of the checks shows in boxes with more than one fault: with both ends empty the
    // high number is asked for first. Typed quantities of 8 + 3 = 11 exceed a frame of 10, whereas
    // 2,001 fits its frame of 3,000 and so reaches the check of the total. Only the missing output
    // case has its empty quantity set to zero, since the range and the quantities have passed by
    // then. The range 0 to 2,147,483,647 has allowed ends but holds one number too many.
    const Case cases[] = {
        {{"", "", "", ""},
         true,
         "You need to enter the high number.",
         FormEffect::None,
         true,
         false},
        {{"5", "", "", ""},
         true,
         "You need to enter the high number.",
         FormEffect::None,
         true,
         false},
        {{"", "9", "", ""},
         true,
         "You need to enter the low number.",
         FormEffect::None,
         true,
         false},
        {{"1", "10", "8", "3"}, true, frameMessage, FormEffect::ClearQuantities, false, false},
        {{"1", "3,000", "", "2,001"},
         true,
         totalMessage,
         FormEffect::ClearQuantities,
         false,
         false},
        {{"1", "1000000", "99999", "99999"},
         true,
         totalMessage,
         FormEffect::ClearQuantities,
         false,
         false},
        {{"1", "10", "3", ""},
         false,
         "You need to specify an output format in the OUTPUT TO box.",
         FormEffect::None,
         true,
         true},
        {{"10", "9", "", ""},
         true,
         "The high number must be more than the low number.  Re-enter both values",
         FormEffect::ClearRange,
         false,
         false},
        {{"0", "2147483647", "1", ""},
         true,
         "The sampling frame may hold at most 2,147,483,647 numbers.  Re-enter both values",
         FormEffect::ClearRange,
         false,
         false},
        {{"1", "99999999999999999999", "1", ""},
         true,
         "The low and high numbers must not be more than 2,147,483,647.  Re-enter both values",
         FormEffect::ClearRange,
         false,
         false},
    };
    for (const Case& c : cases) {
        const RunInputCheck check = checkRunInputs(c.boxes, c.output);
        // The assertion ends the test before an empty refusal could be read, and the message names
        // the case that failed.
        ASSERT_TRUE(check.refusal) << c.message;
        EXPECT_EQ(check.refusal->message, c.message);
        EXPECT_EQ(check.refusal->effect, c.effect) << c.message;
        EXPECT_EQ(check.messageUnderBusyPointer, c.busy) << c.message;
        EXPECT_EQ(check.zeroEmptyQuantities, c.zeros) << c.message;
    }
}

TEST(SingleStageChecks, RunAcceptsExactFrameAndEmptyQuantities) {
    // 7 + 3 = 10 uses up the frame exactly, which is allowed.
    const RunInputCheck exact = checkRunInputs({"1", "10", "7", "3"}, true);
    ASSERT_FALSE(exact.refusal);
    EXPECT_EQ(exact.quantities.frameSize, 10.0);
    EXPECT_EQ(exact.quantities.sequential, 7);
    EXPECT_EQ(exact.quantities.spares, 3);

    // Zero is a valid low and high number, and one spare alone is enough for a run.
    const RunInputCheck spareOnly = checkRunInputs({"0", "0", "", "1"}, true);
    ASSERT_FALSE(spareOnly.refusal);
    EXPECT_TRUE(spareOnly.zeroEmptyQuantities);
    EXPECT_EQ(spareOnly.quantities.sequential, 0);
    EXPECT_EQ(spareOnly.quantities.frameSize, 1.0);

    const RunInputCheck widest = checkRunInputs({"1", "2,147,483,647", "2,000", ""}, true);
    ASSERT_FALSE(widest.refusal);
    EXPECT_EQ(widest.quantities.high, 2147483647);
    EXPECT_EQ(widest.quantities.frameSize, 2147483647.0);
}
