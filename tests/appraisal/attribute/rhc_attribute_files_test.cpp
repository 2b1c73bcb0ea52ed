// The data files and unit files of the RHC attribute appraisals, with their messages.
#include "appraisal/attribute/rhc_attribute_files.h"
#include "randomnumbers/rhc_summary.h"
#include "support/core/fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tolvane::appraisal::attribute;

namespace {

// Builds the full refusal from the shared opening and the sentence of one case; the two blanks
// between them are part of the expected text.
std::string cannotReadData(const std::string& sentence) {
    return std::string(kRhcCannotReadData) + "  " + sentence;
}

} // namespace

TEST(RhcCountData, RecordsFromLabelledLines) {
    struct Case {
        std::string text;
        std::vector<RhcCountRecord> records;
    };
    // The first item of each line is its label, and the numbers after it are paired in file order.
    // Were the lone CR passed over, "1 25 3\r2 40 5" would pair 2 with 40 and drop the 5; the
    // expected pairs show that the 2 after it is skipped as a new line's label.
    const std::vector<Case> cases = {
        {"1 25 3\n2 40 0\n", {{25, 3}, {40, 0}}},
        {"1,25,3\r\n", {{25, 3}}},
        {"1\t25\t3", {{25, 3}}},
        // Only a line feed ends a line: a lone CR is passed over inside its line.
        {"1 25 3\r2 40 5\n", {{25, 3}, {40, 5}}}, // a lone CR ends a line
        {"1 25 3\r\n2 40 5\r", {{25, 3}, {40, 5}}},
        {"PU1: 25 units, 3 errors\n", {{25, 3}}},
        // Pairs run across lines; the label of each line is skipped.
        {"1 25\n2 3 40 5\n", {{25, 3}, {40, 5}}},
        {"7 10 2 12 0\n", {{10, 2}, {12, 0}}},
        // A number left without its partner is dropped.
        {"1 25 3 40\n", {{25, 3}}},
        {"", {}},
        {"\n\n", {}},
    };
    for (const Case& c : cases) {
        const auto read = parseRhcCountData(c.text, kRhcTwoStageDataLimits);
        // The assertion leaves the test on a refusal, so the records below are not taken from a
        // result that holds an error.
        ASSERT_TRUE(read) << c.text << ": " << read.error();
        EXPECT_EQ(*read, c.records) << c.text;
    }
}

// Labels written as invoice or outline numbers ("2024-001", "1.1.1") are the lines' labels and
// are passed over: the file gives the two units' counts 10/2 and 8/0.
TEST(RhcCountData, LabelsWithDashesAndDotsArePassedOver) {
    // The labels are made of digits and signs that would be refused in a count's place, so this
    // reads correctly only if the label is set aside before the numbers are checked.
    const auto read =
        readRhcCountDataFile(tolvane::test_support::fixturePath(
                                 "rhc_attribute/two_stage_data_labels_with_dashes_and_dots.txt"),
                             kRhcTwoStageDataLimits);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, (std::vector<RhcCountRecord>{{10, 2}, {8, 0}}));
}

// A count written so that skipping its other characters would change it is refused with the
// line and the reason, as every reader of amounts refuses it.
TEST(RhcCountData, ACountThatWouldReadToAnotherValueIsRefusedWithItsReason) {
    // Skipping the parentheses would give 2, where accounts often mean -2 by this notation; the
    // reader refuses instead of choosing.
    const auto read = parseRhcCountData("1 25 3\n2 40 (2)\n", kRhcTwoStageDataLimits);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), std::string(kRhcCannotReadData) +
                                "  Line 2 holds \"(2)\", a number in parentheses, which the "
                                "program does not read as negative; write a negative number "
                                "with a minus sign in front (-45.00).");
}

