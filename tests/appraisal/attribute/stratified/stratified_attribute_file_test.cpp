/*
 * Checks the text form of the strata: formatting, saving, reading back, and the message for each
 * kind of bad input. A read yields a variant that holds either the strata or a
 * StratifiedFileError, and the helpers strataOf and messageOf reduce it to one side so that a test
 * can compare plain values. Parsing takes the text and the number of strata entered on the form;
 * the file functions do the same through a path. Numbers are taken three at a time whatever the
 * line breaks, while messages still give the line.
 */
#include "appraisal/attribute/stratified/stratified_attribute_file.h"

#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace tolvane::appraisal::attribute;

namespace {

// TOLVANE_FIXTURES_DIR must be defined by the build as a string literal; without it this file does
// not compile.
const fs::path kFixtures = fs::path(TOLVANE_FIXTURES_DIR) / "attribute";

// A refused read is recorded as a failure with its message and gives an empty list, so the
// caller's comparison goes on instead of std::get throwing. ADD_FAILURE is used because the fatal
// gtest macros need a function that returns void.
std::vector<AttributeStratum> strataOf(const StratifiedFileRead& read) {
    if (const auto* error = std::get_if<StratifiedFileError>(&read)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<std::vector<AttributeStratum>>(read);
}

// An empty result means that the read succeeded, so comparing with "" is how the tests below
// assert acceptance.
std::string messageOf(const StratifiedFileRead& read) {
    const auto* error = std::get_if<StratifiedFileError>(&read);
    return error != nullptr ? error->message : "";
}

// The second and third strata hold the extremes, no items and all 50 items. The fixture with
// Windows line ends must hold these same values.
const std::vector<AttributeStratum> kThreeStrata = {{1000, 100, 5}, {2000, 150, 0}, {500, 50, 50}};

} // namespace

// Each number is written with a blank on both sides and the first two are padded to 14 columns.
// 1000 takes 6 columns and 8 of padding, so with the blank before 100 ten blanks stand between
// them. The last zone is not padded: 14 + 14 + 3 = 31.
TEST(StratifiedAttributeFile, WritesThreeZonesOf14Columns) {
    const std::string text = formatStratifiedAttributeData(kThreeStrata);
    // A blank, 1000, ten blanks, 100, eleven blanks, 5 and a blank: 31 characters.
    EXPECT_EQ(text.substr(0, text.find('\n')),
              " 1000" + std::string(10, ' ') + "100" + std::string(11, ' ') + "5 ");
    // Three line ends for three strata: the last line is closed as well.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

TEST(StratifiedAttributeFile, WhatIsSavedReadsBackUnchanged) {
    const tolvane::test_support::TemporaryFolder folder;
    const fs::path path = folder.path() / "strata.dat";
    // Fatal on failure, since reading back a file that was not written would only add a misleading
    // second message.
    ASSERT_TRUE(writeStratifiedAttributeFile(path, kThreeStrata).ok());
    EXPECT_EQ(strataOf(readStratifiedAttributeFile(path, 3)), kThreeStrata);
}

TEST(StratifiedAttributeFile, ReadsAUsersFileWithWindowsLineEnds) {
    EXPECT_EQ(strataOf(readStratifiedAttributeFile(kFixtures / "three-strata-crlf.txt", 3)),
              kThreeStrata);
}

TEST(StratifiedAttributeFile, LineBreaksMatterOnlyAsSeparators) {
    // The parentheses around the vector keep the preprocessor from taking the commas between its
    // braces as separators of macro arguments.
    EXPECT_EQ(strataOf(readStratifiedAttributeFile(kFixtures / "two-strata-on-one-line.txt", 2)),
              (std::vector<AttributeStratum>{{1000, 100, 5}, {2000, 150, 0}}));
}

TEST(StratifiedAttributeFile, UniverseFractionsAreRefusedWithTheirLineNotRounded) {
    // A count is whole: 1250.5 is no universe size, whichever way it might be rounded.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1000 100 5\n1250.5 10 1\n",
         "The universe size in stratum 2 is not a valid value.  Line 2 holds \"1250.5\", which is "
         "not a whole number."},
        {"10.5 5 1 11.5 5 1", "The universe size in stratum 1 is not a valid value.  Line 1 holds "
                              "\"10.5\", which is not a whole number."},
        {"1000 100 5\n2000 12.5 1\n", "The sample size in stratum 2 is not a valid value.  Line 2 "
                                      "holds \"12.5\", which is not a "
                                      "whole number."},
        {"1000 100 5\n2000 20 0.5\n",
         "The number of sample items with the characteristic of interest in stratum 2 is not a "
         "valid value.  Line 2 holds \"0.5\", which is not a whole number."},
    };
    // The stratum and the line are counted separately, and the first bad number decides: of 10.5
    // and 11.5 on one line, only 10.5 in stratum 1 is reported.
    for (const auto& c : cases) {
        EXPECT_EQ(messageOf(parseStratifiedAttributeData(c.text, 2)), c.message) << c.text;
    }
    // The value decides, not the decimal point: 1250.0 is whole and reads as 1250.
    EXPECT_EQ(strataOf(parseStratifiedAttributeData("1000 100 5\n1250.0 10 1\n", 2)),
              (std::vector<AttributeStratum>{{1000, 100, 5}, {1250, 10, 1}}));
}

