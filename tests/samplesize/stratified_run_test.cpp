// The stratified sample-size run: its input checks and resets, the results it stores, and the
// two reports, compared line by line with layouts written out by hand from the report's column
// rules.  Figures come from tests/samplesize/reference/stratified_sizes.py.
#include "samplesize/strata_table.h"
#include "samplesize/stratified_notes.h"
#include "samplesize/stratified_run.h"

#include "platform/basic/clock.h"
#include "reports/capturing_printer.h"
#include "support/core/temporary_folder.h"
#include "under_thirty_note.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using namespace tolvane;
using namespace tolvane::samplesize;
using state::OutputDeviceLetter;
using state::StratNote;

namespace {

using Lines = std::vector<std::string>;

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// A file that cannot be opened gives no lines, so the comparison in the test fails instead of the
// test program stopping.
Lines readLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    Lines lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

Lines join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The heading ends with one empty line; the expected bodies below bring their own leading empty
// line.
const Lines kHeading = {
    blanks(31) + "Windows TOLVANE", blanks(29) + "Statistical Software",
    "Date: 7/4/2007" + blanks(12) + "Sample Size Determination" + blanks(17) + "Time: 9:05", ""};

using tolvane::samplesize::testing::kUnderThirtyNote;

// Gives every test a fixed clock, a fresh ProgramState and a temporary folder. A run works on the
// state in two steps: startStratifiedRun checks the request and clears old results, then
// completeStratifiedRun computes, stores and reports. The strata themselves are placed in the
// state by enterStrata.
class StratifiedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setFixedClock(platform::LocalDateTime{2007, 7, 4, 9, 5, 0, 0.0});
        state_ = std::make_unique<state::ProgramState>();
    }
    void TearDown() override { platform::setFixedClock(std::nullopt); }

    // Fills the strata table from index 1, as the stratum numbers in messages and reports count.
    // Entries beyond the given list keep what they held, so a shorter list does not clear a longer
    // one entered before.
    void enterStrata(const std::vector<std::tuple<std::string, double, double, double>>& strata) {
        std::size_t h = 1;
        for (const auto& [name, mean, stdDev, universe] : strata) {
            sizes().StratumName[h] = name;
            sizes().StratumMean[h] = mean;
            sizes().StratumStdDev[h] = stdDev;
            sizes().StratumUniverseSize[h] = universe;
            ++h;
        }
    }

    state::StratifiedSizeState& sizes() { return state_->stratifiedSize; }

    // Three strata, total unknown, one cell asked (5 percent at 95 percent), reported to a text
    // file.
    StratifiedRunRequest unknownTotalToTextFile() const {
        StratifiedRunRequest request;
        request.strataText = "3";
        // The request counts columns and rows from 0, the stored results from 1: columns[2] and
        // rows[2] here are the cell found later under [3][3].
        request.columns = {false, false, true, false};
        request.rows = {false, false, true, false, false, false};
        request.device = OutputDeviceLetter::TextFile;
        request.textFilePath = (folder_.path() / "unknown.txt").string();
        return request;
    }

    std::unique_ptr<state::ProgramState> state_;
    test_support::TemporaryFolder folder_;
};

