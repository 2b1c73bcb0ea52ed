// The per-stratum entries of the stratified multistage attribute appraisal: the data file read,
// written and read back, the grid's cells checked by DONE, the printed listing, the results
// list line, and CONTINUE's hand-over to the program-wide record.
#include "appraisal/attribute/stratified_multistage/multistage_attribute_file.h"
#include "appraisal/attribute/stratified_multistage/multistage_attribute_run.h"

#include "reports/capturing_printer.h"
#include "support/core/file_contents.h"
#include "support/core/fixtures.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::attribute;
using tolvane::stats::PercentStratum;
using tolvane::test_support::fixturePath;

// Success gives a marker that matches none of the messages, so a text that is wrongly accepted
// fails the comparison and shows "(read)" in the output.
std::string messageOf(const MultistageFileRead& read) {
    const auto* error = std::get_if<MultistageFileError>(&read);
    return error == nullptr ? std::string("(read)") : error->message;
}

TEST(MultistageAttributeFile, SavedStrataReadBackTheSame) {
    // The values are in the order percentage, standard error, universe size. The fractions below 1
    // matter for the text: 0.5 is written as .5 and must still read back.
    const std::vector<PercentStratum> strata = {{5, 1.2, 1000}, {10, 2.5, 2000}, {0.5, 0.25, 300}};
    // The print statement's number form, each number starting a 14-column zone.
    EXPECT_EQ(formatMultistageAttributeData(strata), " 5             1.2           1000 \n"
                                                     " 10            2.5           2000 \n"
                                                     " .5            .25           300 \n");
    tolvane::test_support::TemporaryFolder folder;
    const auto path = folder.path() / "saved.dat";
    ASSERT_TRUE(writeMultistageAttributeFile(path, strata));
    // The last argument is the number of strata the form expects; a file with more is refused.
    const MultistageFileRead read = readMultistageAttributeFile(path, 3);
    // Checked before std::get, which would throw if the read had ended in an error.
    ASSERT_TRUE(std::holds_alternative<std::vector<PercentStratum>>(read)) << messageOf(read);
    const auto& back = std::get<std::vector<PercentStratum>>(read);
    ASSERT_EQ(back.size(), 3u);
    for (std::size_t h = 0; h < 3; ++h) {
        // Exact comparison of doubles is meant: the text has to carry enough digits to give back
        // the same value.
        EXPECT_EQ(back[h].percent, strata[h].percent);
        EXPECT_EQ(back[h].stdError, strata[h].stdError);
        EXPECT_EQ(back[h].universe, strata[h].universe);
    }
}

TEST(MultistageAttributeFile, HandMadeFilesReadAsStreamsOfThrees) {
    // The file is taken as one run of numbers cut into threes, so the second universe size is the
    // sixth number and the last is the fifteenth.
    const MultistageFileRead read = readMultistageAttributeFile(
        fixturePath("multistage_attribute/five-strata-hand-made.txt"), 5);
    ASSERT_TRUE(std::holds_alternative<std::vector<PercentStratum>>(read)) << messageOf(read);
    const auto& strata = std::get<std::vector<PercentStratum>>(read);
    ASSERT_EQ(strata.size(), 5u);
    EXPECT_EQ(strata[1].universe, 2000);
    EXPECT_EQ(strata[2].percent, 0.5);
    EXPECT_EQ(strata[4].universe, 250);
}

