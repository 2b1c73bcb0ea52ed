/*
 * Checks the stratified cluster appraisal from data file to printed report. Text is parsed into
 * strata that each own their sampled clusters; the parser stops at a fault and keeps a message
 * beside what it has read, so complete() has to be asked before the strata are used. The estimator
 * takes the strata and returns either figures or an error, and it refuses some input that the
 * parser accepts. The last test runs the whole chain and compares the report file, the captured
 * pages and the shared program state, which it resets first.
 */
#include "appraisal/attribute/stratified_cluster/cluster_attribute_appraisal.h"
#include "appraisal/attribute/stratified_cluster/cluster_attribute_file.h"
#include "appraisal/attribute/stratified_cluster/cluster_attribute_run.h"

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
using tolvane::test_support::readLines;
using tolvane::test_support::TemporaryFolder;

// Gives an identifier as the parser holds it, filled with blanks to 25 characters. The argument
// must not be longer than 25, because the unsigned subtraction would wrap to a huge length.
std::string held(const std::string& id) {
    return id + std::string(25 - id.size(), ' ');
}

// A stratum line holds an identifier, N, n and M, and is followed by n cluster lines with an
// identifier, m and a. EAST announces 2 clusters and WEST 1, and this count is how the parser
// tells the two kinds of line apart.
const char* kHandMadeFile = "EAST,40,2,1200\nC-01,30,3\nC-02,25,0\nWEST,25,1,800\nW-07,20,2\n";

TEST(ClusterAttributeFile, ReadsTheHandMadeFileAndSavesItInFixedColumns) {
    const auto read = parseClusterAttributeData(kHandMadeFile);
    // Fatal, because the lines below index into strata that an incomplete read may not hold.
    ASSERT_TRUE(read.complete()) << read.message;
    ASSERT_EQ(read.strata.size(), 2u);
    EXPECT_EQ(read.strata[0].id, held("EAST"));
    EXPECT_EQ(read.strata[0].puUniverse, 40);
    EXPECT_EQ(read.strata[0].puSample, 2);
    EXPECT_EQ(read.strata[0].suUniverse, 1200.0);
    EXPECT_EQ(read.strata[0].clusters[1].id, held("C-02"));
    EXPECT_EQ(read.strata[0].clusters[1].sampleSize, 25);
    EXPECT_EQ(read.strata[0].clusters[1].meeting, 0);
    EXPECT_EQ(read.strata[1].clusters[0].meeting, 2);

    // The saved lines as laid out by hand from the fixed columns (identifier 25, 4 blanks, N
    // in 11, 2 blanks, n in 6, 4 blanks, M in 11; clusters m in 11 and a in 6).
    const std::string saved = formatClusterAttributeData(read.strata);
    EXPECT_EQ(saved, held("EAST") + "             40       2           1200\n" + held("C-01") +
                         "             30       3\n" + held("C-02") + "             25       0\n" +
                         held("WEST") + "             25       1            800\n" + held("W-07") +
                         "             20       2\n");
    // Read back and saved again: the same values and the same file.
    const auto again = parseClusterAttributeData(saved);
    ASSERT_TRUE(again.complete()) << again.message;
    // Comparing the text of a second save covers every saved field at once, including the blanks
    // that fill the identifiers.
    EXPECT_EQ(formatClusterAttributeData(again.strata), saved);
}

// The numbers are found from the end of the line, so a zero left blank would leave a stratum line
// with two numbers instead of three. The parser accepts these zeros; it is the estimator that
// refuses them.
TEST(ClusterAttributeFile, ZerosAreSavedAsDigitsAndReadBackInTheirFields) {
    std::vector<AttributeClusterStratum> strata(1);
    strata[0].id = held("Z");
    strata[0].puUniverse = 5;
    strata[0].puSample = 1;
    strata[0].suUniverse = 0;
    strata[0].clusters = {{held("z1"), 0, 0}};
    const auto read = parseClusterAttributeData(formatClusterAttributeData(strata));
    ASSERT_TRUE(read.complete()) << read.message;
    EXPECT_EQ(read.strata[0].puUniverse, 5);
    EXPECT_EQ(read.strata[0].puSample, 1);
    EXPECT_EQ(read.strata[0].suUniverse, 0.0);
    EXPECT_EQ(read.strata[0].clusters[0].sampleSize, 0);
}

