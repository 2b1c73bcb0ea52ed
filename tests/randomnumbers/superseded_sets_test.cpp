// The runs of the earlier sets forms: their seeded draws against the reference script with the
// seed at full precision (tests/randomnumbers/reference/reference_sets.py --full-precision),
// their agreement with the current forms for a seed of two decimals, the request larger than
// the frame refused before any file is touched, and each file laid out as the earlier forms lay
// it out (lines written by hand from their column rules).
#include "randomnumbers/superseded/superseded_runs.h"

#include "platform/basic/clock.h"
#include "platform/database/database.h"
#include "randomnumbers/random_number_report.h"
#include "reports/report_run.h"
#include "support/core/file_contents.h"
#include "support/core/random_requests.h"
#include "support/core/random_run_fixture.h"
#include "support/core/report_lines.h"
#include "support/core/temporary_folder.h"
#include "support/core/written_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tolvane::randomnumbers;
namespace fs = std::filesystem;
namespace db = tolvane::platform::database;
using tolvane::test_support::blanks;
using tolvane::test_support::CapturedPrinter;
using tolvane::test_support::ending;
using tolvane::test_support::rangesOf;
using tolvane::test_support::readLines;
using tolvane::test_support::setsRequest;
using tolvane::test_support::tableRows;

namespace {
class SupersededSetsTest : public tolvane::test_support::RandomRunFixture {
protected:
    SupersededSetsTest() : RandomRunFixture({2007, 10, 3, 9, 5, 30}, "OLD2") {}

    // reference_sets.py --full-precision 12345.678 5 3 1 20 1 30, to every file.
    RandomSetInputs setsOfTwo() const {
        RandomSetInputs inputs = setsRequest({{"1", "20"}, {"1", "30"}}, "5", "3", "12345.678");
        inputs.seedRule = SeedRule::FullPrecision;
        inputs.variant = supersededSetVariant(2);
        toEveryFile(inputs, "old", "old.sqlite");
        return inputs;
    }
};
} // namespace

