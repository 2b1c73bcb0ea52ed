/*
 * Covers the text file of stratum pairs in both directions: parsing, line formatting, and saving
 * and reading on disk. Reading treats the text as a stream of numbers taken two at a time,
 * whatever the line breaks, and refuses the whole file at a fault instead of returning the pairs
 * before it. Writing puts one pair on a line in fixed zones that the reader accepts again.
 */
#include "appraisal/variable/stratified_multistage/multistage_value_file.h"

#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tolvane::appraisal::variable;
using tolvane::test_support::readLines;
using tolvane::test_support::TemporaryFolder;
using tolvane::test_support::writeWholeFile;

using Pairs = std::vector<StratumPair>;

TEST(MultistageValueFile, ReadsPairsHoweverTheyStand) {
    // Blanks, commas and line ends of either kind all separate values, and empty lines between
    // numbers are skipped. Text made of line ends alone is a successful read of zero pairs, not an
    // error.
    const struct {
        const char* text;
        Pairs pairs;
    } cases[] = {
        {" 1000          30 \r\n 2000          40 \r\n", {{1000, 30}, {2000, 40}}},
        {"100,5\n200 7\n", {{100, 5}, {200, 7}}},
        {"100\n5\n\n200\n7", {{100, 5}, {200, 7}}},
        {"-12.5 .75\n", {{-12.5, 0.75}}},
        // One pair over two lines among lines of one pair: the format reads a stream of values.
        {"10.5 1.2\n20.5 2.2\n30.5\n3.2\n40.5 4.2\n",
         {{10.5, 1.2}, {20.5, 2.2}, {30.5, 3.2}, {40.5, 4.2}}},
        {"", {}},
        {"\n\n", {}},
    };
    for (const auto& c : cases) {
        auto read = parseMultistageValues(c.text);
        ASSERT_TRUE(read.ok()) << c.text << read.error();
        EXPECT_EQ(read.value(), c.pairs) << c.text;
    }
}

TEST(MultistageValueFile, RefusesWholeFilesThatAreShortDamagedOrLong) {
    // One stratum over the limit of 500; the text is otherwise well formed, so only the count can
    // cause the refusal.
    std::string tooMany;
    for (int h = 1; h <= 501; ++h) {
        tooMany += std::to_string(h) + " 1\n";
    }
    // In the first case 200 is a third value with no partner, so it is reported as the estimate of
    // stratum 2, with the line it stands on.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"100 5 200", "The program had trouble reading your input file.  The standard error of "
                      "stratum 2 is missing: the file ends after its estimate on line 1."},
        {"100 5\n200 x7\n",
         "The program had trouble reading your input file.  Line 2 holds \"x7\", digits joined "
         "to letters or signs, which the program would read as a number only by dropping part of "
         "what is written; put a blank between the number and the text, or leave the text out."},
        {"100,,5\n", "The program had trouble reading your input file.  Line 1 holds \",,\", an "
                     "empty field where a number should stand; write the number, or 0 where zero "
                     "is meant."},
        {tooMany, "The program had trouble reading your input file.  It holds more than 500 "
                  "strata."},
    };
    for (const auto& c : cases) {
        auto read = parseMultistageValues(c.text);
        ASSERT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.error(), c.message);
    }
    // Exactly 500 strata must still be read, which fixes the limit as inclusive.
    std::string fiveHundred;
    for (int h = 1; h <= 500; ++h) {
        fiveHundred += std::to_string(h) + " 1\n";
    }
    EXPECT_EQ(parseMultistageValues(fiveHundred).value().size(), 500u);
}

// The second number starts in the first 14-column zone after the first field (columns 15, 29…).
TEST(MultistageValueFile, LinesInPrintZones) {
    // A number is written with a sign position before it and a blank after it. " 1000 " takes 6
    // columns, 8 blanks fill the zone, and the second field opens at column 15 with its own sign
    // blank, so the 3 of 30 stands in column 16.
    EXPECT_EQ(formatMultistageValueLine({1000, 30}), " 1000" + std::string(10, ' ') + "30 ");
    EXPECT_EQ(formatMultistageValueLine({-0.5, 0.75}), "-.5" + std::string(12, ' ') + ".75 ");
    // A field of 14 characters ends in column 14: the next zone is column 15.
    EXPECT_EQ(formatMultistageValueLine({123456789012, 1}), " 123456789012  1 ");
    // One of 15 characters pushes the second number to column 29.
    EXPECT_EQ(formatMultistageValueLine({1234567890123, 1}),
              " 1234567890123 " + std::string(13, ' ') + " 1 ");
}

TEST(MultistageValueFile, SavedPairsReadBackTheSame) {
    TemporaryFolder folder;
    const std::string path = folder.file("pairs.txt");
    // The pairs mix a zero stratum, a negative estimate and magnitudes from 2e-5 to 1.5e16. They
    // are compared for exact equality, so the written text may not lose a digit.
    const Pairs pairs = {{1234.56, 35.5}, {0, 0}, {-125, 0.75}, {1.5e16, 2e-5}};
    ASSERT_TRUE(writeMultistageValueFile(path, pairs).ok());
    EXPECT_EQ(readLines(path).size(), 4u);
    auto read = readMultistageValueFile(path);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), pairs);
}

TEST(MultistageValueFile, MissingFileCannotBeOpened) {
    TemporaryFolder folder;
    EXPECT_EQ(readMultistageValueFile(folder.file("none.txt")).error(),
              "The program cannot open your input file.");
    EXPECT_EQ(readMultistageValueFile("").error(), "The program cannot open your input file.");
    // A folder can be named but not read as a file, so here the system's own wording is appended
    // to the message.
    EXPECT_EQ(readMultistageValueFile(folder.path().string()).error(),
              "The program cannot open your input file.  The system's reason: Is a directory.");
    // Three values leave the second pair without its standard error; the parser's refusal must
    // also come through when the text is read from disk.
    writeWholeFile(folder.file("bad.txt"), "1 2 3");
    EXPECT_FALSE(readMultistageValueFile(folder.file("bad.txt")).ok());
}

} // namespace
