#include "datasources/free_form_text_reader.h"

#include "support/core/named_pipe.h"
#include "support/core/sample_records.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using tolvane::datasources::FreeFormTextReader;
using tolvane::datasources::SampleRecord;

const std::string kDir = std::string(TOLVANE_FIXTURES_DIR) + "/datasources/free_form/";

// Reads every record, or returns the message that stopped the reading.
using tolvane::test_support::ReadAll;

ReadAll readAll(const std::string& name, bool twoColumns) {
    ReadAll out;
    auto reader = FreeFormTextReader::open(kDir + name, twoColumns);
    if (!reader) {
        out.error = reader.error();
        return out;
    }
    return tolvane::test_support::readAllRecords(**reader);
}

TEST(FreeFormTextReader, OneColumnLinesGiveEveryNumberAfterTheLineNumber) {
    const ReadAll all = readAll("one-value-a-line.txt", false);
    ASSERT_EQ(all.error, "");
    const std::vector<std::vector<double>> expected{{100}, {-45.5}, {12}, {13}, {14}, {}, {3e33}};
    EXPECT_EQ(all.records, expected);

    // Where every line holds several values, each is an item.
    FreeFormTextReader several("1 100 7\n2 -45.5 8\n3 12 13\n", false);
    EXPECT_EQ(tolvane::test_support::readAllRecords(several).records,
              (std::vector<std::vector<double>>{{100, 7}, {-45.5, 8}, {12, 13}}));
}

// A line holding more numbers than the file's other lines is refused with its line: which of
// them is the amount cannot be told.
TEST(FreeFormTextReader, ALineWithMoreNumbersThanTheOthersIsRefused) {
    const ReadAll all = readAll("one-column-lenient.txt", false);
    EXPECT_EQ(all.records, (std::vector<std::vector<double>>{{100}, {-45.5}}));
    EXPECT_EQ(all.error,
              "The program had trouble reading your input file.  Line 3, \"3 12 13 14\", holds 4 "
              "numbers where the data lines hold 2 (an item number and an amount); which of them "
              "is the amount cannot be told: write amounts without blanks inside them, and leave "
              "dates, quantities and page numbers out of the data lines.");
}

TEST(FreeFormTextReader, WindowsLineEndsAndExponents) {
    const ReadAll all = readAll("crlf-and-exponent.txt", false);
    ASSERT_EQ(all.error, "");
    const std::vector<std::vector<double>> expected{{100}, {1500}};
    EXPECT_EQ(all.records, expected);
}

TEST(FreeFormTextReader, TwoColumnBlankLineIsAMissingValue) {
    const ReadAll all = readAll("two-column-trailing-blank-line.txt", true);
    EXPECT_EQ(all.error, "There is a value missing in line 3 of your data file.  Line 3 holds "
                         "nothing, where a line holds an item number and two values (the "
                         "examined and the audited value).");
    EXPECT_EQ(all.records.size(), 2u);
}

TEST(FreeFormTextReader, LettersInsideANumberNameTheLine) {
    const ReadAll all = readAll("letters-inside-number.txt", false);
    EXPECT_EQ(all.error,
              "The program had trouble reading your input file.  Line 2 holds "
              "\"12A5\", digits joined to letters or signs, which the program would read as a "
              "number only by dropping part of what is written; put a blank between "
              "the number and the text, or leave the text out.");
}

TEST(FreeFormTextReader, MissingFileCannotBeOpened) {
    EXPECT_EQ(readAll("no_such_file.txt", false).error, "The program cannot open your input file.");
    auto reader = FreeFormTextReader::open("", false);
    EXPECT_FALSE(reader.ok());
}

TEST(FreeFormTextReader, TokenThatIsNoNumber) {
    FreeFormTextReader reader("1 5\n2 1.2.3\n", false);
    SampleRecord record;
    ASSERT_TRUE(reader.next(record).ok());
    auto second = reader.next(record);
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error(), "The program had trouble reading your input file.  Line 2 holds "
                              "\"1.2.3\", which is not a number.");
}

// A lone CR ends a line (older Macintosh files), so the digits on either side of it are never
// joined into one number, and the lines after it are numbered as the user counts them.
TEST(FreeFormTextReader, ALoneCarriageReturnEndsALine) {
    FreeFormTextReader reader("1 5\r2 6\n3 1x2\n", false);
    const ReadAll all = tolvane::test_support::readAllRecords(reader);
    EXPECT_EQ(all.records, (std::vector<std::vector<double>>{{5}, {6}}));
    EXPECT_EQ(all.error,
              "The program had trouble reading your input file.  Line 3 holds "
              "\"1x2\", digits joined to letters or signs, which the program would read as a "
              "number only by dropping part of what is written; put a blank between "
              "the number and the text, or leave the text out.");
}