TEST(RhcCountData, RefusedNamingTheLine) {
    struct Case {
        std::string text;
        std::string sentence;
    };
    const std::vector<Case> cases = {
        // a count beyond the 16-bit range
        {"1 25 3\n2 40 32768\n",
         "Line 2 holds a count larger than 32,767, the largest the program holds."},
        {"1 25 3\n2 40 -32769\n",
         "Line 2 holds a count below -32,768, the smallest the program holds."},
        // a count is a whole number
        {"1 25 3\n2 40 2.5\n", "Line 2 holds 2.5, which is not a whole number."},
        // a number of two points
        {"1 25 3\n\n3 1.2.5 1\n", "Line 3 holds \"1.2.5\", which is not a number."},
        // a sample size is a whole number
        {"1 2.5\n2 1\n", "Line 1 holds 2.5, which is not a whole number."},
    };
    for (const Case& c : cases) {
        const auto read = parseRhcCountData(c.text, kRhcTwoStageDataLimits);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.error(), cannotReadData(c.sentence)) << c.text;
    }
    // Two numbers joined by a minus sign, as an account's code is written (4410-001): named
    // with the reason that "INV-0001" gets.
    const auto joined = parseRhcCountData("1 25 3\n2 1-2 0\n", kRhcTwoStageDataLimits);
    ASSERT_FALSE(joined);
    EXPECT_EQ(joined.error(),
              std::string(kRhcCannotReadData) +
                  "  Line 2 holds \"1-2\", digits joined to letters or signs, which the program "
                  "would read as a number only by dropping part of what is written; put a blank "
                  "between the number and the text, or leave the text out.");
    // The smallest 16-bit value is still read. The reader checks only the range; a negative count
    // is refused later by the appraisal, which can name the unit.
    EXPECT_TRUE(parseRhcCountData("1 25 -32768\n", kRhcTwoStageDataLimits));
    // Letters joined to digits are named with the line, the token and the reason.
    const auto letters = parseRhcCountData("1 25 3\n\n3 12a5 1\n", kRhcTwoStageDataLimits);
    ASSERT_FALSE(letters);
    // Only the start of the reason is compared, since the full wording is already fixed by the
    // "1-2" case above.
    EXPECT_NE(letters.error().find("Line 3 holds \"12a5\", digits joined to letters"),
              std::string::npos);

    // Capacities: numbers on a line, records in a file.
    std::string line = "1";
    for (int k = 0; k < 200; ++k) {
        line += " 2";
    }
    EXPECT_FALSE(parseRhcCountData(line, kRhcThreeStageDataLimits));
    EXPECT_TRUE(parseRhcCountData(line, kRhcTwoStageDataLimits));
    std::string many;
    for (int k = 1; k <= 4001; ++k) {
        many += std::to_string(k) + " 5 1\n";
    }
    const auto tooMany = parseRhcCountData(many, kRhcThreeStageDataLimits);
    ASSERT_FALSE(tooMany);
    EXPECT_EQ(tooMany.error(),
              cannotReadData("Line 4001 holds a pair beyond the 4000 pairs of a sample size and "
                             "a count the file may hold."));
}

