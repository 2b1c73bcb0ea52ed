/*
 * Checks the three-stage report line by line, as a text file and as printed pages. The fixture
 * builds the worked example's results through the real estimator, writes them with writeReport and
 * writeThreeStageReportBody, and reads the file back or inspects the pages a CapturingPrinter
 * kept. Expected bodies are spelled out in full, so a change of one blank in the layout shows up.
 * Later tests alter single fields of the results to reach identifier and column-width cases.
 */
#include "appraisal/variable/three_stage/three_stage_report.h"

#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/report_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::datasources::ThreeStageUnits;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::DataFormatCode;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::readLines;

// The bodies of the worked example (identifiers as a workbook or a database gives them: short and
// unpadded, each filled to its field), laid out column by column by
// tests/appraisal/variable/three_stage/reference/report_lines.py: both end with the stages, the
// overall estimate and the confidence limits.
const std::vector<std::string> kOverallLines = {
    "                 STAGES                UNIVERSE         SAMPLED",
    "                   FIRST                     10               2",
    "                   SECOND                     7               4",
    "                   THIRD                     17               8",
    "",
    "OVERALL POINT ESTIMATE                                                      393",
    "OVERALL STANDARD ERROR                                                       56",
    "",
    "                                        CONFIDENCE LIMITS",
    "                                       80% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                  321",
    "           UPPER LIMIT                                  464",
    "           PRECISION AMOUNT                              72",
    "           PRECISION PERCENT                          18.29%",
    "           Z-VALUE USED                      1.281551565545",
    "",
    "                                       90% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                  300",
    "           UPPER LIMIT                                  485",
    "           PRECISION AMOUNT                              92",
    "           PRECISION PERCENT                          23.48%",
    "           Z-VALUE USED                      1.644853626951",
    "",
    "                                       95% CONFIDENCE LEVEL",
    "           LOWER LIMIT                                  283",
    "           UPPER LIMIT                                  502",
    "           PRECISION AMOUNT                             110",
    "           PRECISION PERCENT                          27.98%",
    "           Z-VALUE USED                      1.959963984540",
    "",
};

// A body: its own lines, then the overall lines.
std::vector<std::string> withOverall(std::vector<std::string> lines) {
    // The parameter is a copy, so the shared overall lines stay as they are. They must stay
    // defined above both bodies: namespace-scope objects of one file are initialised in order of
    // definition, and a body built earlier would read an unbuilt vector.
    lines.insert(lines.end(), kOverallLines.begin(), kOverallLines.end());
    return lines;
}

// Halves are printed rounded up here: 392.5 as 393, 34.5 as 35 and the combined mean 11.5 as 12. A
// fraction below one has no leading zero (.00, .71). The blanks after PU1 belong to the expected
// line, as the identifier fills 16 columns.
const std::vector<std::string> kCompleteBody = withOverall({
    "       ----------------------- E X A M I N E D ------------------------",
    "FIRST STAGE      SAMPLE  NON-",
    "  SECOND STAGE    SIZE  ZEROES SAMPLE MEAN  STD.DEV.   UNIVERSE  POINT ESTIMATE",
    "================ ====== ====== ===========  ======== ==========  ==============",
    "PU1             ",
    "  S1                  2      2        2.00      1.41          5              10",
    "  S2                  2      2        2.00       .00          6              12",
    "",
    "    COMBINED          4                 11                    4              44",
    "",
    "PU2             ",
    "  S3                  2      2        5.00      1.41          4              20",
    "  S4                  2      2        1.50       .71          2               3",
    "",
    "    COMBINED          4                 12                    3              35",
    "",
    "",
});

// One line per primary unit replaces the secondary lines. The third-stage sample is the sum over
// its secondary units, 2 + 2 = 4, and the sample mean is that of their totals, 11 and 11.5.
const std::vector<std::string> kSummaryBody = withOverall({
    "       ----------------------- E X A M I N E D ------------------------",
    "                   2nd STAGE  3rd STAGE   NONZERO",
    "FIRST STAGE         SAMPLE     SAMPLE     ITEMS    SAMPLE MEAN   POINT ESTIMATE",
    "=================  =========  =========  ========  ===========   ==============",
    "PU1                        2          4         4           11               44",
    "PU2                        2          4         4           12               35",
    "",
});

