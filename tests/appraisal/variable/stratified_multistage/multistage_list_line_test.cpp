/*
 * Fixes the column layout of the on-screen stratum list, where numbers are set right-aligned and
 * fractions below one lose their leading zero.
 */
#include "appraisal/variable/stratified_multistage/multistage_list_line.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::appraisal::variable;

TEST(MultistageListLine, FieldsOfThreeSixteenAndEleven) {
    EXPECT_EQ(multistageListLine(1, {125, 35.5}),
              "  1" + std::string(13, ' ') + "125" + std::string(7, ' ') + "35.5");
    EXPECT_EQ(multistageListLine(1, {125, 35.5}).size(), 30u);
    EXPECT_EQ(multistageListLine(100, {7, 0.75}),
              " 100" + std::string(15, ' ') + "7" + std::string(8, ' ') + ".75");
    EXPECT_EQ(multistageListLine(2, {-0.5, 0}),
              "  2" + std::string(13, ' ') + "-.5" + std::string(10, ' ') + "0");
    // Texts wider than their field are written whole.
    EXPECT_EQ(multistageListLine(3, {123456789012.125, 1234567.125}),
              "  3 123456789012.125 1234567.125");
    // Between arguments 4 and 5 the gap before the last title grows from two blanks to six.
    EXPECT_EQ(multistageListHeading(4), "Stratum      Point Estimate  Standard Error");
    EXPECT_EQ(multistageListHeading(5), "Stratum      Point Estimate      Standard Error");
}

} // namespace
