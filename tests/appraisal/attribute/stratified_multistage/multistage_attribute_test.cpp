/*
 * Checks the combined estimate over strata that have each been appraised already, then the report
 * printed from it. Rows of percent, standard error and universe size become entries, which go to
 * the appraisal together with a stratum count. The appraisal gives back either figures, compared
 * with reference values, or an error, compared with a named message. The report test passes the
 * same worked example through the report writer to a text file and a capturing printer at once. It
 * fixes the process-wide clock while writing, so the clock has to be released afterwards.
 */
#include "appraisal/attribute/stratified_multistage/multistage_attribute_appraisal.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_report.h"

#include "platform/basic/clock.h"
#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::attribute;
using tolvane::state::OutputDeviceLetter;

// Each row is percent, standard error, universe size, in that order. Every entry is marked as
// entered, so a test of a gap has to clear the flag itself.
std::vector<MultistageAttributeEntry> entries(const std::vector<std::array<double, 3>>& strata) {
    std::vector<MultistageAttributeEntry> out;
    for (const auto& s : strata) {
        out.push_back({{s[0], s[1], s[2]}, true});
    }
    return out;
}

// Expected figures: tests/appraisal/attribute/reference/multistage_attribute.py (exact weights
// N(h) / N over the strata).
TEST(StratifiedMultistageAttribute, TheWorkedExampleAndATrueZeroPercent) {
    struct Case {
        const char* name;
        std::vector<std::array<double, 3>> strata;
        double percent, stdError, total, totalStdError, lower80, upper95, lowerTotal90;
    };
    // Worked example: the weights are 1,000 / 4,000 = 0.25 and 0.75, so the percentage is 0.25 x
    // 10 + 0.75 x 20 = 17.5 and its standard error is sqrt(0.5² + 3²) = 3.0414. The total is 17.5%
    // of 4,000 = 700. In the second case the stratum at zero percent still adds its 500 to the
    // universe, which pulls 12.5 down to 10.4167.
    const std::vector<Case> cases = {
        {"worked example",
         {{10, 2, 1000}, {20, 4, 3000}},
         17.5,
         3.0413812651491097,
         700.0,
         121.6552506059644,
         13.602313078228926,
         23.460997742946955,
         499.8949198031467},
        {"zero percent in the last stratum",
         {{12.5, 1.5, 2500}, {0, 0, 500}},
         10.416666666666666,
         1.25,
         312.5,
         37.5,
         8.814727209735416,
         12.866621647341667,
         250.81798898933747},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = appraiseStratifiedMultistageAttribute(entries(c.strata), 2);
        // An ASSERT, because the lines below dereference the result.
        ASSERT_TRUE(a) << a.error();
        EXPECT_NEAR(a->combined.percent, c.percent, 1e-12);
        EXPECT_NEAR(a->combined.stdError, c.stdError, 1e-12);
        EXPECT_NEAR(a->total, c.total, 1e-9);
        EXPECT_NEAR(a->totalStdError, c.totalStdError, 1e-9);
        // Limits are indexed by confidence level: 0 is 80, 1 is 90 and 2 is 95 percent. Here 17.5
        // - 1.2816 x 3.0414 = 13.602.
        EXPECT_NEAR(a->percentLimits[0].lower, c.lower80, 1e-12);
        EXPECT_NEAR(a->percentLimits[2].upper, c.upper95, 1e-12);
        EXPECT_NEAR(a->lowerTotal[1], c.lowerTotal90, 1e-9);
    }
}

TEST(StratifiedMultistageAttribute, RefusesStrataNotEnteredAndAnEmptyUniverse) {
    auto some = entries({{10, 2, 1000}, {20, 4, 3000}, {5, 1, 10}});
    some[1].entered = false; // a stratum in the middle never entered
    auto missing = appraiseStratifiedMultistageAttribute(some, 3);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), kMultistageValuesMissing);
    // The count alone brings this refusal. The vector holds three entries, one of them not
    // entered, so the limit has to be tested before the entries are read.
    auto tooMany = appraiseStratifiedMultistageAttribute(some, 501);
    ASSERT_FALSE(tooMany);
    EXPECT_EQ(tooMany.error(), kMultistageStrataAbove500);
    // With every universe size at 0 the weights N(h) / N would be 0 / 0.
    auto empty = appraiseStratifiedMultistageAttribute(entries({{10, 2, 0}, {20, 4, 0}}), 2);
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error(), kMultistageNoUniverse);
}