TEST_F(StratifiedRunTest, InputChecksInTheirOrder) {
    struct Case {
        bool known;
        std::string total;
        std::string strata;
        std::optional<std::string> message;
        StratifiedBox box;
        // clear tells whether the box named by box is to be emptied. In the rows without a
        // message, box and clear are only fillers and are not compared.
        bool clear;
    };
    // Two rules are easiest to see in pairs. One billion is refused as a known total but ignored
    // when the total is unknown. With 3 strata a known total needs 2 * 3 = 6 units, so "5" is
    // refused and "6" passes.
    const Case cases[] = {
        {true, "", "3", "You must specify the total sample size.", StratifiedBox::Total, false},
        {true, "1,000,000,000", "3", "The total sample size must be less than one billion.",
         StratifiedBox::Total, false},
        {true, "999,999,999", "3", std::nullopt, StratifiedBox::Total, false},
        {false, "1,000,000,000", "3", std::nullopt, StratifiedBox::Total, false},
        {false, "", "", "You must specify the number of strata.", StratifiedBox::Strata, false},
        {false, "", "0", "The minimum number of strata is 1.", StratifiedBox::Strata, true},
        {false, "", "501", "The maximum number of strata is 500.", StratifiedBox::Strata, true},
        {false, "", "500", std::nullopt, StratifiedBox::Strata, false},
        {true, "5", "3", "The total sample size must be at least 2 for each stratum.",
         StratifiedBox::Total, false},
        {true, "6", "3", std::nullopt, StratifiedBox::Total, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total + " / " + c.strata);
        StratifiedRunRequest request;
        request.knownTotal = c.known;
        request.totalText = c.total;
        request.strataText = c.strata;
        const auto problem = startStratifiedRun(request, *state_);
        // This has to be fatal: once both sides agree on having a message, *c.message below can be
        // read.
        ASSERT_EQ(problem.has_value(), c.message.has_value());
        if (problem) {
            EXPECT_EQ(problem->message, *c.message);
            EXPECT_EQ(problem->box, c.box);
            EXPECT_EQ(problem->clearBox, c.clear);
        }
    }
}

TEST_F(StratifiedRunTest, EveryRunStartsFromClearedResults) {
    sizes().setNote(StratNote::UnderThirty);
    sizes().setNote(StratNote::TotalDiffers);
    sizes().StratTotalCalculated = 101;
    // The indexes are precision row, confidence column and stratum. The high stratum 400 and the
    // last grid cell [6][4] show that the clearing is not limited to strata or cells in use.
    sizes().AllocatedSampleSizeText[3][2][400] = "17 (*)";
    sizes().GridSampleSizeText[6][4] = "88";
    StratifiedRunRequest request; // refused later: no strata
    // The refusal itself is of no interest here. What matters is that the results are cleared and
    // InputCaller is set even though the request fails its checks.
    startStratifiedRun(request, *state_);
    EXPECT_FALSE(sizes().note(StratNote::UnderThirty));
    EXPECT_FALSE(sizes().note(StratNote::TotalDiffers));
    EXPECT_EQ(sizes().StratTotalCalculated, 0);
    EXPECT_EQ(sizes().AllocatedSampleSizeText[3][2][400], "");
    EXPECT_EQ(sizes().GridSampleSizeText[6][4], "");
    EXPECT_EQ(state_->InputCaller, state::InputCallerCode::StratifiedSampleSize);
}

TEST_F(StratifiedRunTest, StrataTableChecks) {
    enterStrata({{"North", 50, 10, 1000}, {"South", 40, 20, 500}});
    EXPECT_EQ(checkStrataTable(sizes(), 2), std::nullopt);
    struct Case {
        std::size_t stratum;
        std::string name;
        double mean, stdDev, universe;
        std::string message;
    };
    // The checks go through a stratum in the order ID, mean, standard deviation, universe size,
    // and stop at the first fault: the last row has all four wrong and names only the ID. A
    // universe of 0 is invalid, while 1 gets the message about the minimum of 2.
    const Case cases[] = {
        {2, "", 40, 20, 500, "You have an invalid ID in stratum 2"},
        {2, "S", 0, 20, 500, "You have an invalid mean in stratum 2"},
        {2, "S", 40, 0, 500, "You have an invalid standard deviation in stratum 2"},
        {2, "S", 40, 20, 0, "You have an invalid universe size in stratum 2"},
        {2, "S", 40, 20, 1, "The universe size must be at least 2 in stratum 2"},
        {1, "", 0, 0, 0, "You have an invalid ID in stratum 1"},
    };
    for (const Case& c : cases) {
        // The sound table is entered again for each case, because the previous one left its faulty
        // stratum behind and that would be reported first or mixed in.
        enterStrata({{"North", 50, 10, 1000}, {"South", 40, 20, 500}});
        sizes().StratumName[c.stratum] = c.name;
        sizes().StratumMean[c.stratum] = c.mean;
        sizes().StratumStdDev[c.stratum] = c.stdDev;
        sizes().StratumUniverseSize[c.stratum] = c.universe;
        EXPECT_EQ(checkStrataTable(sizes(), 2), c.message);
    }
}

