// The lines of the three-stage attribute report and of the data file and listing of the
// three-stage input form, laid out by hand from their column plans (report: universe ends in
// column 42, sample 55, items 65, rate 75; data file: 42, 55 and 42, 56, 66).  The figures are
// those of the first case of three_stage_appraisal_test.cpp (reference three_stage_attribute.py).
#include "appraisal/attribute/three_stage/three_stage_data_listing.h"
#include "appraisal/attribute/three_stage/three_stage_report.h"

#include "platform/basic/clock.h"
#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/report_lines.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tolvane::appraisal::attribute;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::blanks;
using tolvane::test_support::centred;
using tolvane::test_support::field;
using tolvane::test_support::readLines;
namespace fs = std::filesystem;

namespace {

// The sample count comes from the length of the list, so the two agree. An empty list gives 0, and
// a caller that adds units afterwards has to set the count again.
ThreeStagePrimaryUnit unit(const std::string& id, double M,
                           const std::vector<ThreeStageSecondaryUnit>& secondary) {
    return {id, M, static_cast<std::int64_t>(secondary.size()), secondary};
}

// Sums the report has to reproduce: North has 40 + 25 + 30 = 95 units with 19 sampled and 3
// meeting the criteria, South 70, 14 and 5, together 165, 33 and 8. The 0 of unit 103 covers the
// printing of a zero.
const ThreeStageAttributeSample kSample = {
    unit("North", 10, {{"101", 40, 8, 2}, {"102", 25, 5, 1}, {"103", 30, 6, 0}}),
    unit("South", 8, {{"201", 50, 10, 3}, {"202", 20, 4, 2}})};

// Six primary units are in the universe; T is the third-stage universe, with 0 for unknown. A
// helper that returns a value cannot use ASSERT_TRUE, so a refused sample is reported here and
// value() is still called.
ThreeStageAttributeAppraisal appraised(std::int64_t T, const ThreeStageAttributeSample& sample) {
    auto result = appraiseThreeStageAttribute({6, T, sample});
    EXPECT_TRUE(result) << result.error();
    return result.value();
}

// Indent and identifier fill 3 + 26 = 29 columns; 13 more end the universe at 42, 4 + 9 the sample
// at 55, 1 + 9 the items at 65 and 3 + 7 the rate at 75. An identifier longer than 26 characters
// would make the blank count negative.
std::string suLine(const char* id, const char* K, const char* k, const char* a, const char* p) {
    return blanks(3) + id + blanks(26 - static_cast<int>(std::string(id).size())) + field(K, 13) +
           blanks(4) + field(k, 9) + blanks(1) + field(a, 9) + blanks(3) + field(p, 7);
}

// Limits for 80, 90 and 95 percent. The two kinds of line use different gaps and widths but end in
// the same columns: 26 + 6 + 9 = 41 for a proportion and 21 + 5 + 15 = 41 for a total, then 12 + 6
// or 3 + 15 puts the next values 18 columns on, at 59 and 77.
std::string limits(const char* label, int gap, const std::array<const char*, 3>& v, int w0, int w,
                   int between) {
    return label + blanks(gap) + field(v[0], w0) + blanks(between) + field(v[1], w) +
           blanks(between) + field(v[2], w);
}

class ThreeStageReport : public testing::Test {
protected:
    // The report prints the current date and time, so the clock is held at one instant; this one
    // also shows that month, day and hour take no leading zero while the minute does.
    void SetUp() override {
        tolvane::platform::setFixedClock(tolvane::platform::LocalDateTime{2026, 1, 2, 9, 5});
    }
    // The clock is set through a free function, not held by the fixture, so it has to be released
    // here or it would stay fixed for later tests of the same process.
    void TearDown() override { tolvane::platform::setFixedClock(std::nullopt); }

    tolvane::test_support::TemporaryFolder scratch;
    CapturingPrinter printer;
};

} // namespace

