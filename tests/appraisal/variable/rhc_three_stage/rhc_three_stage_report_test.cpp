/*
 * Checks the report of an RHC three-stage appraisal line by line, as a text file and as printed
 * sheets. A test hands a design and samples to the estimator, and the fixture sends the results
 * through the report writer to a temporary text file, a capturing printer or both. The text copy
 * is compared with a stored listing, and the expected sheets are cut from that same listing, so a
 * layout change starts there. The other tests cover three kinds of values and the breaks of a long
 * sample table, where the two copies follow different limits.
 */
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_report.h"

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_cases.h"
#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/report_fixture.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using namespace tolvane::appraisal::variable::testing;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::DataFormatCode;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::readLines;
using tolvane::test_support::TemporaryFolder;

// The text copy of the worked example, laid out field by field by
// tests/appraisal/variable/rhc_three_stage/reference/report_lines.py.
const std::vector<std::string> kWorkedExampleText = {
    "                               Windows TOLVANE",
    "                             Statistical Software",
    "Date: 3/7/2025       RHC THREE-STAGE VARIABLE APPRAISAL            Time: 14:05",
    "                         AUDIT/REVIEW: Worked example",
    "",
    "                      DATA FILE USED: /audit/values.txt",
    "            PRIMARY/SECONDARY UNIVERSE FILE USED: /audit/units.txt",
    "",
    "                                                  *******E X A M I N E D*******",
    "     **** SAMPLED UNITS ****        THIRD STAGE  SAMPLE     SAMPLE      NONZERO",
    "PRIMARY / SECONDARY IDENTIFICATION    UNIVERSE    SIZE       VALUE       COUNT",
    "==================================  ===========  ======  ============  ========",
    "PU1",
    "    SU1                                      10       3         12.00         2",
    "    SU2                                       8       2          4.00         2",
    "  Total                                      18       5                       4",
    "PU2",
    "    SU3                                      12       4          8.00         3",
    "    SU4                                       6       2           .00         0",
    "  Total                                      18       6                       3",
    "",
    "          TOTALS                             36      11         24.00         7",
    "",
    "                               Windows TOLVANE",
    "                             Statistical Software",
    "Date: 3/7/2025       RHC THREE-STAGE VARIABLE APPRAISAL            Time: 14:05",
    "                         AUDIT/REVIEW: Worked example",
    "",
    "                            --- POINT ESTIMATES---",
    "                         *******E X A M I N E D*******",
    "     **** SAMPLED UNITS ****                         SIZES            POINT    ",
    "PRIMARY / SECONDARY IDENTIFICATION  SAMPLE MEAN      RATIO           ESTIMATE  ",
    "==================================  ===========   ===========     =============",
    "PU1",
    "    SU1                                   4.00        2.0000                80",
    "    SU2                                   2.00        1.0000                16",
    "",
    "            TOTAL                                                           96",
    "",
    "PU2",
    "    SU3                                   2.00        1.5000                36",
    "    SU4                                    .00        1.6000                  ",
    "",
    "            TOTAL                                                           36",
    "",
    "",
    "                --- VARIANCE COMPONENTS FOR PRIMARY UNITS ---",
    "",
    "  **** SAMPLED UNITS ****           WITHIN         BETWEEN          TOTAL",
    "PRIMARY UNIT IDENTIFICATION        VARIANCE        VARIANCE        VARIANCE",
    "==============================  ==============  ==============  ==============",
    "PU1                                        655           1,045           1,700",
    "PU2                                         96             576             672",
    "",
    "",
    "",
    "                     --- OVERALL VARIANCE COMPONENTS ---",
    "",
    "        STAGE 1               STAGES 2 AND 3         TOTAL VARIANCE",
    "=======================  =======================  =======================",
    "",
    "                 68,445                    6,780                   75,225",
    "",
    "",
    "                               Windows TOLVANE",
    "                             Statistical Software",
    "Date: 3/7/2025       RHC THREE-STAGE VARIABLE APPRAISAL            Time: 14:05",
    "                         AUDIT/REVIEW: Worked example",
    "",
    "",
    "                        *******E X A M I N E D*******",
    "                     --- SUMMARY OF APPRAISAL RESULTS ---",
    "PRIMARY UNITS SAMPLED                                   2",
    "PRIMARY UNITS NOT SAMPLED                               5",
    "TOTAL PRIMARY UNITS                                     7",
    "OVERALL POINT ESTIMATE                                378",
    "OVERALL STANDARD ERROR                                274",
    "",
    "                                        CONFIDENCE LIMITS",
    "                                       80% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                   27",
    "           UPPER LIMIT                                  729",
    "           PRECISION AMOUNT                             351",
    "           PRECISION PERCENT                          92.99%",
    "           Z-VALUE USED                      1.281551565545",
    "",
    "                                       90% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                  -73",
    "           UPPER LIMIT                                  829",
    "           PRECISION AMOUNT                             451",
    "           PRECISION PERCENT                         119.35%",
    "           Z-VALUE USED                      1.644853626951",
    "",
    "                                       95% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                 -160",
    "           UPPER LIMIT                                  916",
    "           PRECISION AMOUNT                             538",
    "           PRECISION PERCENT                         142.21%",
    "           Z-VALUE USED                      1.959963984540",
};