TEST(RhcPrimaryUnitFile, LinesReadFromTheRight) {
    struct Case {
        std::string line;
        RhcPrimaryUnitLine unit;
    };
    // The last four numbers are the fields and whatever stands before them is the label, so a
    // label may hold blanks, commas and digits: "North plant, 4" keeps its 4. The group count is
    // rounded to a whole number (0.6 becomes 1), and a label of 34 characters is cut to its first
    // 30.
    const std::vector<Case> cases = {
        {"Unit A    120   35.5   410.25   4", {"Unit A", 120, 35.5, 410.25, 4}},
        {"17 120 35.5 410.25 4", {"17", 120, 35.5, 410.25, 4}},
        {" 120 35.5 410.25 4", {"", 120, 35.5, 410.25, 4}},
        {"120 35.5 410.25 4", {"", 120, 35.5, 410.25, 4}},
        {"North plant, 4, 125, 10, 20, 0.6  ", {"North plant, 4", 125, 10, 20, 1}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567 5 1 2 3",
         {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 5, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        // The second argument is the number of primary units expected, which the data file sets; a
        // file with more or fewer is refused, as the tests below show.
        const auto read = parseRhcPrimaryUnitFile(c.line + "\n", 1);
        ASSERT_TRUE(read) << c.line << ": " << read.error();
        EXPECT_EQ(read->front(), c.unit) << c.line;
    }
}

// The summary written by the random number program must serve as the P.U. file as it stands. A
// change to the line's layout or to the order of its fields on either side breaks this test.
TEST(RhcPrimaryUnitFile, TheSelectionSummaryReadsUnchanged) {
    using tolvane::randomnumbers::RhcSummaryEntry;
    // The first label ends in a number after a comma, the hardest case for a reader that splits
    // the label from the figures.
    const std::vector<RhcSummaryEntry> entries = {
        {"Eastern district, plant 12", 340, 12500, 48000, 5}, {"B-7", 25, 310, 1900, 3}};
    std::string text;
    for (const RhcSummaryEntry& e : entries) {
        text += tolvane::randomnumbers::rhcSummaryLine(e) + "\r\n";
    }
    const auto read = parseRhcPrimaryUnitFile(text, 2);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ((*read)[0], (RhcPrimaryUnitLine{"Eastern district, plant 12", 340, 12500, 48000, 5}));
    EXPECT_EQ((*read)[1], (RhcPrimaryUnitLine{"B-7", 25, 310, 1900, 3}));
}

TEST(RhcPrimaryUnitFile, RefusalsNameTheUnitOrTheLine) {
    const std::string cannot = kRhcCannotReadPrimaryUnitFile;
    struct Case {
        std::string text;
        std::size_t count;
        std::string message;
    };
    // Fields are checked from the right: in "A 5 0 0 3" both sizes are 0 and the group size is the
    // one named. The group count is rounded before its check, so 0.5 becomes 0 and is refused,
    // while 0.6 in the test above becomes 1.
    const std::vector<Case> cases = {
        {"A 5 1 2 3\nB 5 1 2 0\n", 2,
         "There is a problem with primary unit 2. The number of group primary units must be "
         "positive."},
        {"A 5 1 2 0.5\n", 1,
         "There is a problem with primary unit 1. The number of group primary units must be "
         "positive."},
        {"A 5 0 0 3\n", 1,
         "There is a problem with primary unit 1. The group size factor for this primary unit "
         "must be positive."},
        {"A 5 -1 2 3\n", 1,
         "There is a problem with primary unit 1. The size factor for this primary unit must be "
         "positive."},
        {"A 0 1 2 3\n", 1,
         "There is a problem with primary unit 1. The number of secondary units for this primary "
         "unit must be positive."},
        {"A 5 1 2 3\nABC 5 10 2\n", 2, cannot + "  Line 2 does not hold four numbers."},
        {"A 5 1 2 3\n\nB 5 1 2 3\n", 3, cannot + "  The file ends before primary unit 3."},
        {"A 5 1 2 3\nB 5 1 2 3\n", 1,
         "The P.U. file describes more primary units than the data file holds.  Line 2 is "
         "primary unit 2."},
        {"A 123456789012 1 2 3\n", 1,
         cannot + "  Line 1 holds a number of more than 11 characters, longer than any number "
                  "of this file."},
        {"A 5 1 - 3\n", 1,
         cannot + "  Line 1 holds \"-\", a dash where an amount stands (the accounting "
                  "format's zero); write the amount as 0."},
        {"A 5 1 1-2 3\n", 1,
         cannot + "  Line 1 holds \"1-2\", digits joined to letters or signs, which the program "
                  "would read as a number only by dropping part of what is written; put a blank "
                  "between the number and the text, or leave the text out."},
        // A negative count beyond the range is told as not positive, not as too large.
        {"A 5 1 2 -3000000000\n", 1,
         "There is a problem with primary unit 1. The number of group primary units must be "
         "positive."},
        {"A 5 1 2 3000000000\n", 1,
         cannot + "  Line 1 holds a count larger than 2,147,483,647, the largest the program "
                  "holds."},
    };
    for (const Case& c : cases) {
        const auto read = parseRhcPrimaryUnitFile(c.text, c.count);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.error(), c.message) << c.text;
    }
    // Empty lines are passed over, also at the end.
    EXPECT_TRUE(parseRhcPrimaryUnitFile("A 5 1 2 3\n\nB 5 1 2 3\n\n", 2));
}

TEST(RhcThreeStageUnitFile, BlocksOfPrimaryAndSecondaryUnits) {
    // A "$" joined to the same number of every secondary-unit line is passed over.
    const auto read = parseRhcThreeStageUnitFile("North plant, 4    12, 3500.5, 9800, 3, 2\n"
                                                 "  Line A   40 $12 30 2\n"
                                                 "  Line B\t25 $18 30 2\n"
                                                 "\n"
                                                 "P2 8 1200 9800 2 1\n"
                                                 " 60 $4 9 3\n");
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(read->primaries.size(), 2U);
    EXPECT_EQ(read->primaries[0], (RhcPrimaryUnitEntry{"North plant, 4", 12, 3500.5, 9800, 3, 2}));
    EXPECT_EQ(read->primaries[1], (RhcPrimaryUnitEntry{"P2", 8, 1200, 9800, 2, 1}));
    // The secondary units of the whole file lie in one list, without a link to their primary unit.
    // The first two entries belong to "North plant, 4" because its sampled count is 2; the third
    // belongs to P2.
    ASSERT_EQ(read->secondaries.size(), 3U);
    // The label keeps its leading blanks and loses only those before the numbers; a line with
    // nothing but blanks before its numbers has an empty label, as the third entry shows.
    EXPECT_EQ(read->secondaries[0], (RhcSecondaryUnitEntry{"  Line A", 40, 12, 30, 2}));
    EXPECT_EQ(read->secondaries[1], (RhcSecondaryUnitEntry{"  Line B", 25, 18, 30, 2}));
    EXPECT_EQ(read->secondaries[2], (RhcSecondaryUnitEntry{"", 60, 4, 9, 3}));
    // On one line only, it is the file's one currency, as in every data file.
    const auto some = parseRhcThreeStageUnitFile("P 4 10 25 2 2\nA 40 12 30 2\nB 25 $18 30 2\n");
    ASSERT_TRUE(some) << some.error();
    EXPECT_EQ(some->secondaries[1], (RhcSecondaryUnitEntry{"B", 25, 18, 30, 2}));
    // A second currency is refused at the first line that names it.
    const auto second = parseRhcThreeStageUnitFile("P 4 10 $25 2 2\nA 40 12 30 2\nB 25 \xE2\x82\xAC"
                                                   "18 30 2\n");
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(), std::string(kRhcCannotReadUnitFile) +
                                  "  Line 3 holds \"\xE2\x82\xAC"
                                  "18\", another currency than "
                                  "the \"$\" of line 1: a data file holds the amounts of one "
                                  "currency, whose sign or code may stand beside every amount, "
                                  "some or none; read the amounts of each currency from a file of "
                                  "their own.");
    // Three capitals that name no currency are a mark every line of its kind holds alike.
    const auto mark = parseRhcThreeStageUnitFile("P 4 10 25 2 2\nA 40 12 30 2\nB 25 18 30 2 PCS\n");
    ASSERT_FALSE(mark);
    EXPECT_EQ(mark.error(),
              std::string(kRhcCannotReadUnitFile) +
                  "  Line 3 holds \"PCS\" beside its numbers, where the other data lines hold "
                  "nothing else; the mark may tell a credit or another currency, which the "
                  "program does not read.");
}