TEST(StratifiedAttributeFile, MessagesOfBadValues) {
    EXPECT_EQ(messageOf(readStratifiedAttributeFile(kFixtures / "fractional-sample-size.txt", 2)),
              "The sample size in stratum 1 is not a valid value.  Line 1 holds \"12.5\", which is "
              "not a whole number.");
    EXPECT_EQ(messageOf(parseStratifiedAttributeData("100 10 1 -5 10 1", 2)),
              "The universe size in stratum 2 is not a valid value.  Line 1 holds \"-5\", a "
              "negative count; a count is 0 or more.");
    EXPECT_EQ(messageOf(parseStratifiedAttributeData("100 10 1.5 5 10 1", 2)),
              "The number of sample items with the characteristic of interest in stratum 1 is "
              "not a valid value.  Line 1 holds \"1.5\", which is not a whole number.");
    const std::string cannotRead =
        "The program cannot read your data file.  Check the format of this file.";
    // A heading line of words only is passed over.
    EXPECT_EQ(messageOf(readStratifiedAttributeFile(kFixtures / "heading-line.txt", 2)), "");
    // Five numbers make one full stratum of three and two of the next, which is where the message
    // gets its 2.
    EXPECT_EQ(messageOf(parseStratifiedAttributeData("100 10 1 200 10", 2)),
              cannotRead + "  The file ends inside stratum 2, which begins on line 1 and holds "
                           "2 of its numbers, where a stratum holds three: the universe size, the "
                           "sample size and the items with the characteristic of interest.");
    // One more than the largest signed 32-bit value, 2^31 - 1. The largest value itself is
    // accepted below.
    EXPECT_EQ(messageOf(parseStratifiedAttributeData("2147483648 10 1 200 10 1", 2)),
              cannotRead + "  Line 1 holds a count larger than 2,147,483,647, the largest the "
                           "program holds.");
    EXPECT_EQ(messageOf(parseStratifiedAttributeData("2147483647 10 1 200 10 1", 2)), "");
}

TEST(StratifiedAttributeFile, TheNumberOfStrataMustAgree) {
    const std::string mismatch =
        "The number of strata in your file does not agree with value specified on the input form.";
    const std::string four = "1 1 1 2 2 2 3 3 3 4 4 4";
    // One stratum too many is reported as a plain mismatch. With two too many, as in the next
    // case, the message names stratum 5 and its line instead.
    EXPECT_EQ(messageOf(parseStratifiedAttributeData(four, 3)), mismatch);
    EXPECT_EQ(messageOf(parseStratifiedAttributeData(four + " 5 5 5", 3)),
              "The program cannot read your data file.  Check the format of this file.  Line 1 "
              "holds stratum 5, more strata than the input form's 3.");
    // Text without any number counts as zero strata, so it is a mismatch with the form and not an
    // unreadable file.
    EXPECT_EQ(messageOf(parseStratifiedAttributeData("", 2)), mismatch);
    EXPECT_EQ(std::get<StratifiedFileError>(parseStratifiedAttributeData("", 2)).problem,
              StratifiedFileProblem::StrataCountMismatch);
}

// A line whose counts are the sums of the strata before it, with or without words, is named
// when the file holds more strata than the form: a totals line is the likely cause.  Where the
// number of strata agrees, or the file runs its strata over lines, nothing is named.
TEST(StratifiedAttributeFile, MoreStrataNameTheLineHoldingTheirSums) {
    const std::string mismatch =
        "The number of strata in your file does not agree with value specified on the input form.";
    // Builds the long form of the message, in which only the line number varies.
    const auto named = [&](int line) {
        return mismatch + "  Line " + std::to_string(line) +
               " holds the sums of the strata before it: a totals line perhaps, which is not one "
               "of the strata; leave totals and subtotals out of the data file.";
    };
    const struct {
        const char* text;
        int strata;
        std::string message;
    } cases[] = {
        {"1000 50 2\n2000 60 3\n3000 110 5\n", 2, named(3)},
        {"Universe Sample Errors\n1000 50 2\n2000 60 3\n\n  3000  110  5\n", 2, named(5)},
        {"10 1 0\n20 2 1\n35 3 1\n65 6 2\n", 3, named(4)},
        {"10 1 0\n20 2 1\n30 3 1\n5 1 0\n7 1 1\n12 2 1\n", 5, named(3)},
        {"1000 50 2\n2000 60 3\n3000 110 6\n", 2, mismatch},
        {"1000 50 2\n2000 60 3\n3000 110 5\n", 4, mismatch},
        {"1000 50 2\n2000 60 3\n3000 110 5\n", 3, ""},
        {"1000 50 2 2000 60 3 3000 110 5", 2, mismatch},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageOf(parseStratifiedAttributeData(c.text, c.strata)), c.message) << c.text;
    }
}

TEST(StratifiedAttributeFile, AMissingFileIsNotFound) {
    EXPECT_EQ(messageOf(readStratifiedAttributeFile(kFixtures / "no_such_file.txt", 2)),
              "Data file not found.  Re-enter.");
    // An empty path gets the same message as a name that does not exist.
    EXPECT_EQ(messageOf(readStratifiedAttributeFile("", 2)), "Data file not found.  Re-enter.");
}

TEST(StratifiedAttributeFile, AFailedSaveLeavesTheOldFile) {
    const tolvane::test_support::TemporaryFolder folder;
    // The parent folder does not exist, so the save must fail. The check on entries below shows
    // that it neither creates that folder nor leaves a partial file behind.
    EXPECT_FALSE(
        writeStratifiedAttributeFile(folder.path() / "missing" / "data.dat", kThreeStrata).ok());
    EXPECT_FALSE(writeStratifiedAttributeFile("", kThreeStrata).ok());
    EXPECT_TRUE(folder.entries().empty());
}