TEST(ClusterAttributeFile, IdentifiersAndSkippedCharacters) {
    const auto read = parseClusterAttributeData(
        "AREA 51,40,2,1200\nC-01 $30 3\nA very long cluster identifier text $5 1\n");
    ASSERT_TRUE(read.complete()) << read.message;
    // Only the last three numbers are the stratum's counts, so the 51 stays part of the
    // identifier.
    EXPECT_EQ(read.strata[0].id, held("AREA 51"));
    EXPECT_EQ(read.strata[0].clusters[0].sampleSize, 30); // "$" is skipped inside the field
    // Longer identifiers are cut at 25 characters, here in the middle of a word, so nothing is
    // padded.
    EXPECT_EQ(read.strata[0].clusters[1].id, "A very long cluster ident");
    // A "$" on one cluster line only is the file's one currency, as in every data file.
    const auto some = parseClusterAttributeData("AREA 51,40,2,1200\nC-01 30 3\nC-02 $5 1\n");
    ASSERT_TRUE(some.complete()) << some.message;
    EXPECT_EQ(some.strata[0].clusters[1].sampleSize, 5);
    // A second currency is refused at the first line that names it, a stratum's line or not.
    const auto second = parseClusterAttributeData("AREA 51 $40 2 1200\nC-01 30 3\nC-02 5 1 EUR\n");
    EXPECT_EQ(second.message, std::string(kCannotReadDataFile) +
                                  "  Line 3 holds \"EUR\", another currency than the \"$\" of "
                                  "line 1: a data file holds the amounts of one currency, whose "
                                  "sign or code may stand beside every amount, some or none; read "
                                  "the amounts of each currency from a file of their own.");
    // Three capitals that name no currency are a mark every line of its kind holds alike: on
    // every stratum line and no cluster line it reads.
    const auto strata =
        parseClusterAttributeData("A 40 2 1200 PCS\nC-01 30 3\nC-02 5 1\nB 40 2 1200 PCS\nC-03 30 "
                                  "3\nC-04 5 1\n");
    ASSERT_TRUE(strata.complete()) << strata.message;
    EXPECT_EQ(strata.strata.size(), 2U);
    // Only one of the two cluster lines has the mark, so lines of the same kind differ and the
    // read is refused.
    const auto mark = parseClusterAttributeData("AREA 51,40,2,1200\nC-01 30 3\nC-02 5 1 PCS\n");
    EXPECT_EQ(mark.message,
              std::string(kCannotReadDataFile) +
                  "  Line 3 holds \"PCS\" beside its numbers, where the other data lines hold "
                  "nothing else; the mark may tell a credit or another currency, which the "
                  "program does not read.");
}

// Skipping a character that joins digits would read another number ("3;0" as 30, a date as
// one long number): the line is refused, with its number and the reason.
TEST(ClusterAttributeFile, DigitsJoinedByOtherCharactersAreRefusedWithTheirLine) {
    const auto read =
        parseClusterAttributeData("AREA 51,40,2,1200\nC-01 3;0 3\nC-02 12/31/2024 1\n");
    EXPECT_FALSE(read.complete());
    EXPECT_EQ(
        read.message,
        std::string(kCannotReadDataFile) +
            "  Line 2 holds \"3;0\", a comma-separated (CSV) or semicolon list; save the file from "
            "the spreadsheet as \"Text (tab delimited)\" and read that file.");
}

