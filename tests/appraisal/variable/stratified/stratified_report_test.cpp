/*
 * Checks the stratified appraisal report line by line, both as a text file and as pages captured
 * from a printer. One worked example of two strata is estimated, written through the fixture and
 * compared with a fixed list of body lines. The tests address that list by position, so adding or
 * dropping a line in it moves the indexes 8, 39 and 69 they use. The page test also depends on the
 * writer's line counter, which decides where each page ends.
 */
#include "appraisal/variable/stratified/stratified_report.h"

#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/report_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::GroupSizes;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::DataFormatCode;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::readLines;

// The body of the worked example (complete output), laid out column by column by
// tests/appraisal/variable/stratified/reference/report_lines.py from its own figures.
const std::vector<std::string> kWorkedExampleBody = {
    "         STRATUM     SAMPLE",
    "          NUMBER      SIZE       VALUE OF SAMPLE   NONZERO ITEMS",
    "             1           4                100.00               4",
    "             2           2                 20.00               2",
    "",
    "        TOTALS           6                120.00               6",
    "",
    "",
    "           ----------------------- E X A M I N E D ------------------------",
    "Stratum 1  MEAN / UNIVERSE                         25.00                100",
    "           STANDARD DEVIATION                      12.91",
    "           SKEWNESS                                  .00",
    "           KURTOSIS                                 1.64",
    "           STANDARD ERROR (MEAN)                    6.32",
    "           STANDARD ERROR (TOTAL)                    632",
    "           POINT ESTIMATE                          2,500",
    "",
    "                                        CONFIDENCE LIMITS",
    "                                       80% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                1,464",
    "           UPPER LIMIT                                3,536",
    "           PRECISION AMOUNT                           1,036",
    "           PRECISION PERCENT                          41.43%",
    "           T-VALUE USED                      1.637744353696",
    "",
    "                                       90% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                1,012",
    "           UPPER LIMIT                                3,988",
    "           PRECISION AMOUNT                           1,488",
    "           PRECISION PERCENT                          59.54%",
    "           T-VALUE USED                      2.353363434802",
    "",
    "                                       95% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                  487",
    "           UPPER LIMIT                                4,513",
    "           PRECISION AMOUNT                           2,013",
    "           PRECISION PERCENT                          80.51%",
    "           T-VALUE USED                      3.182446305284",
    "",
    "Stratum 2  MEAN / UNIVERSE                         10.00                 50",
    "           STANDARD DEVIATION                       7.07",
    "           SKEWNESS                                  .00",
    "           KURTOSIS                                 1.00",
    "           STANDARD ERROR (MEAN)                    4.90",
    "           STANDARD ERROR (TOTAL)                    245",
    "           POINT ESTIMATE                            500",
    "",
    "                                        CONFIDENCE LIMITS",
    "                                       80% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                 -254",
    "           UPPER LIMIT                                1,254",
    "           PRECISION AMOUNT                             754",
    "           PRECISION PERCENT                         150.78%",
    "           T-VALUE USED                      3.077683537175",
    "",
    "                                       90% CONFIDENCE LEVEL",
    "           LOWER LIMIT                               -1,047",
    "           UPPER LIMIT                                2,047",
    "           PRECISION AMOUNT                           1,547",
    "           PRECISION PERCENT                         309.31%",
    "           T-VALUE USED                      6.313751514675",
    "",
    "                                       95% CONFIDENCE LEVEL",
    "           LOWER LIMIT                               -2,612",
    "           UPPER LIMIT                                3,612",
    "           PRECISION AMOUNT                           3,112",
    "           PRECISION PERCENT                         622.47%",
    "           T-VALUE USED                     12.706204736175",
    "",
    "OVERALL    POINT ESTIMATE / UNIVERSE               3,000                150",
    "           STANDARD ERROR                            678",
    "",
    "                                        CONFIDENCE LIMITS",
    "                                       80% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                2,131",
    "           UPPER LIMIT                                3,869",
    "           PRECISION AMOUNT                             869",
    "           PRECISION PERCENT                          28.97%",
    "           Z-VALUE USED                      1.281551565545",
    "",
    "                                       90% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                1,884",
    "           UPPER LIMIT                                4,116",
    "           PRECISION AMOUNT                           1,116",
    "           PRECISION PERCENT                          37.19%",
    "           Z-VALUE USED                      1.644853626951",
    "",
    "                                       95% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                1,671",
    "           UPPER LIMIT                                4,329",
    "           PRECISION AMOUNT                           1,329",
    "           PRECISION PERCENT                          44.31%",
    "           Z-VALUE USED                      1.959963984540",
    "",
    "",
};

// Adds one estimate and one way of writing it to the report fixture, so the three tests differ in
// extent and output device while the figures stay the same. The temporary folder the tests use is
// inherited.
class StratifiedReport : public tolvane::test_support::ReportTest {
protected:
    // Stratum 1 has mean 25 and universe 100, so it expands to 2,500; stratum 2 has mean 10 and
    // universe 50, so it expands to 500. Together they give the overall 3,000. The stratum
    // standard errors 632.46 and 244.95 combine as the root of the sum of their squares, the root
    // of 460,000, which prints as 678.
    static StratifiedResults workedExample() {
        std::vector<GroupSample> samples(2);
        // These values lie 15 and 5 on either side of 25, so the skewness is zero. The standard
        // deviation divides by n - 1, the root of 500 / 3 = 12.91, while the kurtosis divides by
        // n: 25,625 / 125 squared = 1.64.
        for (double v : {10.0, 20.0, 30.0, 40.0}) {
            // The item count is kept apart from the accumulated values, so it is raised by hand
            // for each value added.
            ++samples[0].itemCount;
            samples[0].kinds[0].add(v);
        }
        for (double v : {5.0, 15.0}) {
            ++samples[1].itemCount;
            samples[1].kinds[0].add(v);
        }
        // Each pair is the universe size, then the sample size. Both strata are sampled at 4
        // percent, so the finite population factor is the root of 0.96 in each: 12.91 / 2 x 0.9798
        // = 6.32 for the first mean.
        const std::vector<GroupSizes> sizes{{100, 4}, {50, 2}};
        return *estimateStratified(samples, sizes, DataFormatCode::Examined);
    }

