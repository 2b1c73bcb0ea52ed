// The checks of the sets forms' boxes, as the user leaves a high box and when the run starts.
#include "randomnumbers/random_set_checks.h"

#include <gtest/gtest.h>

using namespace tolvane::randomnumbers;

namespace {
RandomSetBoxes boxesOf(std::initializer_list<std::pair<const char*, const char*>> ranges,
                       const char* sequential, const char* spares) {
    RandomSetBoxes boxes;
    boxes.setSize = static_cast<int>(ranges.size());
    std::size_t k = 0;
    for (const auto& [low, high] : ranges) {
        boxes.low[k] = low;
        boxes.high[k] = high;
        ++k;
    }
    boxes.sequential = sequential;
    boxes.spares = spares;
    return boxes;
}

const char* const frameMessage =
    "The frame size is less than the number of requested random values.  Re-enter the "
    "quantities of random numbers to be generated.";
const char* const highBelowLow =
    "The high number must be more than the low number.  Re-enter both values.";
} // namespace

// The checks of the run, in their order: the first empty box (high before low, set by set),
// then the ranges, the frame, the 2,000 limit, the output choice.
TEST(RandomSetChecks, RunChecksInOrder) {
    const struct {
        RandomSetBoxes boxes;
        bool anyOutput;
        FormRefusal refusal;
        bool underBusyPointer;
        bool zeroFill;
    } cases[] = {
        {boxesOf({{"", ""}, {"", ""}}, "", ""),
         true,
         {"You need to enter the high number for the first set.", FormEffect::None},
         true,
         false},
        {boxesOf({{"", "5"}, {"1", "5"}}, "1", ""),
         true,
         {"You need to enter the low number for the first set.", FormEffect::None},
         true,
         false},
        {boxesOf({{"1", "5"}, {"", ""}}, "1", ""),
         true,
         {"You need to enter the high number for the second set.", FormEffect::None},
         true,
         false},
        {boxesOf({{"1", "5"}, {"1", "5"}, {"", "9"}}, "1", ""),
         true,
         {"You need to enter the low number for the third set.", FormEffect::None},
         true,
         false},
        {boxesOf({{"1", "5"}, {"1", "5"}, {"1", "5"}, {"1", ""}}, "1", ""),
         true,
         {"You need to enter the high number for the fourth set.", FormEffect::None},
         true,
         false},
        {boxesOf({{"1", "5"}, {"1", "5"}, {"1", "5"}, {"", "5"}}, "1", ""),
         true,
         {"You need to enter the low number for the fourth set.", FormEffect::None},
         true,
         false},
        // A high number below its low number, found again when the run starts.
        {boxesOf({{"1", "5"}, {"9", "8"}, {"1", "5"}}, "1", ""),
         true,
         {highBelowLow, FormEffect::ClearRange, 1},
         false,
         true},
        // Numbers that no 32-bit field holds.
        {boxesOf({{"1", "5"}, {"1", "2,147,483,648"}}, "1", ""),
         true,
         {"The low and high numbers must not be more than 2,147,483,647.  Re-enter both values.",
          FormEffect::ClearRange, 1},
         false,
         true},
        // 2 × 3 × 4 = 24 sets: 20 + 5 is one too many.
        {boxesOf({{"1", "2"}, {"1", "3"}, {"1", "4"}}, "20", "5"),
         true,
         {frameMessage, FormEffect::ClearQuantities},
         false,
         true},
        // More than 2,000 sets however they were typed.
        {boxesOf({{"1", "1,000"}, {"1", "1,000"}}, "1,500", "501"),
         true,
         {"The maximum number of values is 2,000.  Re-enter both values.",
          FormEffect::ClearQuantities},
         false,
         true},
        {boxesOf({{"1", "1,000"}, {"1", "1,000"}}, "3,000", ""),
         true,
         {"The maximum number of values is 2,000.  Re-enter both values.",
          FormEffect::ClearQuantities},
         false,
         true},
        {boxesOf({{"1", "5"}, {"1", "5"}}, "1", ""),
         false,
         {"You need to specify an output format in the OUTPUT TO box.", FormEffect::None},
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.message);
        const SetRunCheck check = checkSetRunInputs(c.boxes, c.anyOutput);
        ASSERT_TRUE(check.refusal.has_value());
        EXPECT_EQ(*check.refusal, c.refusal);
        EXPECT_EQ(check.messageUnderBusyPointer, c.underBusyPointer);
        EXPECT_EQ(check.zeroEmptyQuantities, c.zeroFill);
    }
}