TEST(ClusterAttributeFile, StopsAtTheFirstFaultWithItsMessage) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
        // The least number of strata that must still be in the result after the fault. A bad
        // cluster line leaves its stratum in place, so those cases expect 1.
        std::size_t strataKept;
    };
    // Counts that are read but not allowed, such as 1200.5 or -30, get a message about the value,
    // while lines whose form is wrong get the general message with a reason added. "EAST 40 1200"
    // has two numbers where three are needed, and "EAST 40 2 1200" with one cluster line ends
    // before the second.
    const std::vector<Case> cases = {
        {"fractional M", "EAST 40 2 1200.5\n",
         "The number of universe secondary units in stratum 1 is not a valid value.  Line 1 "
         "holds \"1200.5\", which is not a whole number.",
         1},
        {"negative sample size", "EAST 40 2 1200\nC-01 -30 3\n",
         "The sample size in line C-01 -30 3 is not a valid value.  Line 2 holds \"-30\", a "
         "negative count; a count is 0 or more.",
         1},
        {"fractional count", "EAST 40 2 1200\nC-01 30 2.5\n",
         "The number of items with the characteristic of interest in line C-01 30 2.5 is not a "
         "valid value.  Line 2 holds \"2.5\", which is not a whole number.",
         1},
        {"twelve digits", "EAST 40 2 123456789012\n",
         std::string(kCannotReadDataFile) + "  Line 1 holds a number of more than 11 characters, "
                                            "longer than any number of this file.",
         0},
        {"fewer than three numbers", "EAST 40 1200\n",
         std::string(kCannotReadDataFile) +
             "  Line 1 does not end with the 3 numbers it must hold, separated by blanks.",
         1},
        {"ends inside a stratum", "EAST 40 2 1200\nC-01 30 3\n",
         std::string(kCannotReadDataFile) + "  The file ends after line 2, before the 2 cluster "
                                            "lines that stratum 1 announces.",
         1},
        {"cluster line with one number", "EAST 40 2 1200\nC-01 30\n",
         std::string(kCannotReadDataFile) +
             "  Line 2 does not end with the 2 numbers it must hold, separated by blanks.",
         1},
        {"empty file", "", std::string(kCannotReadDataFile) + "  The file holds no stratum line.",
         0},
    };
    for (const auto& c : cases) {
        // Adds the case name to any failure inside the loop, since all cases share the same
        // assertions.
        SCOPED_TRACE(c.name);
        const auto read = parseClusterAttributeData(c.text);
        EXPECT_FALSE(read.complete());
        EXPECT_EQ(read.message, c.message);
        // A lower bound, so a parser that keeps more of the stratum at fault still passes.
        EXPECT_GE(read.strata.size(), c.strataKept);
    }
    EXPECT_EQ(readClusterAttributeFile("/nonexistent/folder/file.dat").message,
              "Data file not found.  Re-enter.");
}

// Stratum A samples 3 of 40 primary units, B 2 of 25 and C all 3, so C covers the case without
// sampling error. The check is not fatal because fatal gtest assertions cannot be used in a
// function that returns a value.
std::vector<AttributeClusterStratum> threeStrata() {
    const auto read = parseClusterAttributeData("A 40 3 1200\na1 30 3\na2 25 0\na3 20 2\n"
                                                "B 25 2 800\nb1 20 2\nb2 18 5\n"
                                                "C 3 3 90\nc1 30 1\nc2 30 0\nc3 30 2\n");
    EXPECT_TRUE(read.complete()) << read.message;
    return read.strata;
}