// Right-aligns text in a column. Text longer than the width comes back whole, since the padding is
// held at 0 or more.
std::string right(const std::string& text, int width) {
    return std::string(std::max(0, width - static_cast<int>(text.size())), ' ') + text;
}

TEST(StratifiedMultistageAttribute, ReportLinesOfTheWorkedExample) {
    // The heading prints the current date and time, so the clock is held at the values expected in
    // lines[2].
    tolvane::platform::setFixedClock(tolvane::platform::LocalDateTime{2025, 3, 7, 14, 5, 9});
    tolvane::test_support::TemporaryFolder folder;
    tolvane::reports::testing::CapturingPrinter printer;
    auto a = appraiseStratifiedMultistageAttribute(entries({{10, 2, 1000}, {20, 4, 3000}}), 2);
    ASSERT_TRUE(a);
    MultistageAttributeReportNames names{"AUDIT", "", (folder.path() / "r.txt").string()};
    auto request = multistageAttributeReportRequest(OutputDeviceLetter::All, &printer, names);
    auto written = tolvane::reports::writeReport(request, [&](tolvane::reports::ReportWriter& w) {
        writeMultistageAttributeReportBody(w, *a);
    });
    // Released before the assertions that follow, because a failing ASSERT leaves the test at once
    // and later tests would inherit the fixed time.
    tolvane::platform::setFixedClock(std::nullopt);
    ASSERT_TRUE(written) << written.error();
    const auto lines = tolvane::test_support::readLines(names.outputFileName);
    // Hand layout of the worked example: the figures of the reference script through the
    // report's pictures and widths.
    const std::vector<std::string> body = {
        "             THE ESTIMATORS ARE BASED ON THE FOLLOWING ENTRIES:",
        "  STRATUM         ESTIMATE      STANDARD ERROR        UNIVERSE SIZE",
        right("1", 7) + "  " + right("10.00%", 17) + "   " + right("2.00%", 17) + "    " +
            right("1,000", 17),
        right("2", 7) + "  " + right("20.00%", 17) + "   " + right("4.00%", 17) + "    " +
            right("3,000", 17),
        "",
        "",
        "= = = = = = = = = = = = = = = = = RESULTS = = = = = = = = = = = = = = = = = =",
        "",
        "ESTIMATED PERCENTAGE: " + right("17.50%", 19),
        "ESTIMATED TOTAL: " + right("700", 24),
        "",
        "STANDARD ERROR (PERCENTAGE): " + right("3.04%", 12),
        "STANDARD ERROR (TOTAL): " + right("122", 17),
        "",
        "CONFIDENCE LEVEL                80 PERCENT        90 PERCENT        95 PERCENT",
        "LOWER LIMIT FOR PROPORTION" + std::string(7, ' ') + right("13.60%", 9) +
            std::string(12, ' ') + "12.50%" + std::string(12, ' ') + "11.54%",
        "UPPER LIMIT FOR PROPORTION" + std::string(7, ' ') + right("21.40%", 9) +
            std::string(12, ' ') + "22.50%" + std::string(12, ' ') + "23.46%",
        "",
        "LOWER LIMIT FOR TOTAL      " + right("544", 15) + "   " + right("500", 15) + "   " +
            right("462", 15),
        "UPPER LIMIT FOR TOTAL      " + right("856", 15) + "   " + right("900", 15) + "   " +
            right("938", 15),
    };
    // Six heading lines stand before the body. The size is asserted first because lines[2] and
    // begin() + 6 rely on it. Figures in the body are rounded for print: the total's standard
    // error 121.655 shows as 122, and its 95 percent lower limit 461.56 as 462.
    ASSERT_EQ(lines.size(), 6u + body.size());
    EXPECT_EQ(lines[2], "Date: 3/7/2025     STRATIFIED MULTISTAGE ATTRIBUTE APPRAISAL      Time: "
                        "14:05");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()), body);
    // The printed copy has the same lines without the output file's name (no "A" line is
    // missing: "A" names it) and no page number.
    ASSERT_EQ(printer.pages.size(), 1u);
    // The last line on the page is the last line of the body, so a page number printed under it
    // would fail here.
    EXPECT_EQ(printer.pages[0].back(), body.back());
}

} // namespace
