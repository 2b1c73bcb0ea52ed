/*
 * Runs the stratified cluster appraisal without any form, from a filled request and a text data
 * file to the report, the printed pages and the rounded figures left in the program state. The
 * fixture resets that state and fixes the clock before a test starts, because the report heading
 * prints the date and time. Each test writes its own data file, adapts the request built by the
 * fixture and passes it to runStratifiedClusterAppraisal with a capturing printer and a table
 * picker that chooses nothing. The outcome is then read back from the report file, the captured
 * pages or the state.
 */
#include "appraisal/variable/stratified_cluster/cluster_readers.h"
#include "appraisal/variable/stratified_cluster/cluster_run.h"

#include "platform/basic/clock.h"
#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::platform::LocalDateTime;
using tolvane::platform::setFixedClock;
using tolvane::reports::testing::CapturingPrinter;
using tolvane::state::OutputDeviceLetter;
using tolvane::test_support::readLines;
using tolvane::test_support::TemporaryFolder;
using tolvane::test_support::writeWholeFile;

// The requests here name a text file as their source, so the table dialog has no part in the
// figures; an empty optional is the answer of a user who chose no table.
class NoPicker : public ClusterRunDialogs {
public:
    std::optional<ClusterTableChoice> askTable() override { return std::nullopt; }
};

// Text wider than the column comes back whole, because the padding is held at zero. The size is
// cast to int so that the difference can go negative; an unsigned subtraction would wrap to a huge
// count. right("10", 11) gives nine blanks and the two digits.
std::string right(const std::string& text, int width) {
    return std::string(std::max(0, width - static_cast<int>(text.size())), ' ') + text;
}

std::string id(const std::string& text) {
    return right(text, 25);
}

// The two identical strata of the worked example (N = 10, values 10, 20, 30 with 5, 6 and 7
// items reviewed).  Every column below is laid out by hand from the report's column table:
// identifiers in 25, N in 11, n in 6, m in 10 and 7, y in 13, sums in 11 and 13, estimates in
// 14 and 15; the figures from cluster_expansion.py (T = 400, SE = 68.313, precisions 87.547,
// 112.365 and 133.891).
std::vector<std::string> expectedCompleteBody() {
    // Six lines for each of the two strata and twelve for the totals make 24 lines, compared
    // exactly, trailing blanks included.
    std::vector<std::string> lines;
    for (const char* s : {"A", "B"}) {
        lines.push_back(id(s) + "    " + right("10", 11) + "  " + right("3", 6));
        const std::vector<std::pair<const char*, const char*>> clusters = {
            {"5", "10.00"}, {"6", "20.00"}, {"7", "30.00"}};
        // The counter restarts with each stratum, so the identifiers run A1 to A3 and then B1 to
        // B3, as in the data file.
        int k = 1;
        for (const auto& [m, y] : clusters) {
            lines.push_back("  " + id(std::string(s) + std::to_string(k++)) + "   " + right(m, 10) +
                            " " + right(m, 7) + "  " + right(y, 13));
        }
        // The stratum estimate is N / n times the sum of the values: 10 / 3 * 60 = 200. The blanks
        // make the columns end at 40, 48, 63 and 79, level with the cluster rows above.
        lines.push_back("      STRATUM TOTALS" + std::string(9, ' ') + right("18", 11) + " " +
                        right("18", 7) + "    " + right("60.00", 11) + "  " + right("200", 14) +
                        "  ");
        lines.push_back("");
    }
    // This line holds one blank, unlike the empty line that closes a stratum; the exact comparison
    // tells them apart.
    lines.push_back(" ");
    lines.push_back("STRATA TOTALS" + std::string(16, ' ') + right("20", 11) + "  " +
                    right("6", 6));
    lines.push_back("CLUSTER UNIT TOTALS" + std::string(10, ' ') + right("36", 11) + "  " +
                    right("36", 6) + "  " + right("120.00", 13));
    lines.push_back("OVERALL POINT ESTIMATE" + std::string(42, ' ') + right("400", 15));
    lines.push_back("OVERALL STANDARD ERROR" + std::string(42, ' ') + right("68", 15));
    lines.push_back("");
    lines.push_back("CONFIDENCE LEVEL      ---80 PERCENT--      ---90 PERCENT--      ---95 "
                    "PERCENT--");
    const auto three = [](const std::string& caption, int blanks, const char* a, const char* b,
                          const char* c) {
        return caption + std::string(blanks, ' ') + right(a, 15) + "      " + right(b, 15) +
               "      " + right(c, 15);
    };
    // The limits are rounded from the unrounded sums: 400 - 87.547 = 312.453 gives 312, and 400 +
    // 87.547 = 487.547 gives 488.
    lines.push_back(three("LOWER LIMIT", 11, "312", "288", "266"));
    lines.push_back(three("UPPER LIMIT", 11, "488", "512", "534"));
    lines.push_back(three("PRECISION AMOUNT", 6, "88", "112", "134"));
    // Computed from the unrounded precision, 87.547 / 400 = 21.89%. The fixed blanks end the three
    // figures at columns 37, 58 and 79, where three() ends its own.
    lines.push_back("PRECISION PERCENT" + std::string(14, ' ') + "21.89%" + std::string(15, ' ') +
                    "28.09%" + std::string(15, ' ') + "33.47%");
    lines.push_back(
        three("Z-VALUE USED", 10, "1.281551565545", "1.644853626951", "1.959963984540"));
    return lines;
}

