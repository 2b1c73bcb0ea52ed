/*
 * Checks the printed form of an unrestricted appraisal on each output device. A sample is read and
 * estimated by run or fixtureRun, and write sends the results through writeReport, which supplies
 * the heading and calls writeUnrestrictedReportBody for the rest. Text files are read back and
 * compared as lines; printed pages are collected by a CapturingPrinter. File and paper do not have
 * identical lines, so kBody matches the text file as a whole and the printer tests look at chosen
 * lines.
 */
#include "appraisal/variable/unrestricted/unrestricted_report.h"

#include "datasources/free_form_text_reader.h"
#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/report_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::FreeFormTextReader;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::DataFormatCode;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::readLines;

// The six pairs of the estimates test, so the expected figures can be checked against the
// references there.
const std::string kFixture =
    std::string(TOLVANE_FIXTURES_DIR) + "/datasources/free_form/examined-audited-with-marker.txt";

// Expected body lines of the examined/audited fixture with N = 250: the figures are the
// reference values of the estimates test (exact fractions and mpmath), formatted by Python's
// own decimal rounding and laid out by hand in the report's columns (titles from column 12,
// figures ending in columns 56, 59 and 75).
const std::vector<std::string> kBody = {
    "     SAMPLE         EXAMINED    NONZERO        TOTAL OF          TOTAL OF",
    "      SIZE            VALUE      DIFFS        DIFF VALUES        AUD VALUES",
    "          6         5,493.25          5            140.10          5,353.15",
    "",
    "",
    "           ----------------------- E X A M I N E D ------------------------",
    "           MEAN / UNIVERSE                        915.54                250",
    "           STANDARD DEVIATION                     761.88",
    "           SKEWNESS                                  .69",
    "           KURTOSIS                                 2.44",
    "           STANDARD ERROR (MEAN)                  307.28",
    "           STANDARD ERROR (TOTAL)                 76,820",
    "           POINT ESTIMATE                        228,885",
    "",
    "                                        CONFIDENCE LIMITS",
    "                                       80% CONFIDENCE LEVEL",
    "           LOWER LIMIT                              115,507",
    "           UPPER LIMIT                              342,263",
    "           PRECISION AMOUNT                         113,378",
    "           PRECISION PERCENT                          49.53%",
    "           T-VALUE USED                      1.475884048824",
    "",
    "                                       90% CONFIDENCE LEVEL",
    "           LOWER LIMIT                               74,089",
    "           UPPER LIMIT                              383,682",
    "           PRECISION AMOUNT                         154,797",
    "           PRECISION PERCENT                          67.63%",
    "           T-VALUE USED                      2.015048373333",
    "",
    "                                       95% CONFIDENCE LEVEL",
    "           LOWER LIMIT                               31,412",
    "           UPPER LIMIT                              426,359",
    "           PRECISION AMOUNT                         197,473",
    "           PRECISION PERCENT                          86.28%",
    "           T-VALUE USED                      2.570581835636",
    "",
    "           ----------------------- A U D I T E D --------------------------",
    "           MEAN / UNIVERSE                        892.19                250",
    "           STANDARD DEVIATION                     755.39",
    "           SKEWNESS                                  .77",
    "           KURTOSIS                                 2.55",
    "           STANDARD ERROR (MEAN)                  304.66",
    "           STANDARD ERROR (TOTAL)                 76,165",
    "           POINT ESTIMATE                        223,048",
    "",
    "                                        CONFIDENCE LIMITS",
    "                                       80% CONFIDENCE LEVEL",
    "           LOWER LIMIT                              110,637",
    "           UPPER LIMIT                              335,459",
    "           PRECISION AMOUNT                         112,411",
    "           PRECISION PERCENT                          50.40%",
    "           T-VALUE USED                      1.475884048824",
    "",
    "                                       90% CONFIDENCE LEVEL",
    "           LOWER LIMIT                               69,571",
    "           UPPER LIMIT                              376,525",
    "           PRECISION AMOUNT                         153,477",
    "           PRECISION PERCENT                          68.81%",
    "           T-VALUE USED                      2.015048373333",
    "",
    "                                       95% CONFIDENCE LEVEL",
    "           LOWER LIMIT                               27,258",
    "           UPPER LIMIT                              418,837",
    "           PRECISION AMOUNT                         195,789",
    "           PRECISION PERCENT                          87.78%",
    "           T-VALUE USED                      2.570581835636",
    "",
    "           --------------------- D I F F E R E N C E ----------------------",
    "           MEAN / UNIVERSE                         23.35                250",
    "           STANDARD DEVIATION                      24.44",
    "           SKEWNESS                                 -.06",
    "           KURTOSIS                                 1.20",
    "           STANDARD ERROR (MEAN)                    9.86",
    "           STANDARD ERROR (TOTAL)                  2,465",
    "           POINT ESTIMATE                          5,838",
    "",
    "                                        CONFIDENCE LIMITS",
    "                                       80% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                2,200",
    "           UPPER LIMIT                                9,475",
    "           PRECISION AMOUNT                           3,638",
    "           PRECISION PERCENT                          62.32%",
    "           T-VALUE USED                      1.475884048824",
    "",
    "                                       90% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                  871",
    "           UPPER LIMIT                               10,804",
    "           PRECISION AMOUNT                           4,967",
    "           PRECISION PERCENT                          85.08%",
    "           T-VALUE USED                      2.015048373333",
    "",
    "                                       95% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                 -498",
    "           UPPER LIMIT                               12,173",
    "           PRECISION AMOUNT                           6,336",
    "           PRECISION PERCENT                         108.54%",
    "           T-VALUE USED                      2.570581835636",
    "",
};

