#include "datasources/number_stream.h"

#include <gtest/gtest.h>

#include <vector>

using tolvane::datasources::NumberStreamReader;
using Outcome = NumberStreamReader::Outcome;

namespace {

// The numbers read up to the end, or an empty list with bad = true at the first bad field.
std::vector<double> readAll(std::string_view text, bool& bad) {
    NumberStreamReader reader(text);
    std::vector<double> numbers;
    bad = false;
    for (Outcome outcome; (outcome = reader.next()) != Outcome::End;) {
        if (outcome == Outcome::Bad) {
            bad = true;
            return numbers;
        }
        numbers.push_back(reader.value());
    }
    return numbers;
}

} // namespace

TEST(NumberStreamReader, BlanksTabsCommasAndLineEndsSeparate) {
    bool bad = false;
    EXPECT_EQ(readAll("1000 100\t5\r\n2000,150, 0\n\n 7,\n8", bad),
              (std::vector<double>{1000, 100, 5, 2000, 150, 0, 7, 8}));
    EXPECT_FALSE(bad);
    EXPECT_EQ(readAll("\xEF\xBB\xBF-12.5 +3 1E3 .5", bad),
              (std::vector<double>{-12.5, 3, 1000, 0.5}));
    EXPECT_FALSE(bad);
    // A thousands separator splits a number in two.
    EXPECT_EQ(readAll("1,000", bad), (std::vector<double>{1, 0}));
}

TEST(NumberStreamReader, WordsAndEmptyFieldsAreBad) {
    bool bad = false;
    EXPECT_EQ(readAll("1 2 Universe", bad), (std::vector<double>{1, 2}));
    EXPECT_TRUE(bad);
    readAll("1,,2", bad);
    EXPECT_TRUE(bad);
    readAll("12a5", bad);
    EXPECT_TRUE(bad);
    readAll("inf", bad);
    EXPECT_TRUE(bad);
    EXPECT_TRUE(readAll("  \n\n", bad).empty());
    EXPECT_FALSE(bad);
}

// A stream whose reader watches its currency refuses an amount with another currency sign than
// the first one the stream named; unwatched (the default), it reads every number, since only a
// reader of records knows which of them are amounts.
TEST(NumberStreamReader, ALineRefusedAtAFieldIsPassedToTheNextLine) {
    // The numbers before the refused field were read; the next read begins the line after it,
    // as the first field of its line.  At the file's end nothing is left to pass to.
    NumberStreamReader reader("12\n4.5 #N/A 7\n\n7.25\n8 --");
    ASSERT_EQ(reader.next(), Outcome::Number);
    ASSERT_EQ(reader.next(), Outcome::Number);
    ASSERT_EQ(reader.next(), Outcome::Bad);
    EXPECT_EQ(reader.line(), 2u);
    ASSERT_TRUE(reader.passRefusedLine());
    ASSERT_EQ(reader.next(), Outcome::Number);
    EXPECT_EQ(reader.value(), 7.25);
    EXPECT_EQ(reader.line(), 4u);
    ASSERT_EQ(reader.next(), Outcome::Number);
    ASSERT_EQ(reader.next(), Outcome::Bad);
    EXPECT_FALSE(reader.passRefusedLine());
    EXPECT_EQ(reader.next(), Outcome::End);
}

TEST(NumberStreamReader, AnAmountWithAnotherCurrencySignThanTheFirstIsBadWhereWatched) {
    const auto readAllWatched = [](std::string_view text, bool watch, bool& bad) {
        NumberStreamReader reader(text);
        reader.watchCurrency(watch);
        std::vector<double> numbers;
        bad = false;
        for (Outcome outcome; (outcome = reader.next()) != Outcome::End;) {
            if (outcome == Outcome::Bad) {
                bad = true;
                break;
            }
            numbers.push_back(reader.value());
        }
        return numbers;
    };
    bool bad = false;
    // The stream's one currency, on some amounts only, reads; another is Bad.
    EXPECT_EQ(readAllWatched("1200.00 1150.00\n$310.25 310.25\n", true, bad),
              (std::vector<double>{1200, 1150, 310.25, 310.25}));
    EXPECT_FALSE(bad);
    EXPECT_EQ(readAllWatched("$1200.00 $1150.00\n\xE2\x82\xAC"
                             "310.25 310.25\n",
                             true, bad),
              (std::vector<double>{1200, 1150}));
    EXPECT_TRUE(bad);
    EXPECT_EQ(readAllWatched("$1200.00 $1150.00\n$310.25 $310.00\n", true, bad),
              (std::vector<double>{1200, 1150, 310.25, 310}));
    EXPECT_FALSE(bad);
    EXPECT_EQ(readAllWatched("1 1200.00\n2 $310.25\n", false, bad),
              (std::vector<double>{1, 1200, 2, 310.25}));
    EXPECT_FALSE(bad);
    EXPECT_EQ(readAll("1 1200.00\n2 $310.25\n", bad), (std::vector<double>{1, 1200, 2, 310.25}));
    EXPECT_FALSE(bad);
}