// A named pipe with no writer would hold the open for ever; it is refused at once instead.
TEST(FreeFormTextReader, APipeIsRefusedWithoutWaiting) {
    const tolvane::test_support::NamedPipe pipe;
    auto reader = FreeFormTextReader::open(pipe.path(), false);
    ASSERT_FALSE(reader.ok());
    EXPECT_EQ(reader.error(), "The program cannot open your input file.  It is a pipe, a socket "
                              "or a device, not a file the program can read.");
}

// A NUL byte is in no text a user types: the line holding it is named, as for any other
// character that cannot stand in a number, instead of the line reading as if it were not there.
TEST(FreeFormTextReader, ANulCharacterNamesItsLine) {
    auto reader = FreeFormTextReader::open(
        std::string(TOLVANE_FIXTURES_DIR) + "/hostile/text-nul-in-third-line.txt", false);
    ASSERT_TRUE(reader.ok());
    const ReadAll all = tolvane::test_support::readAllRecords(**reader);
    EXPECT_EQ(all.records, (std::vector<std::vector<double>>{{10}, {20}}));
    EXPECT_EQ(all.error, "The program had trouble reading your input file.  Line 3 holds a NUL "
                         "character, which is not part of a number.");
}

// Lines are read a chunk at a time; one longer than a megabyte is refused rather than kept.
TEST(FreeFormTextReader, ALineLongerThanAMegabyteIsRefused) {
    tolvane::test_support::TemporaryFolder folder;
    const std::string path = (folder.path() / "long.txt").string();
    std::ofstream(path) << "1 5\n2 " << std::string(2 << 20, '$') << " 6\n";
    auto reader = FreeFormTextReader::open(path, false);
    ASSERT_TRUE(reader.ok());
    const ReadAll all = tolvane::test_support::readAllRecords(**reader);
    EXPECT_EQ(all.records, (std::vector<std::vector<double>>{{5}}));
    EXPECT_EQ(all.error, "The program had trouble reading your input file.  Line 2 is longer "
                         "than 1,048,576 characters.");
}

// Spreadsheet programs save "Unicode text" as UTF-16, every other byte of it a NUL: the file is
// named for what it is, with the way to save it that the program reads, not as a line holding a
// NUL character.
TEST(FreeFormTextReader, AUtf16FileSaysHowToSaveIt) {
    tolvane::test_support::TemporaryFolder folder;
    const std::string expected =
        "The program had trouble reading your input file.  It is saved as UTF-16 text (\"Unicode "
        "text\"), which the program does not read.  Save it again as \"Text (tab delimited)\" "
        "or as UTF-8 text.";
    const std::pair<const char*, std::string> files[] = {
        {"little-endian.txt", std::string("\xFF\xFE"
                                          "1\0 \0"
                                          "5\0\n\0",
                                          10)},
        {"big-endian.txt", std::string("\xFE\xFF\0"
                                       "1\0 \0"
                                       "5\0\n",
                                       10)},
        // Saved without the mark.
        {"little-endian-unmarked.txt", std::string("1\0 \0"
                                                   "5\0\r\0\n\0",
                                                   10)},
        {"big-endian-unmarked.txt", std::string("\0"
                                                "1\0\t\0"
                                                "5\0\n",
                                                8)},
    };
    for (const auto& [name, bytes] : files) {
        const std::string path = (folder.path() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        auto reader = FreeFormTextReader::open(path, false);
        ASSERT_FALSE(reader.ok()) << name;
        EXPECT_EQ(reader.error(), expected) << name;
    }
}

TEST(FreeFormTextReader, AFileWithoutReadPermissionSaysSo) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads every file, whatever its permissions";
    }
    tolvane::test_support::TemporaryFolder folder;
    const std::string path = (folder.path() / "locked.txt").string();
    std::ofstream(path) << "1 5\n";
    std::filesystem::permissions(path, std::filesystem::perms::none);
    auto reader = FreeFormTextReader::open(path, false);
    ASSERT_FALSE(reader.ok());
    EXPECT_EQ(reader.error(), "The program cannot open your input file.  You do not have "
                              "permission to read this file.");
}

} // namespace