// No test creates these files; the paths are only quoted in the first heading of
// kWorkedExampleText, so the two must change together.
const RHCThreeStageReportFiles kFiles{"/audit/values.txt", "/audit/units.txt"};

// Takes a test from a design to report lines: estimate() first, then write() with its results. The
// listing's headings hold a fixed date and time, so exact comparison needs the report's clock to
// stand at that moment.
class RHCThreeStageReport : public tolvane::test_support::ReportTest {
protected:
    // `samples` is a flat list with one entry per secondary unit, in the order of the design.
    static RHCThreeStageResults estimate(const RHCThreeStageDesign& design,
                                         const std::vector<GroupSample>& samples,
                                         DataFormatCode format) {
        auto r = estimateRHCThreeStage(design, samples, format);
        EXPECT_TRUE(r.ok()) << r.error();
        return *r;
    }

    // Writes the report of `r` to the destinations of `device`; the text file's lines.
    std::vector<std::string> write(const RHCThreeStageResults& r, OutputDeviceLetter device,
                                   CapturingPrinter* printer,
                                   const RHCThreeStageReportFiles& files = kFiles) {
        const std::string path = folder_.file("report.txt");
        // The title ends up after AUDIT/REVIEW: in the heading blocks of the listing. `printer`
        // may be null when the device is the text file alone.
        const auto request = rhcThreeStageReportRequest(device, path, printer, "Worked example");
        const auto written =
            tolvane::reports::writeReport(request, [&](tolvane::reports::ReportWriter& w) {
                writeRHCThreeStageReportBody(w, r, files);
            });
        EXPECT_TRUE(written.ok()) << written.error();
        // For a device without a text copy the result is an empty list, which says nothing about
        // whether the report had lines.
        return tolvane::state::writesTextFile(device) ? readLines(path)
                                                      : std::vector<std::string>{};
    }

    TemporaryFolder folder_;
};

// The listing can be followed by hand. SU1 has the mean 12 / 3 = 4.00 and the sizes ratio 2, so
// its estimate is 10 x 4 x 2 = 80; SU2's 16 brings PU1 to 96. The total variance 68,445 + 6,780 =
// 75,225 has the root 274.27, shown as 274. At 80% the precision is 1.28155 x 274.27 = 351, and
// the limits are 378 - 351 = 27 and 378 + 351 = 729.
TEST_F(RHCThreeStageReport, TextCopyOfTheWorkedExample) {
    const auto r =
        estimate(workedExampleDesign(), workedExampleSamples(), DataFormatCode::Examined);
    // Whole lines are compared, so column positions and the trailing blanks of the point-estimate
    // headings count. SU4 shows both forms of zero: its mean prints as .00, its estimate as
    // blanks. A lower limit below zero is printed as it is, -73 at 90%, and not raised to 0.
    EXPECT_EQ(write(r, OutputDeviceLetter::TextFile, nullptr), kWorkedExampleText);
}

TEST_F(RHCThreeStageReport, PrintedCopyFillsNumberedPagesOf57Lines) {
    const auto r =
        estimate(workedExampleDesign(), workedExampleSamples(), DataFormatCode::Examined);
    CapturingPrinter printer;
    const auto text = write(r, OutputDeviceLetter::All, &printer);
    // Stops here when the text differs: the expected sheets are cut from the same listing, so
    // comparing them would mostly repeat the difference.
    ASSERT_EQ(text, kWorkedExampleText);
    EXPECT_EQ(printer.fontFamily, "courier new");
    EXPECT_EQ(printer.fontSize, 12);
    EXPECT_EQ(printer.documentsEnded, 1);
    // Sheet 1: the sample table (23 lines); sheet 2: the point estimates and the variance
    // components (41 lines); sheet 3: the summary (35 lines and the printed copy's extra empty
    // line).  Each is filled to line 57; line 58 carries the page number ending in column 78.
    ASSERT_EQ(printer.pages.size(), 3u);
    // Running ends of the sheets within the listing: 23, 23 + 41 = 64 and 64 + 35 = 99, its full
    // length. A line added to the listing moves the end of its own sheet and of those after it.
    const std::size_t ends[] = {23, 64, 99};
    std::size_t from = 0;
    for (std::size_t p = 0; p < 3; ++p) {
        const auto& page = printer.pages[p];
        ASSERT_EQ(page.size(), 58u) << p;
        // The end index is left out of the range, so sheet 2 takes indexes 23 to 63 and sheet 3
        // starts at 64.
        std::vector<std::string> expected(kWorkedExampleText.begin() + static_cast<long>(from),
                                          kWorkedExampleText.begin() + static_cast<long>(ends[p]));
        if (p == 2) {
            expected.push_back("");
        }
        // Sheet 1 gets 57 - 23 = 34 empty lines. resize would also cut a longer slice, so a
        // sheet's section has to stay within 57 lines.
        expected.resize(57, "");
        expected.push_back(std::string(71, ' ') + "PAGE: " + std::to_string(p + 1));
        EXPECT_EQ(page, expected) << "page " << p + 1;
        from = ends[p];
    }
}