class ThreeStageVariableReport : public tolvane::test_support::ReportTest {
protected:
    // The worked example: N = 10; primary units of 4 and 3 secondary units, two sampled in each.
    static ThreeStageResults workedExample(DataFormatCode format = DataFormatCode::Examined,
                                           double scale = 1.0) {
        ThreeStageUnits units;
        // The last figure says how many entries of the secondary list belong to the unit: S1 and
        // S2 to PU1, S3 and S4 to PU2. The order of that list therefore matters, and samples must
        // follow it.
        units.primary = {{"PU1", 4, 2}, {"PU2", 3, 2}};
        units.secondary = {{"S1", 5, 2}, {"S2", 6, 2}, {"S3", 4, 2}, {"S4", 2, 2}};
        const double values[4][2] = {{1, 3}, {2, 2}, {4, 6}, {1, 2}};
        std::vector<GroupSample> samples(4);
        for (std::size_t j = 0; j < 4; ++j) {
            for (double v : values[j]) {
                // Only the first value is scaled. At the default scale of 1 both values of a pair
                // are equal, so in the two-column format the differences are all zero.
                addItem(samples[j], format, v * scale, v);
            }
        }
        // Dereferenced without a check, so the sample above must remain one the estimator accepts:
        // at least two primary units and no more than 10.
        return *estimateThreeStage(10, units, samples, format);
    }

    // Each call writes to the same path, and the lines are returned as a copy, so results of
    // earlier calls stay valid after the file is written again.
    std::vector<std::string> writeText(const ThreeStageResults& r, ReportExtent extent) {
        const std::string path = (folder.path() / "report.txt").string();
        const auto request = threeStageReportRequest(OutputDeviceLetter::TextFile, path, nullptr,
                                                     "Audit 7", "/data/items.txt", "/data/pu.txt");
        const auto written = tolvane::reports::writeReport(
            request, [&](auto& w) { writeThreeStageReportBody(w, r, extent); });
        // EXPECT and not ASSERT: the fatal form returns without a value, which does not compile in
        // a function that returns lines.
        EXPECT_TRUE(written) << written.error();
        return readLines(path);
    }
};

TEST_F(ThreeStageVariableReport, LaysOutTheCompleteAndTheSummaryForm) {
    for (const auto extent : {ReportExtent::Complete, ReportExtent::Summary}) {
        const auto lines = writeText(workedExample(), extent);
        ASSERT_GT(lines.size(), 7u);
        // The date and time are literals, so the line matches only while the report's clock is
        // held at that moment.
        EXPECT_EQ(lines[2], "Date: 3/7/2025  THREE-STAGE UNRESTRICTED VARIABLE APPRAISAL      "
                            "Time: 14:05");
        // The text copy names the sample data file it was made from.
        EXPECT_EQ(lines[5], std::string(23, ' ') + "DATA FILE USED: /data/items.txt");
        const std::vector<std::string> body(lines.begin() + 7, lines.end());
        EXPECT_EQ(body, extent == ReportExtent::Complete ? kCompleteBody : kSummaryBody);
    }
}

TEST_F(ThreeStageVariableReport, PrintsPagesOfFiftySevenLinesNamingThePrimaryUnitFile) {
    CapturingPrinter printer;
    // The printer is passed by address and has to outlive the writing; the path is left empty
    // because no file is written.
    const auto request = threeStageReportRequest(OutputDeviceLetter::Printer, "", &printer,
                                                 "Audit 7", "/data/items.txt", "/data/pu.txt");
    const auto r = workedExample(DataFormatCode::ExaminedAudited);
    ASSERT_TRUE(tolvane::reports::writeReport(
        request, [&](auto& w) { writeThreeStageReportBody(w, r, ReportExtent::Complete); }));
    // Each kind on a page of its own: 7 heading lines and 47 body lines, filled to line 57, then
    // the page line.
    ASSERT_EQ(printer.pages.size(), 3u);
    for (std::size_t p = 0; p < 3; ++p) {
        ASSERT_EQ(printer.pages[p].size(), 58u) << p;
        // The indent fits centring in 78 columns: (78 - 28) / 2 = 25 here, and (78 - 31) / 2 = 23
        // for the longer name in the text copy.
        EXPECT_EQ(printer.pages[p][5], std::string(25, ' ') + "DATA FILE USED: /data/pu.txt");
        // Skips the seven blanks before the banner. Page order follows kKindBanners, one kind to a
        // page.
        EXPECT_EQ(printer.pages[p][7].substr(7), kKindBanners[p]);
        EXPECT_EQ(printer.pages[p][57], std::string(71, ' ') + "PAGE: " + std::to_string(p + 1));
    }
    // The printed copy's column heads are a column wider than the text file's.
    EXPECT_EQ(printer.pages[0][9], "  SECOND STAGE    SIZE  ZEROES SAMPLE MEAN  STD.DEV.   "
                                   "UNIVERSE   POINT ESTIMATE");
    // All three pages belong to one print document, ended once.
    EXPECT_EQ(printer.documentsEnded, 1);
}