// Adds to the common report fixture the steps from a sample to a written report. The folder that
// the tests write to comes from the base class.
class UnrestrictedReport : public tolvane::test_support::ReportTest {
protected:
    // Reads and estimates a sample given as text. The checks are EXPECT because the ASSERT macros
    // work only in functions that return void; a failure therefore does not stop the method, and
    // the caller has to pass text that reads and a universe no smaller than the sample.
    UnrestrictedResults run(const std::string& text, DataFormatCode format, long N) {
        FreeFormTextReader reader(text, tolvane::state::valueColumnCount(format) == 2);
        auto sample = readSample(reader, format);
        EXPECT_TRUE(sample.ok());
        auto results = estimateUnrestricted(*sample, N);
        EXPECT_TRUE(results.ok()) << results.error();
        return *results;
    }

    // The flag true and the format ExaminedAudited belong together: both stand for two value
    // columns. The universe of 250 is part of the expected figures too, so changing it here means
    // working out kBody anew.
    UnrestrictedResults fixtureRun() {
        auto reader = FreeFormTextReader::open(kFixture, true);
        auto sample = readSample(**reader, DataFormatCode::ExaminedAudited);
        return *estimateUnrestricted(*sample, 250);
    }

    // Takes the route of a real report: the request names the device and the headings, and
    // writeReport calls the lambda for the body. The lambda holds results by reference, which is
    // enough because it is used within this call. The file name or the printer may be left empty
    // when the device does not need it.
    tolvane::Status write(const UnrestrictedResults& results, OutputDeviceLetter device,
                          const std::string& file, CapturingPrinter* printer) {
        const auto request =
            unrestrictedReportRequest(device, file, printer, "TEST AUDIT", "C:\\DATA\\SAMPLE.TXT");
        // The returned status covers the whole report, so the tests assert it before they look at
        // lines or pages.
        return tolvane::reports::writeReport(request, [&](tolvane::reports::ReportWriter& w) {
            writeUnrestrictedReportBody(w, results);
        });
    }
};

TEST_F(UnrestrictedReport, TextFileCarriesHeadingAndBodyInTheirColumns) {
    const std::string file = folder.file("report.txt");
    ASSERT_TRUE(write(fixtureRun(), OutputDeviceLetter::TextFile, file, nullptr).ok());
    const std::vector<std::string> lines = readLines(file);
    // The heading takes eight lines, which puts kBody[0] at index 8 of the file. Its date and time
    // are written out, so the test relies on the report clock giving exactly 3/7/2025, 14:05.
    std::vector<std::string> expected = {
        std::string(31, ' ') + "Windows TOLVANE",
        std::string(29, ' ') + "Statistical Software",
        "Date: 3/7/2025" + std::string(9, ' ') + "VARIABLE UNRESTRICTED APPRAISAL" +
            std::string(14, ' ') + "Time: 14:05",
        std::string(27, ' ') + "AUDIT/REVIEW: TEST AUDIT",
        "",
        std::string(22, ' ') + "DATA FILE USED: C:\\DATA\\SAMPLE.TXT",
        "",
        "",
    };
    // The body shows the estimates rounded: the standard error of the total is 250 * 307.28 =
    // 76,820, the point estimate 5837.5 of the difference appears as 5,838, and the precision
    // percent is the precision amount over the point estimate, 113,378 / 228,885 = 49.53%. A
    // fraction below one has no leading zero, as in ".69" and "-.06".
    expected.insert(expected.end(), kBody.begin(), kBody.end());
    // Compares the whole file, so a line too many at the end fails as well as a wrong figure.
    EXPECT_EQ(lines, expected);
}