TEST_F(StratifiedRunTest, StrataBoxValues) {
    // 2.125 is exact in binary, so this is a true tie: 212.5 goes up to 213. Rounding ties to the
    // even neighbour would give 2.12, which is how judgeOtherPrecision treats 0.125.
    EXPECT_EQ(stratumDecimalValue("2.125"), 2.13);
    EXPECT_EQ(stratumDecimalValue("0.5"), 0.5);
    EXPECT_EQ(stratumDecimalValue("1.2.3"), std::nullopt);
    EXPECT_EQ(stratumDecimalValue("."), std::nullopt);
    EXPECT_EQ(stratumWholeValue("25000"), 25000);
    EXPECT_EQ(stratumWholeValue("25,000"), 25000);
    // The limit is 16 characters. A to Q are 17, so the Q is cut; A to P fill the limit exactly
    // and are not too long.
    EXPECT_EQ(cutStratumName("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(stratumNameTooLong("ABCDEFGHIJKLMNOPQ"));
    EXPECT_FALSE(stratumNameTooLong("ABCDEFGHIJKLMNOP"));
}

// The shares follow universe times deviation: 10,000, 10,000 and 1,000 of 21,000. Of 100 units
// that makes 47.62, 47.62 and 4.76, which become 48, 48 and 5 and add up to 101.
TEST_F(StratifiedRunTest, KnownTotalStoresTheAllocationAndWritesItsReport) {
    // (50, 10, 1000), (40, 20, 500), (100, 5, 200) with a total of 100: sizes 48, 48, 5.
    enterStrata({{"North", 50, 10, 1000}, {"South", 40, 20, 500}, {"East", 100, 5, 200}});
    StratifiedRunRequest request;
    request.strataText = "3";
    request.knownTotal = true;
    request.totalText = "100";
    request.device = OutputDeviceLetter::TextFile;
    request.textFilePath = (folder_.path() / "known.txt").string();
    // The start has to come first: it clears the stored results, so calling it after the
    // completion would wipe what the checks below read.
    ASSERT_EQ(startStratifiedRun(request, *state_), std::nullopt);
    const StratifiedRunOutcome outcome = completeStratifiedRun(request, nullptr, *state_);
    ASSERT_TRUE(outcome.computed) << outcome.message;
    // The request leaves its columns and rows at their defaults; the outcome reports them all as
    // taken, and the report shows precision values for all four levels.
    EXPECT_TRUE(outcome.allColumnsTaken);
    EXPECT_TRUE(outcome.allRowsTaken);
    // A known total has one allocation instead of a grid, and it is stored under row 1, column 1,
    // whatever levels are printed.
    EXPECT_EQ(sizes().AllocatedSampleSizeText[1][1][3], "5 (*)");
    EXPECT_EQ(sizes().AllocatedSampleSizeMark[1][1][3], " (*)");
    EXPECT_EQ(sizes().StratTotalCalculated, 101);
    EXPECT_EQ(sizes().StratTotalRequested, 100);
    EXPECT_EQ(sizes().SampleSizeUniverse, 1700);
    EXPECT_TRUE(sizes().note(StratNote::UnderThirty));
    EXPECT_FALSE(sizes().note(StratNote::Reduced));
    // 101 calculated against 100 requested is enough to set this note, and it adds the (!) mark
    // and the last note of the report.
    EXPECT_TRUE(sizes().note(StratNote::TotalDiffers));
    EXPECT_EQ(sizes().RunStrata, 3);
    // The run leaves the path of its report in the shared state, outside the part that belongs to
    // the sample sizes.
    EXPECT_EQ(state_->randomNumbers.TextFileName, request.textFilePath);

    // The totals line pools the strata. Its mean is 90,000 / 1,700 = 52.94. The mean of s^2 + m^2
    // is 5,605,000 / 1,700 = 3,297.06; less the squared mean 2,802.77 this leaves 494.29, whose
    // root is 22.23. The ratios further down divide by the calculated 101, not the requested 100:
    // 48 / 101 = 47.52% and 5 / 101 = 4.95%.
    const Lines body = {
        "",
        blanks(9) + "THE ESTIMATES ARE BASED ON THE FOLLOWING ENTRIES:",
        "",
        "NBR   DESCRIPTION       -- MEAN --  -- STD.DEV. --  -- UNIVERSE --",
        "  1   North" + blanks(13) + "     50.00" + blanks(11) + "10.00" + blanks(11) + "1,000",
        "  2   South" + blanks(13) + "     40.00" + blanks(11) + "20.00" + blanks(13) + "500",
        "  3   East" + blanks(14) + "    100.00" + blanks(12) + "5.00" + blanks(13) + "200",
        "",
        "- TOTALS -" + blanks(4) + blanks(15) + "52.94" + blanks(11) + "22.23" + blanks(11) +
            "1,700",
        "= = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = =",
        "",
        "Precision Values:",
        "",
        "Confidence Level     80%         90%           95%           99%",
        "Sample Precision   2.87%       3.68%         4.39%         5.77%",
        "",
        "The following sample sizes are based on a total sample size of 100 (!)",
        "",
        "Stratum 1: North",
        "  Sample",
        "    Size           Ratio",
        "      48          47.52%",
        "",
        "Stratum 2: South",
        "  Sample",
        "    Size           Ratio",
        "      48          47.52%",
        "",
        "Stratum 3: East",
        "  Sample",
        "    Size           Ratio",
        "       5 (*)       4.95%",
    };
    const Lines notes = {
        "",
        "NOTE (!): Due to rounding, the total sample size calculated (101)",
        "          does not equal the sample size requested (100).",
    };
    // The notes follow the body in a fixed order, first (*) and then (!). Comparing the complete
    // file also shows that no (#) note was written.
    EXPECT_EQ(readLines(request.textFilePath),
              join(join(join(kHeading, body), kUnderThirtyNote), notes));
}

TEST_F(StratifiedRunTest, KnownTotalOverEveryUniverseShowsTheUniverseTotal) {
    // The universes add up to 10 + 20 = 30, so a total of 100 cannot be reached and both strata
    // are taken whole.
    enterStrata({{"A", 1, 10, 10}, {"B", 1, 10, 20}});
    StratifiedRunRequest request;
    request.strataText = "2";
    request.knownTotal = true;
    request.totalText = "100";
    request.columns = {false, false, true, false};
    reports::testing::CapturingPrinter printer;
    request.device = OutputDeviceLetter::Printer;
    ASSERT_EQ(startStratifiedRun(request, *state_), std::nullopt);
    const StratifiedRunOutcome outcome = completeStratifiedRun(request, &printer, *state_);
    ASSERT_TRUE(outcome.computed) << outcome.message;
    // The outcome hands back the total that was really used, as text, and the report quotes this
    // 30 instead of the 100 typed.
    EXPECT_EQ(outcome.totalText, "30");
    EXPECT_FALSE(outcome.allColumnsTaken);
    ASSERT_EQ(printer.pages.size(), 1u);
    const Lines& page = printer.pages[0];
    // The indexes below are fixed positions on a full page, so a page of another length has to
    // stop the test here.
    ASSERT_EQ(page.size(), 59u);
    // Only the 95 percent level was ticked: the others print 5 blanks.
    EXPECT_EQ(page[17], "Sample Precision" + blanks(29) + "0.00%" + blanks(14));
    // Sampling the whole universe leaves no sampling error, which is why the precision above is
    // 0.00%.
    EXPECT_EQ(page[19], "The following sample sizes are based on a total sample size of 30 (!)");
    // 10 units carry both marks, being under 30 and reduced to the universe, and the ratio is 10 /
    // 30. The longer mark takes up blanks, so the ratio still ends at position 24.
    EXPECT_EQ(page[24], "      10 (*,#)    33.33%");
    // The three notes: (*) after two empty lines, (#) and (!) after one each.
    EXPECT_EQ(page[30], "");
    EXPECT_EQ(page[31], "");
    EXPECT_EQ(page[32], "NOTE (*): One or more sample sizes were under 30.  The generated");
    EXPECT_EQ(page[38], "");
    // Both strata are taken whole: no stratum is left for the other 70 units, and the gap is no
    // rounding; the notes say so.
    EXPECT_TRUE(sizes().StratEveryStratumHeld);
    EXPECT_EQ(page[39], "NOTE (#): The formulas calculated a sample size greater than the");
    EXPECT_EQ(page[40], "          universe size.  The program reduced the calculated sample");
    EXPECT_EQ(page[41], "          size to the universe size.  No stratum was left to take the");
    EXPECT_EQ(page[42], "          additional sampling units: every stratum is at its universe");
    EXPECT_EQ(page[43], "          size or at the minimum of 2.");
    EXPECT_EQ(page[44], "");
    EXPECT_EQ(page[45], "NOTE (!): The total sample size calculated (30)");
    EXPECT_EQ(page[46], "          does not equal the sample size requested (100):");
    EXPECT_EQ(page[47], "          every stratum is at its universe size or at the minimum of 2.");
    EXPECT_EQ(page[48], "");
    // The page is filled up with empty lines so that the page number stands on its last line,
    // number 59.
    EXPECT_EQ(page[58], blanks(71) + "PAGE: 1");
    // The notes screen words them the same way.
    const Lines screen = totalDiffersNoteLines(sizes(), "30", "100", NoteDestination::Screen);
    EXPECT_EQ(screen, (Lines{"NOTE (!): The total sample size calculated (30) does not equal the "
                             "sample size",
                             "requested (100): every stratum is at its universe size or at the "
                             "minimum of 2."}));
    EXPECT_EQ(reducedNoteLines(sizes(), NoteDestination::Screen)[2],
              "No stratum was left to take the additional sampling units: every");
}

// An unknown total whose stratum is reduced to its universe sizes the other strata again for
// the precision asked: the (#) note says that, not that units were handed on.
TEST_F(StratifiedRunTest, UnknownTotalReducedNoteSaysTheOtherStrataWereSizedAgain) {
    // South has only 20 units but the largest deviation by far, so the formula asks for more than
    // it holds and the size is cut to 20.
    enterStrata({{"North", 100, 50, 1000}, {"South", 500, 400, 20}, {"East", 40, 10, 50}});
    const StratifiedRunRequest request = unknownTotalToTextFile();
    ASSERT_EQ(startStratifiedRun(request, *state_), std::nullopt);
    ASSERT_TRUE(completeStratifiedRun(request, nullptr, *state_).computed);
    ASSERT_TRUE(sizes().note(StratNote::Reduced));
    // Row 3 is 5 percent, column 3 is 95 percent, and stratum 2 is South.
    EXPECT_EQ(sizes().AllocatedSampleSize[3][3][2], 20);
    const Lines lines = readLines(request.textFilePath);
    const auto note = std::find(lines.begin(), lines.end(),
                                "NOTE (#): The formulas calculated a sample size greater than the");
    ASSERT_NE(note, lines.end());
    // The range runs from the start of the note to the end of the file, so the comparison also
    // proves that nothing follows it.
    EXPECT_EQ(Lines(note, lines.end()),
              (Lines{"NOTE (#): The formulas calculated a sample size greater than the",
                     "          universe size.  The program reduced the calculated sample",
                     "          size to the universe size.  The sample sizes of the other",
                     "          strata were then calculated again by optimal allocation, so",
                     "          that the total reaches the precision requested."}));
    EXPECT_EQ(reducedNoteLines(sizes(), NoteDestination::Screen)[2],
              "The sample sizes of the other strata were then calculated again by");
}

TEST_F(StratifiedRunTest, UnknownTotalReportWithOneRequestedCell) {
    // (100, 50, 1000), (500, 400, 200), (40, 10, 50), 5 percent at 95 percent: 107, 171, 2,
    // and the ratios are those of the printed total 280 (38.21, 61.07 and .71 percent by hand),
    // not the Neyman shares (38.31, 61.30, .38) from which the sizes were rounded up.
    enterStrata({{"North", 100, 50, 1000}, {"South", 500, 400, 200}, {"East", 40, 10, 50}});
    const StratifiedRunRequest request = unknownTotalToTextFile();
    ASSERT_EQ(startStratifiedRun(request, *state_), std::nullopt);
    const StratifiedRunOutcome outcome = completeStratifiedRun(request, nullptr, *state_);
    ASSERT_TRUE(outcome.computed) << outcome.message;
    EXPECT_EQ(sizes().AllocatedSampleSize[3][3][1], 107);
    // Cells that were not asked for hold -99 in every stratum. The total grid adds the strata
    // without looking at this mark, so an unasked cell there holds 3 * -99 = -297.
    EXPECT_EQ(sizes().AllocatedSampleSize[1][3][1], -99);
    EXPECT_EQ(sizes().AllocatedSampleSize[3][1][1], -99);
    EXPECT_EQ(sizes().GridSampleSize[1][3], -297);
    // The asked cell is the plain sum of the printed sizes, 107 + 171 + 2 = 280.
    EXPECT_EQ(sizes().GridSampleSizeText[3][3], "280");
    // 100 * 1,000 + 500 * 200 + 40 * 50 = 202,000, divided by the universe of 1,250, gives 161.6.
    EXPECT_EQ(sizes().EstimatedMean, 161.6);
    EXPECT_EQ(sizes().SampleSizeUniverse, 1250);

    const std::string empty = "           1%   " + blanks(40);
    // Builds one grid with a single filled cell. After 16 positions of label, 26 blanks lead to
    // the 95 percent zone at 42, and the cell is padded to 14 so that the row ends at 56 like the
    // empty ones. A cell text may therefore be at most 14 long.
    const auto grid = [&](const std::string& cell) {
        return Lines{"",
                     "                             Confidence Level",
                     "                80%         90%           95%           99%",
                     "           1%   " + blanks(40),
                     "           2%   " + blanks(40),
                     "Precision  5%   " + blanks(26) + cell + blanks(14 - cell.size()),
                     "Level     10%   " + blanks(40),
                     "          15%   " + blanks(40)};
    };
    // East's ratio is 2 / 280 = 0.714 percent and is printed as ".71%", without a zero before the
    // point. The pooled deviation is the root of 94,585,000 / 1,250 - 161.6^2 = 49,553.44, which
    // is 222.61.
    Lines expected =
        join(kHeading, {
                           "",
                           blanks(14) + "THE ESTIMATES ARE BASED ON THE FOLLOWING ENTRIES:",
                           "",
                           "NBR   DESCRIPTION       -- MEAN --  -- STD.DEV. --  -- "
                           "UNIVERSE --  -- RATIO --",
                           "  1   North" + blanks(13) + "    100.00" + blanks(11) + "50.00" +
                               blanks(11) + "1,000" + blanks(7) + "38.21%",
                           "  2   South" + blanks(13) + "    500.00" + blanks(10) + "400.00" +
                               blanks(13) + "200" + blanks(7) + "61.07%",
                           "  3   East" + blanks(14) + "     40.00" + blanks(11) + "10.00" +
                               blanks(14) + "50" + blanks(9) + ".71%",
                           "",
                           "- TOTALS -" + blanks(4) + blanks(14) + "161.60" + blanks(10) +
                               "222.61" + blanks(11) + "1,250",
                           "= = = = = = = = = = = = = = = = = = = = = = = = = = = = "
                           "= = = = = = = = = = = =",
                       });
    const char* const names[] = {"North", "South", "East"};
    // East's share would be below 2, so it is raised to the minimum of 2 and carries the mark for
    // sizes under 30, which brings the (*) note at the end.
    const char* const cells[] = {"107", "171", "2 (*)"};
    for (int h = 0; h < 3; ++h) {
        expected.push_back("");
        expected.push_back("Sample Sizes for Stratum " + std::to_string(h + 1) + ": " + names[h]);
        expected = join(expected, grid(cells[h]));
    }
    expected.push_back("");
    expected.push_back("Total Sample Sizes");
    // The totals use the same grid layout as a stratum, under their own title.
    expected = join(expected, grid("280"));
    expected = join(expected, kUnderThirtyNote);
    EXPECT_EQ(readLines(request.textFilePath), expected);
}

// Once a stratum is capped at its universe or raised to 2, each printed ratio is the stratum's
// part of the printed total, known or unknown, so the ratios add up to 100 percent.  Sizes from
// reference/stratified_sizes.py; the ratios are n_h / total by hand.
TEST_F(StratifiedRunTest, RatiosAreSharesOfThePrintedTotal) {
    // In the known case, A's share of 100 is 1,000 / 6,000, or 16.67 units, but A holds only 10;
    // the other 90 go to B. In the second case A, B and C are held at their universes and E at 2,
    // so only D has a size between its limits.
    const struct {
        const char* what;
        std::vector<std::tuple<std::string, double, double, double>> strata;
        const char* totalText; // empty: an unknown total
        std::size_t row;       // the requested cell of an unknown total
        std::size_t column;
        std::vector<double> sizes;
        double total;
        std::vector<std::string> printed; // the ratio ending each entry line
    } cases[] = {
        {"unknown, one capped, 1% at 99%",
         {{"A", 100, 40, 1000}, {"B", 800, 900, 60}, {"C", 50, 20, 500}},
         "",
         1,
         4,
         {889, 60, 223},
         1172,
         {"75.85%", "5.12%", "19.03%"}},
        {"unknown, capped and raised, 2% at 95%",
         {{"A", 10, 6000, 200},
          {"B", 100, 3000, 5000},
          {"C", 10, 1000, 200},
          {"D", 10, 100, 5000},
          {"E", 1, 1, 400}},
         "",
         2,
         3,
         {200, 5000, 200, 3052, 2},
         8454,
         {"2.37%", "59.14%", "2.37%", "36.10%", ".02%"}},
        {"known, one capped, 100",
         {{"A", 200, 100, 10}, {"B", 50, 5, 1000}},
         "100",
         1,
         1,
         {10, 90},
         100,
         {"10.00%", "90.00%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases have three, five and two strata. A new state keeps the strata and results of
        // one case out of the next.
        state_ = std::make_unique<state::ProgramState>();
        enterStrata(c.strata);
        StratifiedRunRequest request;
        request.strataText = std::to_string(c.strata.size());
        // An empty total text stands for an unknown total, so one field of the table decides which
        // of the two reports is written.
        request.knownTotal = *c.totalText != '\0';
        request.totalText = c.totalText;
        // The flags are cleared before one is set, so exactly one cell is asked. The table counts
        // from 1 like the stored results, hence the - 1 below.
        request.columns = {false, false, false, false};
        request.columns[c.column - 1] = true;
        request.rows = {false, false, false, false, false, false};
        request.rows[c.row - 1] = true;
        request.device = OutputDeviceLetter::TextFile;
        request.textFilePath = (folder_.path() / "ratios.txt").string();
        ASSERT_EQ(startStratifiedRun(request, *state_), std::nullopt);
        const StratifiedRunOutcome outcome = completeStratifiedRun(request, nullptr, *state_);
        ASSERT_TRUE(outcome.computed) << outcome.message;
        const Lines lines = readLines(request.textFilePath);
        for (std::size_t h = 1; h <= c.sizes.size(); ++h) {
            EXPECT_EQ(sizes().AllocatedSampleSize[c.row][c.column][h], c.sizes[h - 1]) << h;
            // The stored ratio is a fraction of 1, such as 60 / 1172 = 0.0512, and only the report
            // turns it into 5.12%.
            EXPECT_DOUBLE_EQ(sizes().StratumAllocationRatio[h], c.sizes[h - 1] / c.total) << h;
            if (request.knownTotal) {
                continue; // the known report prints its ratios under each stratum's size
            }
            const std::string& ratio = c.printed[h - 1];
            // The number is right aligned in three positions, so two leading blanks fit one-digit
            // strata only; a case with ten strata would need another prefix.
            const std::string lead = "  " + std::to_string(h) + "   ";
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.rfind(lead, 0) == 0;
            });
            ASSERT_NE(line, lines.end()) << h;
            // Comparing just the end of the line keeps this check free of the other columns, and
            // the fixed width of 79 shows that even the short ".02%" is right aligned.
            EXPECT_EQ(line->substr(line->size() - ratio.size()), ratio) << *line;
            EXPECT_EQ(line->size(), 79u) << *line;
        }
        if (request.knownTotal) {
            for (const std::string& ratio : c.printed) {
                EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                                       [&](const std::string& l) {
                                           // The length test has to come first: substr throws when
                                           // its start lies beyond the end of a shorter line. A
                                           // size line is 24 characters wide, with or without a
                                           // mark, because the ratio is right aligned.
                                           return l.size() == 24 &&
                                                  l.substr(24 - ratio.size()) == ratio;
                                       }),
                          lines.end())
                    << ratio;
            }
        }
    }
}