TEST_F(ThreeStageVariableReport, GivesEveryKindOfTwoColumnsItsOwnSection) {
    const auto lines =
        writeText(workedExample(DataFormatCode::ExaminedAudited), ReportExtent::Summary);
    std::vector<std::string> banners;
    long headings = 0;
    for (const auto& line : lines) {
        // A banner is told from other lines by its start, seven blanks and two dashes, and by a
        // dash followed by a blank where its title begins.
        if (line.find("- ") != std::string::npos && line.rfind("       --", 0) == 0) {
            banners.push_back(line.substr(7));
        }
        // The heading is written again for each kind in the text file too, hence three for two
        // columns of data.
        headings += line.find("Windows TOLVANE") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(banners,
              (std::vector<std::string>{kKindBanners[0], kKindBanners[1], kKindBanners[2]}));
    EXPECT_EQ(headings, 3);
}

// The same sample gives the same report whatever its identifiers were read from: the unit text
// files fill them to 25 characters, a sheet or a table gives them as they are.
TEST_F(ThreeStageVariableReport, FillsEveryIdentifierToItsField) {
    // Trailing blanks in an identifier must leave no trace: a short name and the same name filled
    // to 25 give equal reports in both forms.
    auto padded = workedExample();
    for (auto& pu : padded.units.primary) {
        pu.id.resize(25, ' ');
    }
    for (auto& su : padded.units.secondary) {
        su.id.resize(25, ' ');
    }
    for (const auto extent : {ReportExtent::Complete, ReportExtent::Summary}) {
        EXPECT_EQ(writeText(padded, extent), writeText(workedExample(), extent));
    }
    // A long identifier is cut to its field, a UTF-8 character counting as one.
    auto longIds = workedExample();
    // The first letter takes two bytes in UTF-8, so a cut by bytes would lose a character. The
    // primary field keeps 16 characters and the secondary field 14.
    longIds.units.primary[0].id = "\u00C5lesund district 12 north";
    longIds.units.secondary[0].id = "\u00C5lesund branch 7";
    const auto lines = writeText(longIds, ReportExtent::Complete);
    // Index 11 is the first primary unit's line: 7 heading lines and 4 lines of banner and column
    // heads come before it.
    EXPECT_EQ(lines[11], "\u00C5lesund district");
    EXPECT_EQ(
        lines[12],
        "  \u00C5lesund branch      2      2        2.00      1.41          5              10");
}

// A standard deviation of a million or more is printed whole; the rest of the line moves right.
TEST_F(ThreeStageVariableReport, PrintsAStandardDeviationOfAMillionOrMore) {
    const auto r = workedExample(DataFormatCode::Examined, 1.0);
    auto big = r;
    // Only the stored deviation is changed, which shows the column is printed from it and not
    // worked out again from the variance. The figure needs 12 characters, so the rest of the line
    // moves three columns right.
    big.secondary[0].stdDev[0] = 1414213.5623;
    const auto lines = writeText(big, ReportExtent::Complete);
    // The line is found by its start, with a blank after S1 so that a longer identifier would not
    // match.
    const auto s1 = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.rfind("  S1 ", 0) == 0; });
    ASSERT_NE(s1, lines.end());
    EXPECT_EQ(*s1,
              "  S1                  2      2        2.00 1,414,213.56          5              10");
}

} // namespace