// What passes: a total equal to the frame, exactly 2,000 sets, empty quantities (no sets).
TEST(RandomSetChecks, RunChecksPass) {
    const struct {
        RandomSetBoxes boxes;
        int sequential;
        int spares;
        double frameSize;
    } cases[] = {
        {boxesOf({{"1", "2"}, {"1", "3"}, {"1", "4"}}, "20", "4"), 20, 4, 24.0},
        {boxesOf({{"1", "1,000"}, {"1", "1,000"}}, "1,500", "500"), 1500, 500, 1e6},
        {boxesOf({{"5", "5"}, {"0", "0"}, {"7", "7"}, {"9", "9"}}, "", ""), 0, 0, 1.0},
        {boxesOf({{"0", "2,147,483,647"}, {"1", "1,000,000"}}, "1", ""), 1, 0, 2147483648.0 * 1e6},
    };
    for (const auto& c : cases) {
        const SetRunCheck check = checkSetRunInputs(c.boxes, true);
        ASSERT_FALSE(check.refusal.has_value()) << check.refusal->message;
        EXPECT_EQ(check.quantities.sequential, c.sequential);
        EXPECT_EQ(check.quantities.spares, c.spares);
        EXPECT_EQ(check.quantities.frameSize, c.frameSize);
        EXPECT_EQ(check.ranges.setSize, c.boxes.setSize);
    }
}

// Leaving a high box.  Ranges 1-10, 1-20 and 1-5 make a frame of 1,000: 900 and 101 are refused
// on leaving the third high box, 900 and 100 pass.
TEST(RandomSetChecks, LeavingAHighBox) {
    const struct {
        RandomSetBoxes boxes;
        int range;
        std::optional<FormRefusal> refusal;
        std::optional<double> frameSize;
        bool fill;
    } cases[] = {
        {boxesOf({{"1", "10"}, {"1", "20"}, {"1", "5"}}, "900", "101"), 2,
         FormRefusal{frameMessage, FormEffect::ClearQuantities}, 1000.0, false},
        {boxesOf({{"1", "10"}, {"1", "20"}, {"1", "5"}}, "900", "100"), 2, std::nullopt, 1000.0,
         false},
        {boxesOf({{"1", "10"}, {"1", "20"}, {"1", "5"}}, "", ""), 2, std::nullopt, 1000.0, false},
        // The first high box leaves its range's size; a range of one number passes.
        {boxesOf({{"3", "3"}, {"", ""}}, "", ""), 0, std::nullopt, 1.0, false},
        {boxesOf({{"4", "3"}, {"", ""}}, "", ""), 0,
         FormRefusal{highBelowLow, FormEffect::ClearRange, 0}, std::nullopt, false},
        {boxesOf({{"1", "9"}, {"9", "8"}, {"1", "2"}}, "", ""), 1,
         FormRefusal{highBelowLow, FormEffect::ClearRange, 1}, std::nullopt, false},
        // The last high box of sets of two and four fills the empty quantity boxes.
        {boxesOf({{"1", "2"}, {"1", "2"}}, "", ""), 1, std::nullopt, 4.0, true},
        {boxesOf({{"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}}, "10", "7"), 3,
         FormRefusal{frameMessage, FormEffect::ClearQuantities}, 16.0, true},
        {boxesOf({{"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}}, "10", "6"), 3, std::nullopt,
         16.0, true},
        // A range not given before the last high box, or that box's own low box empty.
        {boxesOf({{"1", "2"}, {"", "2"}, {"1", "2"}, {"1", "2"}}, "", ""), 3,
         FormRefusal{"You must specify all the low and high values.", FormEffect::None},
         std::nullopt, true},
        {boxesOf({{"1", "2"}, {"1", "2"}, {"", "5"}}, "", ""), 2,
         FormRefusal{"You must specify all the low and high values.", FormEffect::None},
         std::nullopt, false},
        {boxesOf({{"1", "2"}, {"", "5"}}, "", ""), 1,
         FormRefusal{"You must specify all the low and high values.", FormEffect::None},
         std::nullopt, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(row++);
        const SetHighBoxCheck check = checkOnLeavingSetHigh(c.boxes, c.range);
        EXPECT_EQ(check.refusal, c.refusal);
        EXPECT_EQ(check.frameSize, c.frameSize);
        EXPECT_EQ(check.fillEmptyQuantities, c.fill);
    }
}

TEST(RandomSetChecks, LeavingTheSequentialBox) {
    EXPECT_EQ(checkOnLeavingSetSequential("0"),
              (FormRefusal{"The number of generated random numbers must be positive.",
                           FormEffect::ClearSequential}));
    EXPECT_EQ(checkOnLeavingSetSequential("2,500"), std::nullopt);
}
