// Number pictures.  Every expectation below was worked out by hand from the picture rules
// (a digit place per "0" or "#", grouping by three, rounding half away from zero on the decimal
// the user would write); the rounding ties were checked once with python3's decimal module
// (Decimal("2.675").quantize(Decimal("0.01"), ROUND_HALF_UP) and the like).
#include "platform/format/number_picture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using tolvane::platform::formatGeneralNumber;
using tolvane::platform::formatNumber;

struct Case {
    double value;
    const char* picture;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.value << " under \"" << c.picture << "\"";
}

class NumberPicture : public testing::TestWithParam<Case> {};

TEST_P(NumberPicture, GivesTheHandWorkedText) {
    const Case& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.picture), c.expected);
}

// Whole numbers with grouping, as the report fields and the universe-size boxes use them.
INSTANTIATE_TEST_SUITE_P(
    GroupedWholeNumbers, NumberPicture,
    testing::Values(Case{1234567, "###,###,###,###", "1,234,567"},
                    Case{999, "###,###,###,###", "999"}, Case{1000, "###,###,###,###", "1,000"},
                    Case{999999999999999, "###,###,###,###", "999,999,999,999,999"},
                    // more digits than the picture has places: all are shown, still grouped
                    Case{1234567, "###,###", "1,234,567"},
                    Case{1234567890123456, "###,###,###,###", "1,234,567,890,123,456"},
                    Case{1234567, "######", "1234567"}, Case{100, "##", "100"},
                    // zero under a picture of "#" and "," alone is the empty text
                    Case{0, "###,###,###,###", ""}, Case{0, "##", ""}, Case{0.4, "###,###", ""},
                    Case{0, "###,###,###,##0", "0"}, Case{0, "##,##0", "0"},
                    Case{12, "###,###,###,##0", "12"}, Case{1234567, "###,###,##0", "1,234,567"},
                    Case{2147483647, "###,###,###,###", "2,147,483,647"},
                    Case{1234.5, "#,##0", "1,235"}, Case{0.5, "#", "1"}, Case{1.5, "##", "2"},
                    Case{2.5, "0", "3"}));

// Zero-padded and plain digit pictures.
INSTANTIATE_TEST_SUITE_P(PlainDigits, NumberPicture,
                         testing::Values(Case{42, "0000000000", "0000000042"},
                                         Case{7, "0000", "0007"}, Case{12345, "0000", "12345"},
                                         Case{0, "#####0", "0"}, Case{123456, "#####0", "123456"},
                                         Case{1, "##", "1"}, Case{10, "##", "10"},
                                         Case{0, "0", "0"}));

// Fixed decimals, values below 1 and rounding at the last decimal.
INSTANTIATE_TEST_SUITE_P(
    Decimals, NumberPicture,
    testing::Values(Case{0, "###,###,###.00", ".00"}, Case{0.5, "###,###,###.00", ".50"},
                    Case{0.5, "###,###,##0.00", "0.50"},
                    Case{1234.5, "###,###,###,###.00", "1,234.50"},
                    Case{12345.6, "######.00", "12345.60"}, Case{12345.6, "#####0.00", "12345.60"},
                    Case{0, "######.00", ".00"}, Case{0, "##,##0.0000", "0.0000"},
                    // ties on the decimal as written: the double nearest 2.675 lies below it
                    Case{2.675, "0.00", "2.68"}, Case{1.005, "0.00", "1.01"},
                    Case{0.125, "0.00", "0.13"}, Case{8.345, "0.00", "8.35"},
                    Case{0.285, "0.00", "0.29"}, Case{1.0049999, "0.00", "1.00"},
                    Case{99.995, "##0.00", "100.00"}, Case{0.995, "###.00", "1.00"},
                    Case{0.994, "###.00", ".99"}, Case{0.9999, "#", "1"},
                    Case{123456789012.345, "###,###,###,###.00", "123,456,789,012.35"},
                    // a figure beyond the field's digits is written whole
                    Case{1234567890123.25, "###,###,###.00", "1,234,567,890,123.25"}));