const char* kTwoStrataFile = "A 10 3\nA1 5 10\nA2 6 20\nA3 7 30\n"
                             "B 10 3\nB1 5 10\nB2 6 20\nB3 7 30\n";

class StratifiedClusterRun : public ::testing::Test {
protected:
    void SetUp() override {
        tolvane::state::resetProgramState();
        setFixedClock(LocalDateTime{2025, 3, 7, 14, 5, 9});
    }
    void TearDown() override { setFixedClock(std::nullopt); }

    StratifiedClusterRequest request(const std::string& dataPath) const {
        StratifiedClusterRequest r;
        r.strataText = "2";
        r.auditName = "Cluster audit";
        r.dataFileChosen = true;
        r.source = SampleSourceKind::TextFile;
        r.dataPath = dataPath;
        return r;
    }

    TemporaryFolder folder_;
    NoPicker picker_;
    CapturingPrinter printer_;
};

TEST_F(StratifiedClusterRun, WritesTheCompleteReportAndHandsOverRoundedFigures) {
    const std::string data = (folder_.path() / "clusters.txt").string();
    writeWholeFile(data, kTwoStrataFile);
    auto r = request(data);
    r.device = OutputDeviceLetter::TextFile;
    r.reportFileName = (folder_.path() / "report.txt").string();
    // Taken by reference, so that the checks below see what the run wrote into the shared state
    // rather than a copy made before it.
    auto& state = tolvane::state::programState();
    auto run = runStratifiedClusterAppraisal(r, picker_, &printer_, state);
    ASSERT_TRUE(run) << run.error();

    const auto lines = readLines(r.reportFileName);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[2], "Date: 3/7/2025      STRATIFIED CLUSTER VARIABLE APPRAISAL      Time: "
                        "14:05");
    EXPECT_EQ(lines[7], "STRATUM IDENTIFICATION          SAMPLE    SAMPLE");
    EXPECT_EQ(lines[9], "===========================  ===========  ======  =============  "
                        "==============");
    // The size check above keeps begin() + 10 inside the vector. The ten lines skipped are the
    // headings, of which only those free of doubt about their place are checked by index.
    const std::vector<std::string> body(lines.begin() + 10, lines.end());
    EXPECT_EQ(body, expectedCompleteBody());

    const auto& out = state.stratifiedCluster;
    EXPECT_EQ(out.CurrentSizeStratum, 2);
    EXPECT_EQ(out.ProjectedQuantity, 400);
    // The standard error is handed over unrounded, while the report shows 68; the projected
    // quantity, limits and precisions are whole numbers.
    EXPECT_NEAR(out.OverallStdError, 68.31300510639733, 1e-9);
    EXPECT_EQ(out.LowerQuantity, (std::array<std::int64_t, 3>{312, 288, 266}));
    EXPECT_EQ(out.UpperQuantity, (std::array<std::int64_t, 3>{488, 512, 534}));
    EXPECT_EQ(out.ClusterPrecision, (std::array<std::int64_t, 3>{88, 112, 134}));
    EXPECT_EQ(out.Rows[2].StratumItemsReviewed, 18);
    // Row 0 holds the totals over the strata, 3 + 3 = 6 sampled clusters, and the strata
    // themselves start at row 1.
    EXPECT_EQ(out.Rows[0].StratumSampleSize, 6);
    EXPECT_TRUE(printer_.pages.empty()); // "D" prints nothing
}