TEST_F(ThreeStageReport, TextFileLineByLine) {
    const fs::path file = scratch.path() / "report.txt";
    // The printer is handed over even for a text file, so that the last check can show it was left
    // alone.
    ThreeStageReportRequest request{OutputDeviceLetter::TextFile, "Audit", "sample.dat",
                                    file.string(), &printer};
    ASSERT_TRUE(writeThreeStageReport(request, appraised(2000, kSample)));
    // The 450 is 6/2 x (10/3 x 15 + 8/2 x 25): 15 and 25 are the sums of universe times rate in
    // North and South, and 10/3 and 8/2 raise the sampled secondary units to their primary unit.
    // Divided by the 2,000 third-stage units it gives the 22.50%.
    const std::vector<std::string> expected = {
        centred("Windows TOLVANE"),
        centred("Statistical Software"),
        "Date: 1/2/2026" + blanks(8) + "THREE STAGE ATTRIBUTE APPRAISAL" + blanks(13) +
            "Time: 9:05",
        centred("AUDIT/REVIEW: Audit"),
        centred("NAME OF INPUT FILE: sample.dat"),
        centred("OUTPUT FILE: " + file.string()),
        "",
        "FIRST STAGE                     NEXT STAGE                MEETING",
        "  SECOND STAGE                   UNIVERSE   SAMPLE SIZE  CRITERIA    RATIO",
        "============================  ============  ===========  ========   =======",
        "North" + blanks(24) + field("10", 13) + blanks(6) + field("3", 7),
        suLine("101", "40", "8", "2", "25.00%"),
        suLine("102", "25", "5", "1", "20.00%"),
        suLine("103", "30", "6", "", "0.00%"), // no item found: an empty field
        "",
        "      TOTALS" + blanks(17) + field("95", 13) + blanks(4) + field("19", 9) + blanks(1) +
            field("3", 9),
        "",
        "South" + blanks(24) + field("8", 13) + blanks(6) + field("2", 7),
        suLine("201", "50", "10", "3", "30.00%"),
        suLine("202", "20", "4", "2", "50.00%"),
        "",
        "      TOTALS" + blanks(17) + field("70", 13) + blanks(4) + field("14", 9) + blanks(1) +
            field("5", 9),
        "",
        "",
        "TOTAL NUMBER OF THIRD STAGE UNITS IN UNIVERSE " + field("2,000", 11),
        "",
        "OVERALL TOTALS" + blanks(36) + "UNIVERSE     SAMPLED",
        "======= ======" + blanks(36) + "========     =======",
        "   FIRST STAGE" + blanks(32) + field("6", 11) + blanks(6) + field("2", 7),
        "  SECOND STAGE" + blanks(32) + field("18{}", 13) + blanks(4) + field("5", 7),
        "   THIRD STAGE" + blanks(32) + field("165{}", 13) + blanks(4) + field("33", 7),
        "   SAMPLED ITEMS MEETING CRITERIA" + blanks(30) + field("8", 7),
        "      {} UNIVERSE SIZES FOR THE SECOND AND THIRD STAGES REPRESENT",
        "         THE UNIVERSES FOR THE SAMPLED PRIOR STAGE.",
        "",
        "OVERALL POINT ESTIMATE OF THE PROPORTION" + blanks(19) + field("22.50%", 7),
        "OVERALL STANDARD ERROR (PROPORTION)" + blanks(24) + field("6.91%", 7),
        "",
        "OVERALL POINT ESTIMATE OF UNIVERSE TOTAL" + blanks(14) + field("450", 11),
        "OVERALL STANDARD ERROR (TOTAL)" + blanks(24) + field("138", 11),
        "",
        "CONFIDENCE LEVEL" + blanks(15) + "80 PERCENT        90 PERCENT        95 PERCENT",
        limits("LOWER LIMIT FOR PROPORTION", 6, {"13.65%", "11.14%", "8.97%"}, 9, 6, 12),
        limits("UPPER LIMIT FOR PROPORTION", 6, {"31.35%", "33.86%", "36.03%"}, 9, 6, 12),
        "",
        limits("LOWER LIMIT FOR TOTAL", 5, {"273", "223", "179"}, 15, 15, 3),
        limits("UPPER LIMIT FOR TOTAL", 5, {"627", "677", "721"}, 15, 15, 3),
    };
    EXPECT_EQ(tolvane::test_support::readLines(file.string()), expected);
    EXPECT_EQ(expected[11].size(), 75u);
    EXPECT_FALSE(printer.touched());
}

TEST_F(ThreeStageReport, PrintedReportWithTheUniverseUnknownEndsAfterTheProportion) {
    ThreeStageReportRequest request{OutputDeviceLetter::Printer, "Audit", "sample.dat", "",
                                    &printer};
    ASSERT_TRUE(writeThreeStageReport(request, appraised(0, kSample)));
    ASSERT_EQ(printer.pages.size(), 1u);
    const auto& page = printer.pages[0];
    ASSERT_EQ(page.size(), 58u); // filled to line 57, then the page line
    EXPECT_EQ(page[4], centred("NAME OF INPUT FILE: sample.dat"));
    EXPECT_EQ(page[5], ""); // no output file line on the printer for "P"
    // rfind with position 0 tests whether the line begins with the text. The ASSERT has to come
    // before upper is dereferenced, and upper + 1 exists because the page line stands last.
    const auto upper = std::find_if(page.begin(), page.end(), [](const std::string& l) {
        return l.rfind("UPPER LIMIT FOR PROPORTION", 0) == 0;
    });
    ASSERT_NE(upper, page.end());
    EXPECT_EQ(*(upper + 1), "");
    // Both limit lines of the total contain these words and the heading OVERALL TOTALS does not,
    // so 0 means that the limits of the total were left out.
    EXPECT_EQ(std::count_if(page.begin(), page.end(),
                            [](const std::string& l) { return l.find("FOR TOTAL") != l.npos; }),
              0);
    EXPECT_EQ(page.back(), blanks(70) + " PAGE: 1");
}

