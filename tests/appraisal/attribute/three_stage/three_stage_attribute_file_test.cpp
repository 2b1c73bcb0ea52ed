// The data file of the three-stage attribute appraisal: lines read from their right end, the
// order of the checks and their messages, and a save that reads back unchanged.
#include "appraisal/attribute/three_stage/three_stage_attribute_file.h"

#include "appraisal/attribute/three_stage/three_stage_data_listing.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace tolvane::appraisal::attribute;

namespace {

const fs::path kFixtures = fs::path(TOLVANE_FIXTURES_DIR) / "attribute";

std::string messageOf(const ThreeStageFileRead& read) {
    const auto* error = std::get_if<ThreeStageFileError>(&read);
    return error != nullptr ? error->message : "(read)";
}

ThreeStageAttributeSample sampleOf(const ThreeStageFileRead& read) {
    if (const auto* error = std::get_if<ThreeStageFileError>(&read)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<ThreeStageAttributeSample>(read);
}

} // namespace

TEST(ThreeStageAttributeFile, ReadsAUsersFile) {
    // Identifiers with blanks and digits inside, a group marker in lower case, CR LF line ends,
    // a tab, and a thousands comma.
    const ThreeStageAttributeSample s =
        sampleOf(readThreeStageAttributeFile(kFixtures / "three-stage-users-file.txt", 10, 0));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].id, "PU-North 7");
    EXPECT_EQ(s[0].universe, 120);
    EXPECT_EQ(s[0].sample, 3);
    ASSERT_EQ(s[0].secondary.size(), 3u);
    EXPECT_EQ(s[0].secondary[0], (ThreeStageSecondaryUnit{"Store 12", 1500, 30, 2}));
    EXPECT_EQ(s[0].secondary[2], (ThreeStageSecondaryUnit{"Store 14", 80, 8, 0}));
    EXPECT_EQ(s[1].id, "PU-South");
    EXPECT_EQ(s[1].secondary.size(), 2u);
}

TEST(ThreeStageAttributeFile, SavedDataReadBackUnchanged) {
    const ThreeStageAttributeSample sample = {
        {"A primary unit of 25 char",
         120,
         2,
         {{"A secondary of 24 chars.", 1500, 30, 2}, {"7", 0, 0, 0}}},
        {"B", 40.5, 2, {{"21", 10, 2, 1}, {"22 x", 12, 12, 12}}}};
    const tolvane::test_support::TemporaryFolder folder;
    const fs::path path = folder.path() / "three.dat";
    ASSERT_TRUE(writeThreeStageAttributeFile(path, sample));
    EXPECT_EQ(sampleOf(readThreeStageAttributeFile(path, 10, 0)), sample);
}

TEST(ThreeStageAttributeFile, AShortSecondaryLineKeepsItsUnreadNumbers) {
    const ThreeStageAttributeSample s =
        sampleOf(parseThreeStageAttributeData("PU 10 2\nS1 30 2\nS2 40 4 1\n", 5, 0));
    ASSERT_EQ(s[0].secondary.size(), 2u);
    EXPECT_EQ(s[0].secondary[0], (ThreeStageSecondaryUnit{"", -1, 30, 2}));
    EXPECT_EQ(s[0].secondary[1].universe, 40);
}