TEST_F(UnrestrictedReport, PrintedTwoColumnReportTakesThreePages) {
    CapturingPrinter printer;
    ASSERT_TRUE(write(fixtureRun(), OutputDeviceLetter::Printer, "", &printer).ok());
    // Stops the test when the count is wrong, since the code below indexes pages 0 to 2.
    ASSERT_EQ(printer.pages.size(), 3u);
    EXPECT_EQ(printer.fontFamily, "courier new");
    EXPECT_EQ(printer.fontSize, 12);
    // The three pages belong to one print document, ended once.
    EXPECT_EQ(printer.documentsEnded, 1);
    // The page number stands at the right edge, after 71 blanks and the word.
    const std::string pageLine = std::string(71, ' ') + "PAGE: ";
    // Every page has the same length and starts with the program's heading, also where the body
    // continues from the page before.
    for (std::size_t p = 0; p < 3; ++p) {
        const auto& page = printer.pages[p];
        ASSERT_EQ(page.size(), 59u) << "page " << p + 1; // 58 lines, then the page number
        EXPECT_EQ(page.back(), pageLine + std::to_string(p + 1));
        EXPECT_EQ(page[0], std::string(31, ' ') + "Windows TOLVANE");
    }
    // On paper each title of a two-column report follows a line left by the zone advance.
    const auto& first = printer.pages[0];
    // In the text file the title kBody[5] would be at index 13, after eight heading lines and five
    // body lines. On paper the advance leaves 14 blanks on that line and moves the title to index
    // 14.
    EXPECT_EQ(first[13], std::string(14, ' '));
    EXPECT_EQ(first[14], kBody[5]);
    // Page 1 ends before the confidence limits of the audited values; page 2 before the
    // 95 percent part of the differences.
    EXPECT_EQ(printer.pages[1][7], std::string(40, ' ') + "CONFIDENCE LIMITS");
    EXPECT_EQ(printer.pages[2][7], std::string(39, ' ') + "95% CONFIDENCE LEVEL");
}

TEST_F(UnrestrictedReport, OneColumnReportUsesTheFormatsTitleAndFitsOnePage) {
    // Three items that are all zero: the sample is valid, but the sum and the count of nonzero
    // items are both 0, the case in which file and paper differ.
    const auto results = run("1 0\n2 0\n3 0\n", DataFormatCode::Difference, 10);
    const std::string file = folder.file("one.txt");
    CapturingPrinter printer;
    // The device All writes the file and the pages in one call, so both outputs come from the same
    // results.
    ASSERT_TRUE(write(results, OutputDeviceLetter::All, file, &printer).ok());
    const auto lines = readLines(file);
    // Guards the fixed indexes used below, the highest of which is 11.
    ASSERT_GT(lines.size(), 12u);
    // A one-column report has a single title line here, at index 8 right after the heading, where
    // the two-column report needs two.
    EXPECT_EQ(lines[8], "               SAMPLE SIZE       VALUE OF SAMPLE   NONZERO ITEMS");
    // No nonzero value: the sum shows ".00", the count "0" in the file and a blank on paper.
    EXPECT_EQ(lines[9], std::string(14, ' ') + std::string(11, ' ') + "3" + std::string(19, ' ') +
                            ".00" + std::string(15, ' ') + "0");
    // The kind's title follows the data format, so the values of a Difference sample are headed as
    // differences although there is no examined or audited part before them.
    EXPECT_EQ(lines[11], std::string(11, ' ') +
                             "--------------------- D I F F E R E N C E ----------------------");
    // The page count is asserted before the page is indexed.
    ASSERT_EQ(printer.pages.size(), 1u);
    // The sixteenth blank stands where the file has its "0", so the paper line is just as long, 64
    // columns.
    EXPECT_EQ(printer.pages[0][9], std::string(14, ' ') + std::string(11, ' ') + "3" +
                                       std::string(19, ' ') + ".00" + std::string(16, ' '));
}

TEST_F(UnrestrictedReport, ScreenOnlyWritesNothing) {
    CapturingPrinter printer;
    const std::string file = folder.file("none.txt");
    // A file name and a printer are both supplied, so if the screen device wrote to either one,
    // the checks below would see it. Writing nothing still counts as success.
    ASSERT_TRUE(write(fixtureRun(), OutputDeviceLetter::Screen, file, &printer).ok());
    EXPECT_FALSE(printer.touched());
    EXPECT_TRUE(folder.entries().empty());
}

} // namespace
