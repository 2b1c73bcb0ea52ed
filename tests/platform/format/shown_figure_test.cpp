// Figures as the forms' boxes show them: a figure of zero is never an empty box.  Expected texts
// worked out by hand from the picture rules (a "#" place prints only a significant digit, a "0"
// place always prints).
#include "platform/format/shown_figure.h"

#include "platform/format/number_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

using tolvane::platform::formatNumber;
using tolvane::platform::formatShownFigure;

struct Case {
    double value;
    const char* picture;
    const char* expected;
};

TEST(ShownFigure, ZeroUnderAPictureOfHashesShowsItsUnitsDigit) {
    const Case cases[] = {
        {0.0, "###,###,###", "0"}, {0.0, "###,###,###,###", "0"}, {0.0, "##,###", "0"},
        {0.0, "###%", "0%"},       {0.4, "###,###", "0"},   // rounds to zero
        {-0.4, "###,###", "0"},                             // without a sign, as a zero is written
        {0.0, "#", "0"},           {0.0, "$###,###", "$0"}, // a copied character keeps its place
    };
    for (const Case& c : cases) {
        // The report's picture alone prints no digit for these.
        const std::string reported = formatNumber(c.value, c.picture);
        EXPECT_TRUE(std::none_of(reported.begin(), reported.end(),
                                 [](unsigned char ch) { return std::isdigit(ch) != 0; }))
            << c.picture << " gives \"" << reported << "\"";
        EXPECT_EQ(formatShownFigure(c.value, c.picture), c.expected)
            << c.value << " under \"" << c.picture << "\"";
    }
}

TEST(ShownFigure, EveryOtherFigureReadsAsTheReportPicturesIt) {
    const Case cases[] = {
        {0.0, "###,###,##0", "0"},
        {0.0, "###,###.00", ".00"}, // a digit is shown: the report's
                                    // text is kept
        {0.0, "##0.00%", "0.00%"},
        {0.5, "###.00", ".50"},
        {1234.0, "###,###,###", "1,234"},
        {-12.0, "###,###", "-12"},
        {1.0, "###,###,###", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatShownFigure(c.value, c.picture), c.expected)
            << c.value << " under \"" << c.picture << "\"";
        EXPECT_EQ(formatShownFigure(c.value, c.picture), formatNumber(c.value, c.picture))
            << c.picture;
    }
}

// The pictures the results forms show their figures with: none leaves a zero figure blank.
TEST(ShownFigure, NoResultsPictureShowsZeroAsNothing) {
    const char* pictures[] = {"###,###,###",
                              "###,###,###,###",
                              "###,###,###,###,###",
                              "###,###",
                              "###,##0",
                              "##,###",
                              "###,###,##0.00",
                              "###,###,###,###.00",
                              "###,###.00",
                              "##0.00%",
                              "###.00%",
                              "##0.000%",
                              "###.000%",
                              "###,###,##0.00%",
                              "#####0.00",
                              "###,###,###,###,###,###"};
    for (const char* picture : pictures) {
        const std::string shown = formatShownFigure(0.0, picture);
        EXPECT_NE(shown.find('0'), std::string::npos)
            << "\"" << picture << "\" shows \"" << shown << "\"";
    }
}

} // namespace