TEST_F(ThreeStageReport, LongPrimaryUnitsRunOnUnderANewHeading) {
    // Ten primary units of one secondary unit each: five lines a unit after a 9-line heading.
    ThreeStageAttributeSample sample;
    for (int i = 1; i <= 10; ++i) {
        sample.push_back(unit("PU" + std::to_string(i), 1, {{"S", 40, 4, 1}}));
    }
    ThreeStageAttributeInputs in{20, 0, sample};
    // One secondary unit each with the whole primary unit taken: no second-stage variance.
    auto result = appraiseThreeStageAttribute(in);
    ASSERT_TRUE(result) << result.error();
    ThreeStageReportRequest request{OutputDeviceLetter::Printer, "Audit", "", "", &printer};
    ASSERT_TRUE(writeThreeStageReport(request, result.value()));
    ASSERT_EQ(printer.pages.size(), 2u); // units 1-9; unit 10 and the summary
    EXPECT_EQ(printer.pages[0].size(), 58u);
    EXPECT_EQ(printer.pages[0][9], "PU1" + blanks(26) + field("1", 13) + blanks(6) + field("1", 7));
    // PU9 starts eight units of five lines after PU1, at 9 + 8 x 5 = 49, and its block ends at
    // index 53. A tenth block would run to 58, past the page line at index 57.
    EXPECT_EQ(printer.pages[0][49],
              "PU9" + blanks(26) + field("1", 13) + blanks(6) + field("1", 7));
    EXPECT_EQ(printer.pages[1][9].substr(0, 4), "PU10");

    // The text file repeats the heading only before a secondary-unit line past line 54.
    const fs::path file = scratch.path() / "long.txt";
    ThreeStageAttributeSample big = {unit("Big", 60, {}), unit("Small", 1, {{"S", 40, 4, 1}})};
    for (int j = 1; j <= 50; ++j) {
        big[0].secondary.push_back({"S" + std::to_string(j), 40, 4, 1});
    }
    // unit() counted an empty list, so the count has to be brought up to the 50 units added in the
    // loop.
    big[0].sample = 50;
    auto bigResult = appraiseThreeStageAttribute({20, 0, big});
    ASSERT_TRUE(bigResult) << bigResult.error();
    ThreeStageReportRequest toFile{OutputDeviceLetter::TextFile, "Audit", "", file.string(),
                                   &printer};
    ASSERT_TRUE(writeThreeStageReport(toFile, bigResult.value()));
    const auto lines = tolvane::test_support::readLines(file.string());
    // Heading (10 lines, counted 9), the unit line (10), S1 .. S45 (11 .. 55), then the heading.
    EXPECT_EQ(lines[55].substr(3, 3), "S45");
    EXPECT_EQ(lines[56], centred("Windows TOLVANE"));
    EXPECT_EQ(lines[66].substr(3, 3), "S46");
}

TEST(ThreeStageDataListing, DataFileColumnsAndListing) {
    const std::string text = formatThreeStageAttributeData(kSample);
    const std::string first = text.substr(0, text.find('\n'));
    EXPECT_EQ(first, "North" + blanks(24) + field("10", 13) + blanks(6) + field("3", 7));
    EXPECT_EQ(first.size(), 55u);
    const std::string second =
        text.substr(first.size() + 1, text.find('\n', first.size() + 1) - first.size() - 1);
    // The sample ends in column 3 + 3 + 23 + 13 + 5 + 9 = 56 and the items in 66, one column
    // further right than in the report, so suLine does not fit here.
    EXPECT_EQ(second, blanks(3) + "101" + blanks(23) + field("40", 13) + blanks(5) + field("8", 9) +
                          blanks(1) + field("2", 9));
    EXPECT_NE(text.find(field("0", 9) + "\n"), std::string::npos); // a(j) = 0 written as 0

    const std::vector<std::string> listing = threeStageDataListing(kSample);
    ASSERT_EQ(listing.size(), 3u + 7u);
    EXPECT_EQ(listing[0], "First Stage                    Third Stage                 Meeting");
    EXPECT_EQ(listing[3], "North");
    EXPECT_EQ(listing[6], blanks(3) + "103" + blanks(23) + field("30", 13) + blanks(5) +
                              field("6", 9) + blanks(10)); // zero prints as blanks
    EXPECT_EQ(listing[8].size(), 66u);
}