TEST(RhcThreeStageUnitFile, RefusalsNameTheUnitOrTheLine) {
    const std::string cannot = kRhcCannotReadUnitFile;
    // A complete primary unit with one secondary unit. Putting it in front moves the faulty unit
    // to position 2 or 3, which shows that the number in the message is counted and not fixed.
    const std::string block = "P 4 10 25 2 1\nS 5 1 2 2\n";
    struct Case {
        std::string text;
        std::string message;
    };
    // Primary fields are checked from the right, so "P3 4 10 0 2 0" is told for its sampled count
    // before its group size. These checks come before any secondary line is read: several cases
    // end after the faulty primary line and still get its own message, not the one about the
    // file's end. For a secondary unit the message names only the primary unit it belongs to.
    const std::vector<Case> cases = {
        {block + block + "P3 4 10 0 2 1\nS 5 1 2 2\n",
         "There is a problem with primary unit 3. The group size must be positive."},
        {block + block + "P3 4 10 0 2 0\n",
         "There is a problem with primary unit 3. The number of sampled secondary units must be "
         "positive."},
        {"P 4 10 25 0 1\n", "There is a problem with primary unit 1. The number of primary units "
                            "in the group must be positive."},
        {"P 4 0 25 2 1\n",
         "There is a problem with primary unit 1. The primary unit size must be positive."},
        {"P 0 10 25 2 1\n", "There is a problem with primary unit 1. The number of secondary "
                            "units in this primary unit must be positive."},
        {block + "P 4 10 25 2 1\nS 5 1 2 0\n",
         "There is a problem with primary unit 2. The number of group secondary units must be "
         "positive for each secondary unit."},
        {"P 4 10 25 2 1\nS 5 1 0 2\n", "There is a problem with primary unit 1. The group size "
                                       "factor must be positive for each secondary unit."},
        {"P 4 10 25 2 1\nS 5 0 2 2\n", "There is a problem with primary unit 1. The size factor "
                                       "must be positive for each secondary unit."},
        {"P 4 10 25 2 1\nS 0 1 2 2\n", "There is a problem with primary unit 1. The number of "
                                       "third stage units must be positive for each secondary "
                                       "unit."},
        {"P 4 10 25 2 3\nS 5 1 2 2\nS 5 1 2 2\n",
         cannot + "  The file ends before the last secondary unit of primary unit 1."},
        {"P 10 25 2 1\nS 5 1 2 2\n",
         cannot + "  Line 1 does not hold the five numbers of a primary unit."},
        {"P 4 10 25 2 1\nS 1 2 2\n",
         cannot + "  Line 2 does not hold the four numbers of a secondary unit."},
        {"P 4 10 25 2 40000\n",
         cannot + "  Line 1 holds a count larger than 32,767, the largest the program holds."},
    };
    for (const Case& c : cases) {
        // No expected number of units is passed here, unlike for the P.U. file; the sampled counts
        // inside the file govern how far each block runs.
        const auto read = parseRhcThreeStageUnitFile(c.text);
        ASSERT_FALSE(read) << c.text;
        // The whole text is compared, so a change of wording, spacing or unit number in a message
        // must be made here as well.
        EXPECT_EQ(read.error(), c.message) << c.text;
    }
}