TEST(ThreeStageAttributeFile, Messages) {
    const std::string cannotRead =
        "The program cannot read your data file.  Check the format of this file.";
    const struct {
        const char* text;
        std::int64_t N, T;
        std::string message;
    } cases[] = {
        {"PU 10 2\n\nS 30 3 1\n", 5, 0, "Your data file contains one or more blank lines."},
        {"PU 2 3\n", 5, 0,
         "The number of secondary units in the universe is less than the number of secondary "
         "units in the sample for primary unit 1"},
        {"PU 10 2\nS 30 3 1.5\n", 5, 0,
         "The number of items with the characteristic of interest in line S 30 3 1.5 is not a "
         "valid value."},
        {"PU 10 2\nS 30 2.5 1\n", 5, 0, "The sample size in line S 30 2.5 1 is not a valid value."},
        {"PU 10 2\nS -30 3 1\n", 5, 0, "The universe size in line S -30 3 1 is not a valid value."},
        // The sample total is tested before the universe total, on the line that passes T.
        {"PU 10 2\nS1 40 30 1\nS2 60 30 1\n", 5, 50,
         "The total number of 3rd stage units in the universe is less than the number of 3rd "
         "stage units in the sample for the selected primary units."},
        {"PU 10 2\nS1 40 3 1\nS2 60 3 1\n", 5, 90,
         "The total number of 3rd stage units in the universe is less than the number of 3rd "
         "stage units in the universe for the selected primary units."},
        {"A 10 1\nS 30 3 1\nB 10 1\nS 30 3 1\n", 1, 0,
         "The number of primary units in the sample must be less than the number of primary "
         "units in the universe."},
        {"PU 10 2\nS 30 3 1\n", 5, 0,
         "The data file ends before all the secondary units of primary unit 1 were read."},
        {"PU 10 2\r\n\r\nS 30 3 1\n", 5, 0, "Your data file contains one or more blank lines."},
        // A currency on some lines is the file's one currency; a second one is refused at the
        // first line that names it, of either kind; a mark that names no currency is held alike
        // by every line of its kind.
        {"PU1 10 1\nS1 $30 3 1\nPU2 10 1 USD\nS2 30 3 1\n", 5, 0,
         "The program cannot read your data file.  Check the format of this file.  Line 3 holds "
         "\"USD\", another currency than the \"$\" of line 2: a data file holds the amounts of "
         "one currency, whose sign or code may stand beside every amount, some or none; read the "
         "amounts of each currency from a file of their own."},
        // A code in small letters alone after the numbers is a currency, as in capitals.
        {"PU1 10 1\nS1 $30 3 1\nPU2 10 1 eur\nS2 30 3 1\n", 5, 0,
         "The program cannot read your data file.  Check the format of this file.  Line 3 holds "
         "\"eur\", another currency than the \"$\" of line 2: a data file holds the amounts of "
         "one currency, whose sign or code may stand beside every amount, some or none; read the "
         "amounts of each currency from a file of their own."},
        {"PU 10 2\nS1 30 3 1 PCS\nS2 30 3 1\n", 5, 0,
         "The program cannot read your data file.  Check the format of this file.  Line 3 holds no "
         "mark beside its numbers, where the data lines before it hold \"PCS\"; a mark that "
         "varies may tell a credit or another currency, which the program does not read."},
        {"PU1 10 1\nS1 30 3 1\nPU2 10 1 PCS\nS2 30 3 1\n", 5, 0,
         "The program cannot read your data file.  Check the format of this file.  Line 3 holds "
         "\"PCS\" beside its numbers, where the other data lines hold nothing else; the mark may "
         "tell a credit or another currency, which the program does not read."},
        {"PU 10 2\nS1 30 3 1 CR\nS2 30 3 1\n", 5, 0,
         "The program cannot read your data file.  Check the format of this file.  Line 2 holds "
         "\"CR\", a credit or debit mark, which the program does not read as a sign; write "
         "credits with a minus sign in front (-450.00) and leave the mark out."},
        {"PU 10 2\r\nS 30 3 1.5\r", 5, 0,
         "The number of items with the characteristic of interest in line S 30 3 1.5 is not a "
         "valid value."},
        {"PU 10\n", 5, 0,
         "The program cannot read your data file.  The line of primary unit 1 does not hold two "
         "numbers.  Line 1 does not end with the 2 numbers it must hold, separated by blanks."},
        {"PU 10 0\n", 5, 0,
         "The number of secondary units in the sample for primary unit 1 is not a valid value."},
        {"PU 10 2\nS 30 3 -\n", 5, 0,
         cannotRead + "  Line 2 holds \"-\", a dash where an amount stands (the accounting "
                      "format's zero); write the amount as 0."},
        {"PU 10 2\nS 30 3 (1)\n", 5, 0,
         cannotRead + "  Line 2 holds \"(1)\", a number in parentheses, which the program does "
                      "not read as negative; write a negative number with a minus sign in front "
                      "(-45.00)."},
        {"PU 10 2\nS 30 123456789012 1\n", 5, 0,
         cannotRead + "  Line 2 holds a number of more than 11 characters, longer than any "
                      "number of this file."},
        {"PU 10 2\nS 30 3 2147483648\n", 5, 0,
         cannotRead + "  Line 2 holds a count larger than 2,147,483,647, the largest the "
                      "program holds."},
        {"", 5, 0, cannotRead + "  The file holds no primary unit line."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageOf(parseThreeStageAttributeData(c.text, c.N, c.T)), c.message) << c.text;
    }
    EXPECT_EQ(messageOf(parseThreeStageAttributeData("A 10 1\nS 30 3 1\nB 10 1\nS 30 3 1\n", 2, 0)),
              "(read)"); // as many primary units as in the universe
    EXPECT_EQ(messageOf(readThreeStageAttributeFile(kFixtures / "no_such_file.txt", 5, 0)),
              "Data file not found.  Re-enter.");
    std::string many;
    for (int i = 1; i <= 51; ++i) {
        many += "P 2 1\nS 3 1 0\n";
    }
    EXPECT_EQ(messageOf(parseThreeStageAttributeData(many, 100, 0)),
              cannotRead + "  Line 101 begins a primary unit beyond the 50 the file may hold.");
    const ThreeStageFileRead blank = parseThreeStageAttributeData("PU 10 2\n\n", 5, 0);
    ASSERT_TRUE(std::holds_alternative<ThreeStageFileError>(blank));
    EXPECT_TRUE(std::get<ThreeStageFileError>(blank).blankLine);
}