TEST_F(RHCThreeStageReport, TwoColumnsPrintEachKindOnItsOwnSheets) {
    const auto r = estimate(pairsDesign(), pairsSamples(), DataFormatCode::ExaminedAudited);
    CapturingPrinter printer;
    const auto text = write(r, OutputDeviceLetter::All, &printer, {"/audit/values.xlsx", {}});
    // Four sheets per kind, numbered on through the kinds: the sample table; the point
    // estimates and the components per primary unit (the count is then 38, above 37); the overall
    // components after a heading block; the summary.
    ASSERT_EQ(printer.pages.size(), 12u);
    const char* captions[] = {"*******E X A M I N E D*******", "********A U D I T E D********",
                              "*****D I F F E R E N C E*****"};
    // p / 4 is the kind and p % 4 the sheet within it: p = 6 gives kind 1, audited, and remainder
    // 2, the overall components.
    for (std::size_t p = 0; p < 12; ++p) {
        const auto& page = printer.pages[p];
        ASSERT_EQ(page.size(), 58u) << p;
        // p counts from 0, so p = 9 is page 10. Its second digit takes the place of one blank, and
        // the number still ends in column 78: 70 + 6 + 2.
        EXPECT_EQ(page[57], std::string(p < 9 ? 71 : 70, ' ') + "PAGE: " + std::to_string(p + 1));
        if (p % 4 == 2) {
            EXPECT_EQ(page[5], "");
            // Four heading lines and two empty ones put the title at index 6. In the worked
            // example the same title follows the earlier components on their sheet, without a
            // heading of its own.
            EXPECT_EQ(page[6], std::string(20, ' ') + " --- OVERALL VARIANCE COMPONENTS ---");
        }
        if (p % 4 == 0) {
            // Without a P.U./S.U. text file the data-table heading has no universe-file line.
            EXPECT_EQ(page[5], std::string(22, ' ') + "DATA FILE USED: /audit/values.xlsx");
            // The worked example has this caption at index 8; the absent universe-file line moves
            // it up by one.
            EXPECT_EQ(page[7], std::string(50, ' ') + captions[p / 4]);
        }
    }
    // The text copy: the same kinds one after another, each after a heading block.
    std::size_t headings = 0;
    for (const std::string& line : text) {
        // The comparison adds 1 or 0, so title lines are counted: 3 kinds x 4 heading blocks = 12,
        // one for each printed sheet.
        headings += line.find("RHC THREE-STAGE VARIABLE APPRAISAL") != std::string::npos;
    }
    EXPECT_EQ(headings, 12u);
    // The text copy ends with the 95% block of the last kind; not even an empty line may follow.
    EXPECT_EQ(text.back(), "           Z-VALUE USED                      1.959963984540");
}

TEST_F(RHCThreeStageReport, ManyUnitsBreakTheSampleTableWhereEachCopySays) {
    // 20 primary units of 2 secondary units: 4 lines each after a heading of 12 lines.  The
    // text copy writes the heading again before the 13th unit (12 + 48 = 60, and 60 + 2 + 1
    // > 60); the printed copy breaks before the 12th (12 + 44 = 56, 56 + 3 > 55).
    RHCThreeStageDesign design;
    std::vector<GroupSample> samples;
    for (int i = 1; i <= 20; ++i) {
        const std::string id = "PU" + std::to_string(i);
        // The units differ only in name, so each prints the same Total line: universe 10 + 8 = 18,
        // sample 2 + 2 = 4, and 4 nonzero values.
        design.push_back(
            {unitRecord(id, 4, 2, 100, 300, 3),
             {unitRecord(id + "-A", 10, 2, 30, 60, 2), unitRecord(id + "-B", 8, 2, 40, 40, 2)}});
        samples.push_back(sampleOf({1, 2}));
        samples.push_back(sampleOf({3, 5}));
    }
    const auto r = estimate(design, samples, DataFormatCode::Examined);
    CapturingPrinter printer;
    const auto text = write(r, OutputDeviceLetter::All, &printer);
    ASSERT_GE(text.size(), 61u);
    EXPECT_EQ(text[59],
              "  Total                                      18       4                       4");
    EXPECT_EQ(text[60], "                               Windows TOLVANE");
    // The repeated heading fills indexes 60 to 71.
    EXPECT_EQ(text[72], "PU13");
    ASSERT_GE(printer.pages.size(), 2u);
    EXPECT_EQ(printer.pages[0][55],
              "  Total                                      18       4                       4");
    // The one line left above the page number stays empty, because PU12 moves to the next sheet
    // whole.
    EXPECT_EQ(printer.pages[0][56], "");
    EXPECT_EQ(printer.pages[1][12], "PU12");
}

} // namespace