    // The device, file and printer go into the request, while the results and the extent reach the
    // body writer alone. Text file tests pass a null printer, and the printer test passes an empty
    // file name.
    tolvane::Status write(const StratifiedResults& results, ReportExtent extent,
                          OutputDeviceLetter device, const std::string& file,
                          CapturingPrinter* printer) {
        const auto request =
            stratifiedReportRequest(device, file, printer, "TEST AUDIT", "C:\\DATA\\STRATA.TXT");
        // The lambda captures by reference, so the results and the extent have to outlive its use;
        // both are parameters of this method and last for the whole call.
        return tolvane::reports::writeReport(request, [&](tolvane::reports::ReportWriter& w) {
            writeStratifiedReportBody(w, results, extent);
        });
    }
};

TEST_F(StratifiedReport, TextFileHoldsHeadingTableStrataAndOverall) {
    const std::string file = folder.file("report.txt");
    ASSERT_TRUE(write(workedExample(), ReportExtent::Complete, OutputDeviceLetter::TextFile, file,
                      nullptr));
    // The indents centre each text in 78 columns, rounding down: "Windows TOLVANE" has 15
    // characters, and (78 - 15) / 2 gives 31, while the 34 characters of the data file line give
    // 22. The date and time are literals, so their line matches only under a clock that is fixed
    // outside this test body.
    std::vector<std::string> expected = {
        std::string(31, ' ') + "Windows TOLVANE",
        std::string(29, ' ') + "Statistical Software",
        "Date: 3/7/2025" + std::string(10, ' ') + "STRATIFIED VARIABLE APPRAISAL" +
            std::string(12, ' ') + "Time: 14:05",
        std::string(27, ' ') + "AUDIT/REVIEW: TEST AUDIT",
        "",
        std::string(22, ' ') + "DATA FILE USED: C:\\DATA\\STRATA.TXT",
        "",
        "",
    };
    expected.insert(expected.end(), kWorkedExampleBody.begin(), kWorkedExampleBody.end());
    // Comparing whole vectors also catches a missing or extra blank line at the end, which a
    // search for single lines would let through.
    EXPECT_EQ(readLines(file), expected);
}

// The summary keeps the table and the overall figures and skips both stratum blocks of 30 lines
// each, so its total is 60 lines shorter than the complete report.
TEST_F(StratifiedReport, SummaryLeavesTheStratumBlocksOut) {
    const std::string file = folder.file("summary.txt");
    ASSERT_TRUE(
        write(workedExample(), ReportExtent::Summary, OutputDeviceLetter::TextFile, file, nullptr));
    const auto lines = readLines(file);
    // Heading (8 lines), table (8), banner, then straight on to the OVERALL block (26).
    ASSERT_EQ(lines.size(), 8U + 8U + 1U + 26U);
    // Index 16 follows the 8 heading lines and the 8 table lines, and entry 8 of the body is the
    // EXAMINED banner.
    EXPECT_EQ(lines[16], kWorkedExampleBody[8]);
    // Entry 69 opens the OVERALL block: 9 lines up to and including the banner, then two stratum
    // blocks of 30 lines.
    EXPECT_EQ(lines[17], kWorkedExampleBody[69]);
    EXPECT_EQ(lines.back(), "");
}

TEST_F(StratifiedReport, PrintedPagesAreFilledAndNumbered) {
    CapturingPrinter printer;
    ASSERT_TRUE(
        write(workedExample(), ReportExtent::Complete, OutputDeviceLetter::Printer, "", &printer));
    // Counter after the table: 7 + 1 + 8 = 16; banner 17; stratum 1 to 48, so stratum 2
    // (48 + 8 >= 55) starts page 2, which it fills to 38; the OVERALL block (38 + 27) page 3.
    ASSERT_EQ(printer.pages.size(), 3U);
    // Each stratum block counts its first level group as nine lines for eight printed, so a
    // page holding one is a line shorter: 57 lines and the page line, against 58 on page 3.
    const std::string pageLine = std::string(71, ' ') + "PAGE: ";
    // Page 1 prints 7 + 1 + 8 + 1 + 30 = 47 lines while the counter stands at 48. Filling up to a
    // counter of 58 therefore gives 57 lines, and the page line makes 58. Page 3 has no stratum
    // block, so its count and its printed lines agree, and it ends at 59.
    const std::size_t lines[] = {58, 58, 59};
    for (std::size_t p = 0; p < printer.pages.size(); ++p) {
        // The size is asserted before the last line is read, because back() on an empty page would
        // be undefined. The page number in the message counts from 1, as the printed one does.
        ASSERT_EQ(printer.pages[p].size(), lines[p]) << "page " << p + 1;
        // The 71 blanks, the six characters of "PAGE: " and one digit end at column 78, the width
        // in which the heading is centred.
        EXPECT_EQ(printer.pages[p].back(), pageLine + std::to_string(p + 1));
    }
    // A new page repeats a heading of seven lines, so index 7 is the first body line. Stratum 2
    // opens page 2 here, and the OVERALL block opens page 3 below, which shows that neither block
    // is split across pages.
    EXPECT_EQ(printer.pages[1][7], kWorkedExampleBody[39]);
    EXPECT_EQ(printer.pages[2][7], kWorkedExampleBody[69]);
}

} // namespace