// Expected figures: tests/appraisal/attribute/reference/cluster_attribute.py (exact rational
// arithmetic of Cochran's ratio estimator with the known mean cluster size; R's svyratio on the
// stratified cluster design divides the same residuals by the estimated size total instead of
// M(h) and would agree after rescaling by (estimated size / M(h))^2; R is not installed here).
TEST(StratifiedClusterAttribute, MatchesTheReferenceScript) {
    auto r = appraiseStratifiedClusterAttribute(threeStrata());
    ASSERT_TRUE(r) << r.error();
    // Each stratum adds M x a / m: 1200 x 5/75 = 80, 800 x 7/38 = 147.37 and 90 x 3/90 = 3, in all
    // 230.37.
    EXPECT_NEAR(r->projected, 230.3684210526316, 1e-9);
    // 230.37 divided by the 1200 + 800 + 90 = 2090 secondary units. The standard error of the rate
    // is that of the quantity over the same 2090.
    EXPECT_NEAR(r->rate, 0.11022412490556535, 1e-13);
    EXPECT_NEAR(r->quantityStdError, 51.69629012056285, 1e-9);
    EXPECT_NEAR(r->rateStdError, 0.024735067043331508, 1e-13);
    const std::array<double, 3> lowerRate = {0.07852486101232332, 0.06953856016646537,
                                             0.06174428434545329};
    const std::array<double, 3> upperTotal = {296.6198825895074, 315.40125135735053,
                                              331.6912878232658};
    // Index 0, 1 and 2 stand for the 80, 90 and 95 percent levels: 230.37 + 1.2816 x 51.70 =
    // 296.62 is the first upper total.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(r->rateLimits[i].lower, lowerRate[i], 1e-13);
        EXPECT_NEAR(r->quantityLimits[i].upper, upperTotal[i], 1e-9);
    }
    EXPECT_EQ(r->strata[2].rateStdError, 0.0); // sampled whole
    EXPECT_EQ(r->puSample, 8);
    EXPECT_EQ(r->sampleSize, 203); // 30 + 25 + 20 + 20 + 18 + 3 x 30
    EXPECT_EQ(r->meeting, 15);
}

TEST(StratifiedClusterAttribute, WeighsStrataByTheirSecondaryUnits) {
    // Rates 0.5 and 0.1 over 100 and 900 secondary units: Q = 140, r = 0.14 (hand computation).
    auto read = parseClusterAttributeData("S 10 2 100\ns1 10 5\ns2 10 5\n"
                                          "T 10 2 900\nt1 50 5\nt2 50 5\n");
    ASSERT_TRUE(read.complete());
    auto r = appraiseStratifiedClusterAttribute(read.strata);
    ASSERT_TRUE(r) << r.error();
    // The strata give 100 x 10/20 = 50 and 900 x 10/100 = 90. Pooling the samples instead would
    // give a rate of 20/120, about 0.167, so this case fails if the weights are lost.
    EXPECT_DOUBLE_EQ(r->projected, 140.0);
    EXPECT_DOUBLE_EQ(r->rate, 0.14);
}

TEST(StratifiedClusterAttribute, RefusesWhatTheEstimateCannotDivideBy) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // Each case isolates one divisor or comparison. One cluster of several makes n - 1 zero in the
    // variance, and clusters with m = 0 leave the rate a / m without a divisor. In the third case
    // stratum A announces no clusters, so the parser takes the next line as stratum B and the
    // refusal is left to the estimator.
    const std::vector<Case> cases = {
        {"universe below sample", "A 1 2 100\na1 5 1\na2 5 1\n",
         "The universe size is less than the sample size in stratum  1 and cluster  1"},
        {"count above sample size", "A 10 2 100\na1 5 1\na2 5 6\n",
         "The sample size is less than the number of items having the attribute of interest in "
         "stratum  1 and cluster  2"},
        {"no cluster sampled", "A 10 0 100\nB 10 2 100\nb1 5 1\nb2 5 1\n",
         "The number of primary units in the sample must be positive and agree with the clusters "
         "listed for stratum  1"},
        {"one cluster of several", "A 10 1 100\na1 5 1\n",
         "At least two primary units must be sampled for a variance in stratum  1"},
        {"no secondary unit sampled", "A 10 2 100\na1 0 0\na2 0 0\n",
         "The sample size is zero for stratum  1"},
        {"no secondary unit in the universe", "A 10 2 0\na1 5 1\na2 5 1\n",
         "The number of secondary units in the universe must be positive for stratum  1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = parseClusterAttributeData(c.text);
        // The text must parse completely, which shows that the refusal below comes from the
        // estimator and not from the parser.
        ASSERT_TRUE(read.complete()) << read.message;
        auto r = appraiseStratifiedClusterAttribute(read.strata);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), c.message);
    }
}

