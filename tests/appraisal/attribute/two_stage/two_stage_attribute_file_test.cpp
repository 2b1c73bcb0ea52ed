// The data file of the two-stage attribute appraisal: what it reads, the order of its checks
// and their messages, and a save that reads back unchanged.
#include "appraisal/attribute/two_stage/two_stage_attribute_file.h"

#include "appraisal/attribute/unit_counts_file.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace tolvane::appraisal::attribute;

namespace {

// TOLVANE_FIXTURES_DIR must be defined as a string literal when the tests are compiled.
const fs::path kFixtures = fs::path(TOLVANE_FIXTURES_DIR) / "attribute";

// A read yields either an error or the units. The marker "(read)" makes an unexpected success show
// up as a readable mismatch.
std::string messageOf(const TwoStageFileRead& read) {
    const auto* error = std::get_if<TwoStageFileError>(&read);
    return error != nullptr ? error->message : "(read)";
}

// A refused read is recorded as a failure together with its message, and the empty list then lets
// the caller's comparison run on. ADD_FAILURE is used because the fatal googletest macros need a
// function returning void.
std::vector<UnitCounts> unitsOf(const TwoStageFileRead& read) {
    if (const auto* error = std::get_if<TwoStageFileError>(&read)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<std::vector<UnitCounts>>(read);
}

// These are also the contents expected of the CRLF fixture, so the list and that file have to
// change together.
const std::vector<UnitCounts> kUnits = {{20, 5, 1}, {30, 10, 3}, {25, 5, 0}};

} // namespace

TEST(TwoStageAttributeFile, RecordsIgnoreLineBoundaries) {
    EXPECT_EQ(unitsOf(readTwoStageAttributeFile(kFixtures / "two-stage-three-units-crlf.txt", 3)),
              kUnits);
    // Two records on one line, one record over three lines, commas as separators.
    EXPECT_EQ(unitsOf(parseTwoStageAttributeData("20 5 1 30 10 3\n25\n5\n0\n", 3)), kUnits);
    // The text ends without a line break, so the last value must be accepted at the end of the
    // data as well.
    EXPECT_EQ(unitsOf(parseTwoStageAttributeData("20,5,1\n30,10,3\n25,5,0", 3)), kUnits);
}

TEST(TwoStageAttributeFile, SavedDataReadBackUnchanged) {
    const tolvane::test_support::TemporaryFolder folder;
    const fs::path path = folder.path() / "units.dat";
    // Stopping here keeps a failed save from being reported as a reading error.
    ASSERT_TRUE(writeUnitCountsFile(path, kUnits));
    EXPECT_EQ(unitsOf(readTwoStageAttributeFile(path, 3)), kUnits);
}

TEST(TwoStageAttributeFile, MessagesNameTheUnit) {
    const std::string cannotRead =
        "The program cannot read your data file.  There was an error for primary unit ";
    struct Case {
        const char* text;
        const char* message;
    };
    // All cases expect three units. Eight values leave the third record incomplete, which is an
    // error for unit 3, but six or twelve values form whole records and give the count mismatch
    // instead, as does empty text. The value 2147483648 is one above the largest 32-bit integer
    // and gives the general reading error, without a line or a value.
    const Case cases[] = {
        {"20 5 1 x 10 3 25 5 0",
         "The universe size in primary unit 2 is not a valid numeric value.  Line 1 holds \"x\", "
         "which is not a number."},
        // The numeric tests of all three values come before the whole-number tests.
        {"20 5 1 2.5 ten 3 25 5 0",
         "The sample size in primary unit 2 is not a valid numeric value.  Line 1 holds \"ten\", "
         "which is not a number."},
        {"20 5 1 30 10 3 25 5 -1",
         "The number of sample items with the characteristic of interest in primary unit 3 is not "
         "a valid value.  Line 1 holds \"-1\", a negative count; a count is 0 or more."},
        // A count is whole: a fraction is refused with its line, never rounded.
        {"20 5 2.5 30 10 3 25 5 0",
         "The number of sample items with the characteristic of interest in primary unit 1 is not "
         "a valid value.  Line 1 holds \"2.5\", which is not a whole number."},
        {"20.5 5 1 30 10 3 25 5 0", "The universe size in primary unit 1 is not a valid value.  "
                                    "Line 1 holds \"20.5\", which is not a whole number."},
        {"20 5 1\n1250.5 10 3\n25 5 0\n", "The universe size in primary unit 2 is not a valid "
                                          "value.  Line 2 holds \"1250.5\", which is not a "
                                          "whole number."},
        {"20 5 1 30 10 3 25 5", "The program cannot read your data file.  There was an error for "
                                "primary unit 3"},
        {"20 5 1 2147483648 10 3 25 5 0", "The program cannot read your data file.  There was an "
                                          "error for primary unit 2"},
        {"20 5 1 30 10 3", "The number of primary units in your data file does not agree with the "
                           "number of primary units in the sample, entered on the screen."},
        {"20 5 1 30 10 3 25 5 0 1 1 1", "The number of primary units in your data file does not "
                                        "agree with the number of primary units in the sample, "
                                        "entered on the screen."},
        {"", "The number of primary units in your data file does not agree with the number of "
             "primary units in the sample, entered on the screen."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(messageOf(parseTwoStageAttributeData(c.text, 3)), c.message) << c.text;
    }
    // With 251 units against an expected 250 the counts disagree too, yet the error names unit
    // 251: the limit of 250 units takes precedence over the mismatch message.
    std::string many;
    for (int k = 1; k <= 251; ++k) {
        many += "10 2 1\n";
    }
    EXPECT_EQ(messageOf(parseTwoStageAttributeData(many, 250)), cannotRead + "251");
    EXPECT_EQ(messageOf(readTwoStageAttributeFile(kFixtures / "no_such_file.txt", 3)),
              "Data file not found.  Re-enter.");
    // An empty path gets the same answer as a path to a file that does not exist.
    EXPECT_EQ(messageOf(readTwoStageAttributeFile("", 3)), "Data file not found.  Re-enter.");
}

// More primary units than the sample's: the line holding the sums of the units before it is
// named, a totals line being the likely cause.
TEST(TwoStageAttributeFile, MoreUnitsNameTheLineHoldingTheirSums) {
    const std::string mismatch =
        "The number of primary units in your data file does not agree with the number of "
        "primary units in the sample, entered on the screen.";
    // The hint is appended to the ordinary mismatch message, so the cases without a hint compare
    // with the first part alone.
    const std::string named =
        mismatch + "  Line 4 holds the sums of the primary units before it: a totals line "
                   "perhaps, which is not one of the primary units; leave totals and subtotals "
                   "out of the data file.";
    // The fourth line matches in all three columns: 20 + 30 + 25 = 75, 5 + 10 + 5 = 20 and 1 + 3 +
    // 0 = 4.
    EXPECT_EQ(messageOf(parseTwoStageAttributeData("20 5 1\n30 10 3\n25 5 0\n75 20 4\n", 3)),
              named);
    // One differing column, 5 items where the sum is 4, is enough to drop the hint.
    EXPECT_EQ(messageOf(parseTwoStageAttributeData("20 5 1\n30 10 3\n25 5 0\n75 20 5\n", 3)),
              mismatch);
    // The last line does hold the sums of the two before it (50, 15, 4), but the file has three
    // units where four were expected. The hint belongs to files with too many units, so the plain
    // message remains.
    EXPECT_EQ(messageOf(parseTwoStageAttributeData("20 5 1\n30 10 3\n50 15 4\n", 4)), mismatch);
}