// Each row: the reference script's sets for the seed at full precision.
TEST(SupersededSetsDraw, FullPrecisionSeedGivesTheReferenceSets) {
    const struct {
        double seed;
        SetRanges ranges;
        int sequential;
        int spares;
        std::vector<DrawnRow> ascending;
        std::vector<DrawnRow> spareRows;
    } cases[] = {
        // reference_sets.py --full-precision 12345.678 5 3 1 20 1 30
        {12345.678,
         rangesOf({{1, 20}, {1, 30}}),
         5,
         3,
         {{1, {3, 21}}, {2, {6, 24}}, {4, {7, 13}}, {5, {10, 27}}, {3, {19, 23}}},
         {{6, {18, 15}}, {7, {16, 25}}, {8, {2, 8}}}},
        // reference_sets.py --full-precision 4711.257 4 2 1 10 100 150 7 9
        {4711.257,
         rangesOf({{1, 10}, {100, 150}, {7, 9}}),
         4,
         2,
         {{1, {4, 110, 7}}, {2, {4, 125, 7}}, {4, {7, 109, 8}}, {3, {10, 118, 8}}},
         {{5, {8, 107, 9}}, {6, {5, 112, 8}}}},
        // reference_sets.py --full-precision 999.5 3 2 1 1000000 (four times)
        {999.5,
         rangesOf({{1, 1000000}, {1, 1000000}, {1, 1000000}, {1, 1000000}}),
         3,
         2,
         {{2, {493011, 722895, 365114, 210283}},
          {3, {830246, 811689, 407544, 412643}},
          {1, {886114, 128583, 374851, 21552}}},
         {{4, {391975, 690364, 190595, 759853}}, {5, {128958, 4944, 579053, 939789}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        const auto drawn =
            drawRandomSets(c.seed, c.ranges, c.sequential, c.spares, SeedRule::FullPrecision,
                           supersededSetVariant(c.ranges.setSize).bucketCapacity);
        ASSERT_TRUE(drawn.ok()) << drawn.error();
        EXPECT_EQ(drawn->sequential, c.ascending);
        EXPECT_EQ(drawn->spares, c.spareRows);
    }
}

// A seed of two decimals reseeds the same either way, so the earlier and the current forms draw
// the same sets; with a third decimal they part (12345.678 against the 12345.68 of the current
// form).
TEST(SupersededSetsDraw, AgreesWithTheCurrentFormsForATwoDecimalSeed) {
    const SetRanges ranges = rangesOf({{1, 20}, {1, 30}});
    for (const double seed : {12345.0, 4711.25, 0.5}) {
        SCOPED_TRACE(seed);
        const auto earlier = drawRandomSets(seed, ranges, 5, 3, SeedRule::FullPrecision);
        const auto current = drawRandomSets(seed, ranges, 5, 3, SeedRule::TwoDecimals);
        ASSERT_TRUE(earlier.ok() && current.ok());
        EXPECT_EQ(earlier->sequential, current->sequential);
        EXPECT_EQ(earlier->spares, current->spares);
    }
    const auto earlier = drawRandomSets(12345.678, ranges, 5, 3, SeedRule::FullPrecision);
    const auto current = drawRandomSets(12345.678, ranges, 5, 3, SeedRule::TwoDecimals);
    EXPECT_NE(earlier->sequential, current->sequential);
}

// 2,000 sets of four over 30 stretches put more than 70 sets into one of them (83 for this
// seed, by the reference script): a bucket of 70 would refuse the run; the earlier forms'
// buckets grow, and every set is drawn.
TEST(SupersededSetsDraw, BucketsGrowBeyondSeventySets) {
    const SetRanges ranges = rangesOf({{1, 1000000}, {1, 1000000}, {1, 1000000}, {1, 1000000}});
    const auto limited = drawRandomSets(1.0, ranges, 1500, 500, SeedRule::FullPrecision, 70);
    ASSERT_FALSE(limited.ok());
    EXPECT_EQ(limited.error(), bucketOverflowMessage);
    const auto drawn = drawRandomSets(1.0, ranges, 1500, 500, SeedRule::FullPrecision,
                                      supersededSetVariant(4).bucketCapacity);
    ASSERT_TRUE(drawn.ok()) << drawn.error();
    ASSERT_EQ(drawn->sequential.size(), 1500u);
    ASSERT_EQ(drawn->spares.size(), 500u);
    // reference_sets.py --full-precision 1 1500 500 1 1000000 (four times)
    EXPECT_EQ(drawn->sequential.front(), (DrawnRow{910, {156, 861993, 14068, 142514}}));
    EXPECT_EQ(drawn->sequential.back(), (DrawnRow{145, {998634, 234398, 479036, 811704}}));
    EXPECT_EQ(drawn->spares.back(), (DrawnRow{2000, {449359, 630713, 685244, 597120}}));
}

// The run itself refuses a request the frame cannot hold (the draw would never end), and
// empty quantity boxes, before any file is opened.
TEST_F(SupersededSetsTest, RefusesBeforeTouchingAnyFile) {
    const struct {
        const char* high2;
        const char* sequential;
        const char* spares;
        bool anyOutput;
        const char* message;
    } cases[] = {
        {"1", "19", "2", true,
         "The universe size is less than the number of requested random "
         "values.  Re-enter the quantities of random numbers to be "
         "generated."},
        {"30", "", "2", true, "You need to enter the number of random values to generate."},
        {"30", "5", "", true, "You need to enter the number of spares to generate."},
        {"30", "5", "3", false, "You need to specify an output format in the OUTPUT TO box."},
        {"30", "0", "3", true, "The number of generated random numbers must be positive."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        RandomSetInputs inputs = setsOfTwo();
        inputs.boxes.high[1] = c.high2; // 20 × 1 = 20 sets in the first case
        inputs.boxes.sequential = c.sequential;
        inputs.boxes.spares = c.spares;
        if (!c.anyOutput) {
            inputs.textFile = inputs.flatFile = inputs.excelFile = inputs.accessFile = false;
        }
        const RandomRunOutcome outcome = runRandomSets(inputs, environment_, state_);
        ASSERT_FALSE(outcome.completed());
        EXPECT_EQ(outcome.refusal->message, c.message);
        EXPECT_FALSE(outcome.zeroEmptyQuantities);
        EXPECT_TRUE(fs::is_empty(folder_));
    }
}

// The text report: the sets first, then the closing block of two empty lines, the heading with
// the seed at full precision, the file, the total and the five-line legend; the flat file
// holds its records alone; the tables have a single-precision seed and no date or time; the
// workbook message ends with its name.
TEST_F(SupersededSetsTest, EveryFileInTheEarlierLayout) {
    const RandomRunOutcome outcome = runRandomSets(setsOfTwo(), environment_, state_);
    ASSERT_TRUE(outcome.completed()) << outcome.refusal->message;
    EXPECT_EQ(outcome.messages,
              (std::vector<std::string>{
                  "Array has been transferred to output tables in Access database " +
                      path("old.sqlite") + ".",
                  "Array has been transferred to Excel workbook " + path("old.xlsx") + "."}));
    EXPECT_EQ(state_.SeedUsed, 12345.678);
    const std::vector<std::string> text = {
        ending({{6, "1"}, {17, "3"}, {30, "21"}}),
        ending({{6, "2"}, {17, "6"}, {30, "24"}}),
        ending({{6, "4"}, {17, "7"}, {30, "13"}}),
        ending({{6, "5"}, {17, "10"}, {30, "27"}}),
        ending({{6, "3"}, {17, "19"}, {30, "23"}}),
        ending({{6, "6"}, {17, "18"}, {30, "15"}}),
        ending({{6, "7"}, {17, "16"}, {30, "25"}}),
        ending({{6, "8"}, {17, "2"}, {30, "8"}}),
        "",
        "",
        blanks(31) + "Windows TOLVANE",
        blanks(29) + "Statistical Software",
        "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(19) + "Time: 9:05",
        blanks(30) + "AUDIT: TEST AUDIT",
        "",
        "SEED NUMBER: 12345.678" + blanks(30) + "FRAME SIZE: " + blanks(12) + "600",
        "",
        "",
        "     FILE OF RANDOM NUMBERS: " + path("old.txt"),
        "",
        "     TOTAL RANDOM NUMBERS GENERATED: 8",
        "",
        "THE NUMBERS ARE IN THE FOLLOWING FORMAT IN YOUR FILE:",
        "   POSITIONS 1 THROUGH  6 - ORDER OF SELECTION",
        "   POSITIONS 7 THROUGH 17 - FIRST NUMBER OF SET",
        "   POSITIONS 18 THROUGH 30 - SECOND NUMBER OF SET",
        "EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED.",
    };
    EXPECT_EQ(readLines(path("old.txt")), text);
    EXPECT_EQ(readLines(path("old")),
              (std::vector<std::string>{"000100000000030000000021", "000200000000060000000024",
                                        "000400000000070000000013", "000500000000100000000027",
                                        "000300000000190000000023", "000600000000180000000015",
                                        "000700000000160000000025", "000800000000020000000008"}));

    auto database = db::openDatabase(path("old.sqlite"));
    ASSERT_TRUE(database.ok()) << database.error();
    const auto fields = database.value()->fields("OLD2-Values");
    ASSERT_TRUE(fields.ok());
    ASSERT_EQ(fields->size(), 4u);
    EXPECT_EQ((*fields)[3].name, "Seed-Number");
    EXPECT_EQ((*fields)[3].type, db::FieldType::Single);
    EXPECT_EQ(tableRows(*database.value(), "OLD2-Values"),
              (std::vector<std::vector<std::string>>{{"1", "3", "21", "12345.68"},
                                                     {"2", "6", "24", ""},
                                                     {"4", "7", "13", ""},
                                                     {"5", "10", "27", ""},
                                                     {"3", "19", "23", ""}}));
    EXPECT_EQ(tableRows(*database.value(), "OLD2-Spares").size(), 3u);

    const std::string dump = dumpWorkbook(path("old.xlsx"));
    for (const char* line :
         {"A1 | '    Windows TOLVANE' | b | - | General\n",
          "A3 | '            Random Number Generator' | b | - | General\n",
          "D7 | 12345.68 | - | center | General\n", "width D 13.42578125\nwidth E 13.28515625\n"}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\nin\n" << dump;
    }
}

// The printed copy: "courier", 46 value lines a page filled to line 48 (12 heading lines, 46
// value lines, 2 empty lines and the page line), a half line for an odd last set of two, the
// seed at full precision and "FRAME SIZE: " from column 53, 18 blanks before "Time: ".
TEST_F(SupersededSetsTest, PrintedPagesOfTheEarlierLayout) {
    RandomNumberRun run;
    run.auditName = "A";
    run.seedUsed = 0.125;
    run.frameSize = 1e6;
    run.sequentialCount = 93;
    for (int i = 1; i <= 93; ++i) {
        run.sequential.push_back({i, {i, 2 * i}});
    }
    CapturedPrinter printer;
    printRandomNumberReport(run, printer, supersededSetLayout(2));
    EXPECT_EQ(printer.font, "courier");
    ASSERT_EQ(printer.pages.size(), 2u);
    const auto& first = printer.pages[0];
    ASSERT_EQ(first.size(), 61u);
    EXPECT_EQ(first[2], "Date: 10/3/2007" + blanks(12) + "Random Number Generator" + blanks(18) +
                            "Time: 9:05");
    EXPECT_EQ(first[5],
              "SEED NUMBER: 0.125" + blanks(34) + "FRAME SIZE: " + blanks(6) + "1,000,000");
    EXPECT_EQ(first[7], blanks(24) + "93 Random Numbers in Sequential Order");
    EXPECT_EQ(first[12], ending({{9, "1"},
                                 {12, " - "},
                                 {23, "1"},
                                 {36, "2"},
                                 {48, "2"},
                                 {51, " - "},
                                 {62, "2"},
                                 {76, "4"}}));
    EXPECT_EQ(first[57], ending({{9, "91"},
                                 {12, " - "},
                                 {23, "91"},
                                 {36, "182"},
                                 {48, "92"},
                                 {51, " - "},
                                 {62, "92"},
                                 {76, "184"}}));
    EXPECT_EQ(first[58], "");
    EXPECT_EQ(first[59], "");
    EXPECT_EQ(first[60], blanks(70) + "Page: 1");
    const auto& second = printer.pages[1];
    ASSERT_EQ(second.size(), 61u);
    EXPECT_EQ(second[12], ending({{9, "93"}, {12, " - "}, {23, "93"}, {36, "186"}}));
    EXPECT_EQ(second[59], "");
    EXPECT_EQ(second[60], blanks(70) + "Page: 2");
}