// Percent pictures multiply by 100 on the decimal, so no binary noise enters.
INSTANTIATE_TEST_SUITE_P(
    Percent, NumberPicture,
    testing::Values(Case{0.0523, "##0.00%", "5.23%"}, Case{0, "##0.00%", "0.00%"},
                    Case{1, "##0.00%", "100.00%"}, Case{0.123456, "##0.00%", "12.35%"},
                    Case{0.00125, "##0.00%", "0.13%"}, Case{0.005, "###.000%", ".500%"},
                    Case{0, "###.000%", ".000%"}, Case{0.026, "###.000%", "2.600%"},
                    Case{0, "###,###,###,###.00%", ".00%"},
                    Case{0.0523, "###,###,##0.00%", "5.23%"}, Case{0.5, "##%", "50%"},
                    Case{0.1, "##0.00%  ", "10.00%  "}, Case{0.1, "##0.00% ", "10.00% "}));

// Blanks in a picture are copied as they stand.
INSTANTIATE_TEST_SUITE_P(Blanks, NumberPicture,
                         testing::Values(Case{1234, " ##,###", " 1,234"}, Case{5, " ##,###", " 5"},
                                         Case{0, " ##,###", " "},
                                         Case{1000, "###,###,### ", "1,000 "},
                                         Case{1234.5, "     ##,###,###,###.00", "     1,234.50"},
                                         Case{25, "  ##,###,###", "  25"}));

// Negative numbers: a "-" in front of everything; a value that rounds to zero has no sign.
INSTANTIATE_TEST_SUITE_P(
    Negatives, NumberPicture,
    testing::Values(Case{-1234.5, "###,###,###,###", "-1,235"}, Case{-3, "###,###,###,##0", "-3"},
                    Case{-2.675, "0.00", "-2.68"}, Case{-2.5, "0", "-3"},
                    Case{-1234.5, "###,###,###.00", "-1,234.50"},
                    Case{-0.5, "###,###,###.00", "-.50"}, Case{-0.05, "##0.00%", "-5.00%"},
                    Case{-5, " ##,###", "- 5"}, Case{-0.4, "###,###", ""},
                    Case{-0.001, "###,###,###.00", ".00"}, Case{-0.001, "0.00", "0.00"}));

// Optional decimals: "#" after the point drops trailing zeros (the point itself stays).
INSTANTIATE_TEST_SUITE_P(
    OptionalDecimals, NumberPicture,
    testing::Values(Case{1.95996398454, "#.############", "1.95996398454"},
                    Case{1.281551565545, "#.############", "1.281551565545"},
                    Case{1.95996398454, "#.000000000000", "1.959963984540"},
                    Case{12.7062047361747, "#.000000000000", "12.706204736175"},
                    Case{0.5, "#.000000000000", ".500000000000"},
                    Case{345, "#####0.00########", "345.00"},
                    Case{123456789012.5, "#####0.00########", "123456789012.50"},
                    Case{0.123456789012, "#####0.00########", "0.123456789"},
                    Case{12.5, "###,###,##0.#####", "12.5"},
                    Case{1234.123456, "###,###,##0.#####", "1,234.12346"},
                    Case{2, "#.############", "2."}, Case{12, "###,###,##0.#####", "12."}));

// Scientific pictures of the variance boxes.
INSTANTIATE_TEST_SUITE_P(
    Scientific, NumberPicture,
    testing::Values(Case{1.5e15, "0.000000000000E+00", "1.500000000000E+15"},
                    Case{1.5e15, "0.000000000000000E+00", "1.500000000000000E+15"},
                    Case{1e12, "0.000000000000E+00", "1.000000000000E+12"},
                    Case{0, "0.000000000000E+00", "0.000000000000E+00"},
                    Case{123456789, "0.000000000000E+00", "1.234567890000E+08"},
                    Case{0.00012345, "0.000000000000E+00", "1.234500000000E-04"},
                    Case{-2.5e20, "0.000000000000E+00", "-2.500000000000E+20"},
                    Case{9.9999999999995e12, "0.000000000000E+00", "1.000000000000E+13"},
                    // 16 significant digits come from the shortest exact reading of the double
                    // (1234567890123456768), not from a 15-digit one
                    Case{1234567890123456789.0, "0.000000000000000E+00", "1.234567890123457E+18"},
                    Case{1.5e100, "0.00E+00", "1.50E+100"}, Case{1.5e-7, "0.00E-00", "1.50E-07"},
                    Case{1.5e7, "0.00E-00", "1.50E07"}));