TEST_F(StratifiedClusterRun, PrintedPagesAreFilledTo58LinesAndNumbered) {
    // 12 strata of 5 clusters each make the complete report run over two printed pages.
    std::string text;
    // In the layout of the report a stratum of five clusters takes eight lines, so twelve strata
    // give 96 lines before any totals, more than one page of 58.
    for (int h = 1; h <= 12; ++h) {
        text += "S" + std::to_string(h) + " 50 5\n";
        for (int c = 1; c <= 5; ++c) {
            text += "c" + std::to_string(c) + " 2 " + std::to_string(c * h) + "\n";
        }
    }
    const std::string data = (folder_.path() / "twelve.txt").string();
    writeWholeFile(data, text);
    auto r = request(data);
    r.strataText = "12";
    r.device = OutputDeviceLetter::Printer;
    auto run = runStratifiedClusterAppraisal(r, picker_, &printer_, tolvane::state::programState());
    ASSERT_TRUE(run) << run.error();
    ASSERT_GE(printer_.pages.size(), 2u);
    for (std::size_t p = 0; p < printer_.pages.size(); ++p) {
        SCOPED_TRACE(p);
        // The 59th line is the page number. The last page must have the full length too, so a
        // short remainder has to be filled up with lines before its number.
        ASSERT_EQ(printer_.pages[p].size(), 59u);
        EXPECT_EQ(printer_.pages[p].back(),
                  std::string(70, ' ') + " PAGE: " + std::to_string(p + 1));
    }
}

TEST_F(StratifiedClusterRun, RefusalsLeaveThePreviousResults) {
    auto& state = tolvane::state::programState();
    // A marker that the data file cannot produce, since a completed run would leave 400; any write
    // by a refused run shows.
    state.stratifiedCluster.ProjectedQuantity = 77;
    const std::string data = (folder_.path() / "clusters.txt").string();
    writeWholeFile(data, kTwoStrataFile);
    struct Case {
        const char* name;
        std::string strata;
        bool chosen;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no data file", "2", false, kClusterMustSpecifyInput},
        {"strata box emptied", "", true, kClusterEnterStrata},
        {"strata box 1", "1", true, kClusterStrataAboveOne},
        {"strata box 101", "101", true, kClusterMaxStrata},
        {"three strata typed, two in the file", "3", true,
         std::string(kClusterTroubleReading) + "  The file ends after line 8, before all the "
                                               "strata typed in the Number of Strata box are "
                                               "read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = request(data);
        r.strataText = c.strata;
        r.dataFileChosen = c.chosen;
        auto run = runStratifiedClusterAppraisal(r, picker_, &printer_, state);
        ASSERT_FALSE(run);
        EXPECT_EQ(run.error(), c.message);
        EXPECT_EQ(state.stratifiedCluster.ProjectedQuantity, 77);
    }
}

} // namespace