// Checks where the printer report breaks into pages. A stratum's grid is kept together, so the
// first stratum heading on each page shows how many fitted on the page before.
TEST_F(StratifiedRunTest, PrinterPagesOfTenStrata) {
    // Ten alike strata, no note: after the entries the line count is 21; strata 1 to 3 fit on
    // page 1, page 2 holds strata 4 to 7, page 3 strata 8 to 10 and the totals.
    std::vector<std::tuple<std::string, double, double, double>> strata;
    for (int h = 1; h <= 10; ++h) {
        strata.emplace_back("S" + std::to_string(h), 100, 300, 10000);
    }
    enterStrata(strata);
    StratifiedRunRequest request;
    request.strataText = "10";
    request.device = OutputDeviceLetter::Printer;
    reports::testing::CapturingPrinter printer;
    ASSERT_EQ(startStratifiedRun(request, *state_), std::nullopt);
    const StratifiedRunOutcome outcome = completeStratifiedRun(request, &printer, *state_);
    ASSERT_TRUE(outcome.computed) << outcome.message;
    // A note would add lines at the end and could move the page breaks, so its absence is part of
    // the setup.
    EXPECT_FALSE(sizes().note(StratNote::UnderThirty));
    EXPECT_FALSE(sizes().note(StratNote::Reduced));
    ASSERT_EQ(printer.pages.size(), 3u);
    // Returns the first stratum heading on a page, counted from 0, or an empty string if the page
    // has none.
    const auto firstStratumOn = [&](std::size_t page) {
        for (const std::string& line : printer.pages[page]) {
            if (line.rfind("Sample Sizes for Stratum ", 0) == 0) {
                return line;
            }
        }
        return std::string();
    };
    EXPECT_EQ(firstStratumOn(0), "Sample Sizes for Stratum 1: S1");
    EXPECT_EQ(firstStratumOn(1), "Sample Sizes for Stratum 4: S4");
    EXPECT_EQ(firstStratumOn(2), "Sample Sizes for Stratum 8: S8");
    for (std::size_t page = 0; page < 3; ++page) {
        // The length is checked before index 58 is read. Each page repeats the program heading and
        // is filled up to 59 lines, the last one with its own page number.
        ASSERT_EQ(printer.pages[page].size(), 59u);
        EXPECT_EQ(printer.pages[page][0], kHeading[0]);
        EXPECT_EQ(printer.pages[page][58], blanks(71) + "PAGE: " + std::to_string(page + 1));
    }
}

TEST_F(StratifiedRunTest, AReportFileThatCannotBeOpenedStopsTheRun) {
    enterStrata({{"North", 50, 10, 1000}});
    StratifiedRunRequest request;
    request.strataText = "1";
    request.device = OutputDeviceLetter::TextFile;
    request.textFilePath = "";
    // The start does not look at the output file: an empty path passes here and is refused only by
    // the completion.
    ASSERT_EQ(startStratifiedRun(request, *state_), std::nullopt);
    const StratifiedRunOutcome outcome = completeStratifiedRun(request, nullptr, *state_);
    // computed is false although the stratum itself is valid, so a caller has to test it before
    // using the stored sizes.
    EXPECT_FALSE(outcome.computed);
    EXPECT_EQ(outcome.message, "The program cannot open your output file.");
}

} // namespace