// Every other picture the program's forms and reports use, each with a figure worked by hand.
INSTANTIATE_TEST_SUITE_P(
    EveryPictureOfTheProgram, NumberPicture,
    testing::Values(
        Case{1234.5678, "###,###,###,###,###", "1,235"}, Case{1234.5678, "#,###,###,###", "1,235"},
        Case{1234.5678, "##,###,###,###", "1,235"}, Case{1234.5678, "###,###,###,###,##0", "1,235"},
        Case{1234.5678, "##,###,###,##0", "1,235"}, Case{1234.5678, "#####0.00", "1234.57"},
        Case{1234.5678, "###########", "1235"},
        Case{1234.5678, "0.00000000000000", "1234.56780000000000"},
        Case{1234.5678, "##.000000000000", "1234.567800000000"},
        Case{1234.5678, "#####.00", "1234.57"}, Case{1234.5678, "############0", "1235"},
        Case{1234.5678, "#,###.00", "1,234.57"}, Case{1234.5678, "###,###.00", "1,234.57"},
        Case{1234.5678, "##0", "1235"}, Case{1234.5678, "##,###.0000", "1,234.5678"},
        Case{1234.5678, "###0.000", "1234.568"},
        Case{1234.5678, "###,###,###,###,###.00", "1,234.57"},
        Case{1234.5678, "##########", "1235"}, Case{1234.5678, "#,###.000", "1,234.568"},
        Case{1234.5678, "#######0.00", "1234.57"}, Case{1234.5678, " ###", " 1235"},
        Case{1234.5678, " ##,###,##0", " 1,235"}, Case{1234.5678, "      ##,##0", "      1,235"},
        Case{1234.5678, " ##,###,###,##0.00", " 1,234.57"},
        Case{1234.5678, "##,###,###.00", "1,234.57"}, Case{1234.5678, "###.00", "1234.57"},
        Case{1234.5678, "##0.00", "1234.57"}, Case{1234.5678, "00", "1235"},
        Case{1234.5678, "#", "1235"}, Case{1234.5678, "0.00", "1234.57"},
        Case{0.0123, "###,###,##0.00%", "1.23%"}, Case{0.0123, "##0.000%", "1.230%"},
        Case{0.0123, "##,##0.00%", "1.23%"}, Case{0.0123, "###0.00%", "1.23%"},
        Case{0.0123, "#,##0.00%", "1.23%"}, Case{0.0123, "###,###,###,##0.00%", "1.23%"},
        Case{0.0123, ".00%", "1.23%"}, Case{0.5, ".000000000000", ".500000000000"},
        Case{0, "###,###,###,###,###", ""}, Case{0, "##0.000%", "0.000%"}, Case{0, "00", "00"},
        Case{0, " ###", " "}, Case{0, "      ##,##0", "      0"}));

TEST(NumberPicture, LiteralsInQuotesAndAfterABackslashAreCopied) {
    EXPECT_EQ(formatNumber(5, "\"No. \"0"), "No. 5");
    EXPECT_EQ(formatNumber(5, "\\$0.00"), "$5.00");
}

TEST(NumberPicture, NonFiniteValuesAreNamed) {
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity(), "###"), "Infinity");
    EXPECT_EQ(formatNumber(-std::numeric_limits<double>::infinity(), "###"), "-Infinity");
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), "###"), "NaN");
}

TEST(GeneralNumber, PlainDigitsUpToFifteenSignificant) {
    EXPECT_EQ(formatGeneralNumber(10), "10");
    EXPECT_EQ(formatGeneralNumber(0.5), "0.5");
    EXPECT_EQ(formatGeneralNumber(12.346), "12.346");
    EXPECT_EQ(formatGeneralNumber(-12.25), "-12.25");
    EXPECT_EQ(formatGeneralNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(formatGeneralNumber(0), "0");
    EXPECT_EQ(formatGeneralNumber(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(formatGeneralNumber(123456789012345), "123456789012345");
    EXPECT_EQ(formatGeneralNumber(0.0001), "0.0001");
    EXPECT_EQ(formatGeneralNumber(1e15), "1E+15");
    EXPECT_EQ(formatGeneralNumber(0.000015), "1.5E-05");
    EXPECT_EQ(formatNumber(2.5, ""), "2.5");
}

} // namespace
