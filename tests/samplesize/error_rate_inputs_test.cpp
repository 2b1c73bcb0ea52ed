/*
 * Checks how the four texts of the error-rate form become numbers, and which box and message are
 * reported when they cannot be used. A check returns either a problem or usable inputs, so the
 * cases look at the problem before they read the inputs. Refusals run from a table with one row
 * for each faulty set of texts, and the last case holds the largest values that still pass.
 */
#include "samplesize/error_rate_inputs.h"

#include <gtest/gtest.h>

using namespace tolvane::samplesize;

TEST(ErrorRateInputs, ReadsTheBoxesAsTheFormShowsThem) {
    const ErrorRateInputCheck check =
        checkErrorRateInputs("10,000", "12.5", "1,234,567.50", "0.50");
    ASSERT_FALSE(check.problem.has_value());
    EXPECT_EQ(check.inputs.universe, 10000);
    EXPECT_EQ(check.inputs.errorRatePercent, 12); // half to even
    EXPECT_DOUBLE_EQ(check.inputs.total, 1234567.5);
    EXPECT_DOUBLE_EQ(check.inputs.stdDev, 0.5);
    // The other tie goes up to the even 14, so cutting off the fraction, which also gives 12 for
    // 12.5, would fail here.
    EXPECT_EQ(checkErrorRateInputs("1000", "13.5", "100", "5").inputs.errorRatePercent, 14);
}

TEST(ErrorRateInputs, EachBoxRefusesWhatCannotBeComputed) {
    struct Case {
        const char* universe;
        const char* rate;
        const char* total;
        const char* stdDev;
        ErrorRateBox box;
        const char* message;
    };
    // In the last two rows each text is a readable number and only the combination is refused; the
    // problem is then put on the standard deviation box.
    const Case cases[] = {
        {"", "5", "100", "5", ErrorRateBox::Universe, "Enter the size of the universe."},
        {"abc", "5", "100", "5", ErrorRateBox::Universe,
         "The universe size must be a positive number."},
        {"0", "5", "100", "5", ErrorRateBox::Universe,
         "The universe size must be a positive number."},
        {"2,147,483,648", "5", "100", "5", ErrorRateBox::Universe,
         "The universe size must be less than 2,147,483,648."},
        {"1000", "", "100", "5", ErrorRateBox::ErrorRate,
         "Enter the anticipated error rate as a percentage from 1 to 100."},
        {"1000", "0.4", "100", "5", ErrorRateBox::ErrorRate,
         "Enter the anticipated error rate as a percentage from 1 to 100."},
        {"1000", "101", "100", "5", ErrorRateBox::ErrorRate,
         "Enter the anticipated error rate as a percentage from 1 to 100."},
        {"1000", "5", "x", "5", ErrorRateBox::Total,
         "Enter the total amount of the reported amounts."},
        {"1000", "5", "100", "", ErrorRateBox::StdDev,
         "Enter the standard deviation of the reported amounts."},
        {"1000", "5", "100", "-1", ErrorRateBox::StdDev,
         "The standard deviation must not be negative."},
        {"1000", "5", "0", "0", ErrorRateBox::StdDev,
         "With these amounts the differences have no spread, so no sample size can be computed. "
         " Check the total amount and the standard deviation."},
        {"1000", "100", "5000", "0", ErrorRateBox::StdDev,
         "With these amounts the differences have no spread, so no sample size can be computed. "
         " Check the total amount and the standard deviation."},
    };
    for (const Case& c : cases) {
        const ErrorRateInputCheck check =
            checkErrorRateInputs(c.universe, c.rate, c.total, c.stdDev);
        // Stops before the problem is read when there is none; the universe and rate are printed
        // to find the row.
        ASSERT_TRUE(check.problem.has_value()) << c.universe << "|" << c.rate;
        EXPECT_EQ(check.problem->box, c.box);
        EXPECT_EQ(check.problem->message, c.message);
    }
}

TEST(ErrorRateInputs, LargestUniverseAndFullErrorRateWithSpreadAreAccepted) {
    // One less than the refused 2,147,483,648, and the refused 100 percent row with a deviation of
    // 3 instead of 0.
    EXPECT_FALSE(checkErrorRateInputs("2147483647", "100", "5000", "3").problem.has_value());
}