TEST(StratifiedClusterAttribute, ReportLinesAndPrintedPages) {
    // The report prints the date and time, so the clock is held still to make those lines
    // predictable.
    tolvane::platform::setFixedClock(tolvane::platform::LocalDateTime{2025, 3, 7, 14, 5, 9});
    TemporaryFolder folder;
    tolvane::reports::testing::CapturingPrinter printer;
    ClusterAttributeRequest request;
    // With this device one run fills both the report file and the printer, and both are checked
    // below.
    request.device = OutputDeviceLetter::All;
    request.names = {"AUDIT", "data.dat", (folder.path() / "report.txt").string()};
    request.strata = threeStrata();
    // The program state is shared by the whole process, so values left by an earlier run are
    // cleared before this one.
    tolvane::state::resetProgramState();
    auto& state = tolvane::state::programState();
    auto run = runStratifiedClusterAttribute(request, &printer, state);
    // Released before the first assertion that can end the test, so that a failed run does not
    // leave the clock fixed for later tests.
    tolvane::platform::setFixedClock(std::nullopt);
    ASSERT_TRUE(run) << run.error();

    const auto lines = readLines(request.names.outputFileName);
    // Guards the fixed indexes below and also lines.size() - 9, which would wrap around on a short
    // file because the size is unsigned.
    ASSERT_GE(lines.size(), 30u);
    // The month and day carry no leading zeros, and the seconds are dropped from the time.
    EXPECT_EQ(lines[2], "Date: 3/7/2025     STRATIFIED CLUSTER ATTRIBUTE APPRAISAL         Time: "
                        "14:05");
    // The rule sets the column widths: 27, 11, 6, 8, 7 and 9, with two blanks between them.
    EXPECT_EQ(lines[9], "===========================  ===========  ======  ========  =======  "
                        "=========");
    // Hand layout: identifier 25, 4 blanks, N in 11, 2 blanks, n in 6.
    EXPECT_EQ(lines[10], held("A") + "    " + std::string(9, ' ') + "40" + "  " + "     3");
    // The cluster identifier is indented by 2 and followed by 2 blanks, so the numbers start in
    // column 30 as on the stratum line. The m of 30 appears in both the 11-wide and the 6-wide
    // column, followed by the a of 3.
    EXPECT_EQ(lines[11], "  " + held("a1") + "  " + std::string(9, ' ') + "30  " + "    30" +
                             "    " + "     3");
    // STRATUM TOTALS of A: M 1,200, m 75, a 5, r 6.67%, Q 80 (1200 x 5/75).
    EXPECT_EQ(lines[15], "      STRATUM TOTALS" + std::string(9, ' ') + "      1,200" + "  " +
                             "    75" + "    " + "     5" + "   " + " 6.67%" + "  " + "       80");
    // The closing lines are counted from the end, so their indexes hold however many cluster lines
    // come before them.
    EXPECT_EQ(lines[lines.size() - 9],
              "OVERALL TOTAL" + std::string(48, ' ') + "11.02%" + "  " + "      230");
    EXPECT_EQ(lines[lines.size() - 8],
              "OVERALL STANDARD ERROR" + std::string(38, ' ') + "  2.47%" + "  " + "       52");
    // The upper totals 296.62, 315.40 and 331.69 are rounded to whole numbers here, not cut off.
    EXPECT_EQ(lines.back(), "UPPER LIMIT FOR TOTAL" + std::string(6, ' ') + "            297   " +
                                "            315   " + "            332");
    // Fatal, because pages[0] is used next.
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0].size(), 58u); // 57 lines, then the page line
    EXPECT_NE(printer.pages[0][5].find("OUTPUT FILE: " + request.names.outputFileName),
              std::string::npos);
    // The state holds rounded figures: 230.37 becomes 230, and the lower limit 230.37 - 66.25 =
    // 164.12 becomes 164.
    EXPECT_EQ(state.clusterAttribute.ProjectedQuantity, 230);
    EXPECT_EQ(state.clusterAttribute.LowerQuantity[0], 164);
    EXPECT_EQ(state.clusterAttribute.SUUniverseCount, 2090);
}

} // namespace