// A line of words where a secondary unit stands is refused at its line, quoting its first word:
// counted as a unit it would shift the lines below it, and the fault be named at a later primary
// unit.  At the first secondary unit of a primary unit, among them, at the last line of the file,
// under the second primary unit, alone under a primary unit of one secondary unit.
TEST(ThreeStageAttributeFile, ALineOfWordsAmongTheSecondaryUnitsIsRefusedAtItsLine) {
    const std::string cannotRead =
        "The program cannot read your data file.  Check the format of this file.";
    const auto refusal = [&](int line, const std::string& word) {
        return cannotRead + "  Line " + std::to_string(line) + " holds \"" + word +
               "\" where a secondary unit's numbers stand: a line of words is a heading or a "
               "note, not a unit, and is not read as one; leave it out of the data file.";
    };
    const struct {
        const char* text;
        int line;
        const char* word;
    } cases[] = {
        {"PU 10 3\nS1 30 3 1\nChecked by JB\nS2 40 4 1\n", 3, "Checked"},
        {"PU 10 2\nChecked\nS1 30 3 1\nS2 40 4 1\n", 2, "Checked"},
        {"PU 10 2\nS1 30 3 1\nNotes\n", 3, "Notes"},
        {"A 10 1\nS 30 3 1\nB 10 2\n\tAudited by J. Smith\nS 30 3 1\n", 4, "Audited"},
        {"A 10 1\n   Reviewed\nB 10 1\nS 30 3 1\n", 2, "Reviewed"},
        {"Unit  Universe  Sample\nPU 10 2\nS1 30 3 1\n3E33\nTotal\n", 5, "Total"},
        {"PU 10 2\nS1 30 3 1\nReconciliation checked\n", 3, "Reconciliation"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageOf(parseThreeStageAttributeData(c.text, 5, 0)), refusal(c.line, c.word))
            << c.text;
    }
    // A line whose identifier holds a digit is a unit short of its numbers, and a word alone that
    // stands for a missing value a unit whose numbers are missing: the appraisal names their
    // primary unit.
    for (const char* text : {"PU 10 2\nS1 30 3 1\nS2\n", "PU 10 2\nS1 30 3 1\nNone\n"}) {
        const ThreeStageAttributeSample s = sampleOf(parseThreeStageAttributeData(text, 5, 0));
        ASSERT_EQ(s.size(), 1u) << text;
        ASSERT_EQ(s[0].secondary.size(), 2u) << text;
        EXPECT_EQ(s[0].secondary[1], (ThreeStageSecondaryUnit{"", -1, -1, -1})) << text;
    }
    // A line that names one side, or holds a totals word, is refused for that word.
    EXPECT_EQ(messageOf(parseThreeStageAttributeData("PU 10 2\nS1 30 3 1\nCredit Amount\n", 5, 0)),
              cannotRead + "  Line 3 holds \"Credit\", a credit or debit mark, which the program "
                           "does not read as a sign; write credits with a minus sign in front "
                           "(-450.00) and leave the mark out.");
    EXPECT_EQ(messageOf(parseThreeStageAttributeData("PU 10 2\nS1 30 3 1\nGrand Total\n", 5, 0)),
              cannotRead + "  Line 3 holds \"Total\", the word of a totals line, which is not an "
                           "item; leave totals, subtotals and sums out of the data file.");
}

TEST(ThreeStageAttributeFile, TheFirstLineIsAlwaysAPrimaryUnit) {
    const ThreeStageAttributeSample s =
        sampleOf(parseThreeStageAttributeData("3E33 unit 10 1\nS 30 3 1\n3e33\n", 5, 0));
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].id, "3E33 unit");
}