TEST(MultistageAttributeFile, RefusesWithTheStratumNamed) {
    std::string fiveHundredOne;
    // One stratum over the limit of 500. The case passes 500 as the form's count, and the message
    // about the limit has to win over the one about disagreeing counts.
    for (int h = 0; h < 501; ++h) {
        fiveHundredOne += "1 0 10\n";
    }
    // Seven numbers are two whole strata and one number over, hence stratum 3 with 1 of its
    // numbers. In the last case the third count, 3, equals 1 + 2, but two strata are too few for
    // the totals hint, so the plain message is expected.
    const struct {
        const char* name;
        std::string text;
        int strata;
        std::string message;
    } cases[] = {
        {"seven numbers", "1 2 3 4 5 6 7", 2,
         std::string(kMultistageFileUnreadable) +
             "  The file ends inside stratum 3, which begins on line 1 and holds 1 of its numbers, "
             "where a stratum holds three: the overall ratio, the standard error and the number "
             "of universe items."},
        {"501 strata", fiveHundredOne, 500,
         std::string(kMultistageFileUnreadable) +
             "  Line 501 begins stratum 501, more than the 500 strata the file may hold."},
        {"letters", "5 1.2 1000\n5 abc 1000\n", 2,
         "The standard error in stratum 2 is not a valid numeric value.  Line 2 holds \"abc\", "
         "which is not a number."},
        {"estimate letters", "x 1 1", 1,
         "The overall ratio in stratum 1 is not a valid numeric value.  Line 1 holds \"x\", "
         "which is not a number."},
        {"universe letters", "1 1 1\n2 2 a", 2,
         "The number of universe items in stratum 2 is not a valid numeric value.  Line 2 "
         "holds \"a\", which is not a number."},
        {"negative estimate", "-1 1 10", 1,
         "The overall ratio for stratum 1 is negative.  This is not a valid value."},
        {"above 100", "100 1 10\n100.5 1 10", 2,
         "The overall ratio for stratum 2 is more than 100%.  This is not a valid value."},
        {"negative standard error", "5 -0.5 10", 1,
         "The standard error for stratum 1 is negative.  This is not a valid value."},
        {"fractional universe", "5 1 12.5", 1,
         "The universe size for stratum 1 is not a valid value.  Line 1 holds \"12.5\", which is "
         "not a whole number."},
        {"negative universe", "0 0 10\n5 1 -3", 2,
         "The universe size for stratum 2 is not a valid value.  Line 2 holds \"-3\", a negative "
         "count; a count is 0 or more."},
        {"universe beyond 10^15", "5 1 1E15", 1,
         "The universe size for stratum 1 is not a valid value."},
        {"more strata than the form", "1 1 1\n2 2 2\n3 3 3\n4 4 4\n5 5 5\n", 4,
         kMultistageStrataDisagree},
    };
    // The whole message is compared, so the stratum, the line and the quoted text must be right
    // along with the kind of refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageOf(parseMultistageAttributeData(c.text, c.strata)), c.message);
    }
    EXPECT_EQ(messageOf(readMultistageAttributeFile("", 2)), "Data file not found.  Re-enter.");
}

// More strata than the form's: a line whose universe items are the sums of the strata's before
// it (three at least: one count equal to the sum of two is everyday data) is named.
TEST(MultistageAttributeFile, MoreStrataNameTheLineHoldingTheirItems) {
    // The hint is added to the ordinary message, not put in its place, so the two start alike and
    // need a comparison of the full text.
    const std::string named = std::string(kMultistageStrataDisagree) +
                              "  Line 5 holds the sums of the strata before it: a totals line "
                              "perhaps, which is not one of the strata; leave totals and "
                              "subtotals out of the data file.";
    // The universe sizes add up to 1,000 + 2,000 + 500 = 3,500, the figure the totals line must
    // hold to be recognised.
    const std::string strata = "5 1.2 1000\n10 2.5 2000\n7.5 1.9 500\n";
    EXPECT_EQ(
        messageOf(parseMultistageAttributeData("Ratio SE Items\n" + strata + "7.4 1.1 3500\n", 3)),
        named);
    // 3,400 is not the sum of 3,500, so the line passes for an ordinary fourth stratum and no hint
    // is added.
    EXPECT_EQ(messageOf(parseMultistageAttributeData(strata + "7.4 1.1 3400\n", 3)),
              kMultistageStrataDisagree);
    // 3,000 is the sum of 1,000 and 2,000, but with two strata before it the line is not taken for
    // totals.
    EXPECT_EQ(messageOf(parseMultistageAttributeData("5 1.2 1000\n10 2.5 2000\n7 1 3000\n", 2)),
              kMultistageStrataDisagree);
}

TEST(MultistageAttributeFile, EdgeValuesPass) {
    // The limits belong to the range: 100 % and 0 % are accepted, and so are a standard error and
    // a universe size of 0. The last line needs no line end.
    const MultistageFileRead read = parseMultistageAttributeData("100 0 0\n0 0 5", 2);
    ASSERT_TRUE(std::holds_alternative<std::vector<PercentStratum>>(read)) << messageOf(read);
}

TEST(MultistageAttributeGrid, DoneChecksEveryCellBeforeTakingAny) {
    using Rows = std::vector<MultistageGridRow>;
    // In the second case strata 3 and 4 both have gaps, and the lower one is named. 999999999 is
    // the largest universe size that passes; one more is a billion and is refused. A comma as in
    // 1,000 is allowed, a second decimal point is not.
    const struct {
        const char* name;
        Rows rows;
        std::string message; // empty: accepted
    } cases[] = {
        {"complete", {{"5", "1.2", "1,000"}, {"10", "2.5", "999999999"}}, ""},
        {"first gap named",
         {{"5", "1", "10"}, {"5", "1", "10"}, {"5", "", "10"}, {"", "", ""}},
         "There is a value missing for stratum 3"},
        {"a billion",
         {{"5", "1", "1000000000"}},
         "The universe size in each stratum must be less than one billion."},
        {"not whole",
         {{"5", "1", "12.6"}},
         "The universe size for stratum 1 is not an integer. Re-enter this value."},
        {"two points",
         {{"1.2.3", "1", "10"}},
         "The overall ratio in stratum 1 is not a valid numeric value."},
        {"above 100",
         {{"150", "1", "10"}},
         "The overall ratio for stratum 1 is more than 100%.  This is not a valid value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = checkMultistageGridRows(c.rows);
        // An accepted grid is turned into an empty text, so one comparison serves both outcomes.
        EXPECT_EQ(checked ? std::string() : checked.error(), c.message);
    }
    const auto ok = checkMultistageGridRows({{"5", "1.2", "1,000"}});
    ASSERT_TRUE(ok);
    // The comma is gone from the stored value: the text 1,000 has become the number 1000.
    EXPECT_EQ((*ok)[0].universe, 1000);
}

TEST(MultistageAttributeListing, FieldsEndUnderTheirHeadings) {
    const auto lines = multistageAttributeListing({{5, 1.2, 1000}, {0.5, 0.25, 300}});
    // Two heading lines and a line for each of the two strata.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "  Stratum        Attribute     Standard Error        Universe Size");
    EXPECT_EQ(lines[1], "  =======        =========     ==============        =============");
    // 1 ends in column 7, 5.00% in 26, 1.20% in 45 and 1,000 in 66.
    EXPECT_EQ(lines[2], std::string(6, ' ') + "1" + std::string(14, ' ') + "5.00%" +
                            std::string(14, ' ') + "1.20%" + std::string(16, ' ') + "1,000");
    // Offset 21 is column 22, so the five characters end in column 26 like the 5.00% above. The
    // listing shows the zero before the point that the data file leaves out.
    EXPECT_EQ(lines[3].substr(21, 5), "0.50%");
}

TEST(MultistageAttributeListLine, ThirtyTwoCharactersForTheExample) {
    // The stratum ends in column 4, the estimate in 14 and the standard error in 22. The universe
    // size follows after five spaces and is not padded, so it is the five characters of 1,200 that
    // make 32.
    EXPECT_EQ(multistageAttributeListLine(1, 5, 1.25, 1200), "   1      5.00    1.25     1,200");
    // A half goes to the even neighbour: 2.5 is shown as 2 here, while 3.5 below becomes 4.
    EXPECT_EQ(multistageAttributeListLine(12, 100, 10, 2.5), "  12    100.00   10.00     2");
    // A universe size of 0 leaves its field empty, and the line ends in the five spaces before it.
    EXPECT_EQ(multistageAttributeListLine(3, 0, 0, 0), "   3      0.00    0.00     ");
    EXPECT_EQ(multistageAttributeListLine(4, 1, 1, 3.5), "   4      1.00    1.00     4");
}

// The flag beside the values says that the stratum was entered; the run refuses the request if one
// is false.
std::vector<MultistageAttributeEntry> workedExample() {
    return {{{10, 2, 1000}, true}, {{20, 4, 3000}, true}};
}

TEST(MultistageAttributeRun, TheWorkedExampleReachesTheRecord) {
    tolvane::state::ProgramState state;
    tolvane::reports::testing::CapturingPrinter printer;
    MultistageAttributeRequest request;
    request.names.auditName = "AUDIT";
    request.entries = workedExample();
    request.strataCount = 2;
    request.dataFileSaved = "saved.dat";
    // The printer is handed over although the request names no device. That no page comes out
    // shows that the run goes by the device and not by the presence of a printer.
    auto run = runStratifiedMultistageAttribute(request, &printer, state);
    ASSERT_TRUE(run) << run.error();
    const auto& r = state.multistage.attribute;
    // The worked example: 17.5 %, SE 3.0414 %, total 700, SE of the total 121.655, limits of
    // the total 544-856, 500-900 and 462-938.
    EXPECT_DOUBLE_EQ(r.RateEstimate, 17.5);
    // The strata's errors are weighted by universe size and added as squares: sqrt((2 x 1,000)^2 +
    // (4 x 3,000)^2) / 4,000 = 12,165.5 / 4,000 = 3.0414. The tolerance is half a unit of the last
    // digit given.
    EXPECT_NEAR(r.OverallStdError, 3.0414, 5e-5);
    // The same error in items: 3.0414 % of 4,000.
    EXPECT_NEAR(r.StdErrorTotal, 121.655, 5e-4);
    EXPECT_EQ(r.ProjectedQuantity, 700);
    // Rounded to whole items: 700 - 1.645 x 121.655 is 499.9 and is stored as 500.
    EXPECT_EQ(r.LowerQuantity, (std::array<std::int64_t, 3>{544, 500, 462}));
    EXPECT_EQ(r.UpperQuantity, (std::array<std::int64_t, 3>{856, 900, 938}));
    EXPECT_NEAR(r.LowerRateLimit[0], 13.60, 5e-3);
    EXPECT_NEAR(r.UpperRateLimit[2], 23.46, 5e-3);
    EXPECT_EQ(r.AuditName, "AUDIT");
    EXPECT_EQ(r.StrataCount, 2);
    EXPECT_EQ(r.DataFileSaved, "saved.dat");
    // The record counts strata from 1, so element 0 is a 0 that belongs to no stratum and two
    // strata make three elements.
    EXPECT_EQ(state.multistage.MultiStratumUniverse, (std::vector<double>{0, 1000, 3000}));
    EXPECT_EQ(state.multistage.MultiStratumEstimate, (std::vector<double>{0, 10, 20}));
    EXPECT_TRUE(printer.pages.empty()); // screen only
}

TEST(MultistageAttributeRun, ARefusedRunKeepsTheLastFigures) {
    tolvane::state::ProgramState state;
    MultistageAttributeRequest request;
    request.entries = workedExample();
    request.strataCount = 2;
    // This run has to succeed, because its figures are what the refused run must leave alone.
    ASSERT_TRUE(runStratifiedMultistageAttribute(request, nullptr, state));
    // The values stay in place and the flag alone is taken away, which is enough for a refusal.
    request.entries[1].entered = false;
    // A different device is asked for, so that the last check can tell whether the refused run
    // stored it.
    request.device = tolvane::state::OutputDeviceLetter::TextFile;
    auto refused = runStratifiedMultistageAttribute(request, nullptr, state);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), kMultistageValuesMissing);
    EXPECT_EQ(state.multistage.attribute.ProjectedQuantity, 700);
    // The device is still the first run's, so the missing entry is found before the request's
    // output choice reaches the program state.
    EXPECT_EQ(state.OutputDevice, tolvane::state::OutputDeviceLetter::Screen);
}

} // namespace
