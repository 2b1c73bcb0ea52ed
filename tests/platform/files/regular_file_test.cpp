// Files opened for reading without ever waiting: only regular files are read, judged on the
// opened descriptor; and text decoded a chunk at a time as the file is read.
#include "platform/files/regular_file.h"
#include "platform/files/text_file.h"
#include "platform/files/text_stream.h"

#include "support/core/named_pipe.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tolvane::platform::files {
namespace {

using test_support::NamedPipe;
using test_support::TemporaryFolder;

std::string writeFile(const TemporaryFolder& folder, const std::string& bytes) {
    const std::string path = (folder.path() / "file.txt").string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(RegularFile, OpensOnlyRegularFilesAndNeverWaitsOnAPipe) {
    TemporaryFolder folder;
    const NamedPipe pipe;
    const std::string file = writeFile(folder, "12345");
    struct Case {
        const char* what;
        std::string path;
        OpenProblem problem;
    };
    const Case cases[] = {
        {"a regular file", file, OpenProblem::None},
        {"a named pipe with no writer", pipe.path(), OpenProblem::NotRegularFile},
        {"a character device", "/dev/null", OpenProblem::NotRegularFile},
        {"a folder", folder.path().string(), OpenProblem::Folder},
        {"nothing at the path", (folder.path() / "missing").string(), OpenProblem::CannotOpen},
        {"no name", "", OpenProblem::CannotOpen},
    };
    for (const Case& c : cases) {
        const RegularFile opened = RegularFile::open(c.path);
        EXPECT_EQ(opened.problem(), c.problem) << c.what;
        EXPECT_EQ(opened.isOpen(), c.problem == OpenProblem::None) << c.what;
    }
    EXPECT_EQ(RegularFile::open(file).size(), 5);
}

TEST(ReadWholeText, APipeIsRefusedWithTheReason) {
    const NamedPipe pipe;
    const auto read =
        readWholeText(pipe.path(), "The program cannot open your input file.", "cannot read");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "The program cannot open your input file.  It is a pipe, a socket or "
                            "a device, not a file the program can read.");
}

// Every kind of character that the decoder must see whole placed across the boundary between
// two reads (64 KiB): a CRLF, a two-byte and a four-byte UTF-8 sequence, a Windows-1252 byte.
// The expected text is built from the same table as the whole-text cases (RFC 3629, CP1252.TXT).
TEST(TextStream, DecodesCharactersCutByTheEndOfARead) {
    constexpr std::size_t kChunk = 65536;
    struct Case {
        const char* what;
        std::string cut;     // bytes placed so that the read ends after the first of them
        std::string decoded; // what they decode to
    };
    const Case cases[] = {
        {"CRLF", "\r\n", "\n"},
        {"lone CR before a digit", "\r7", "\n7"},
        {"e acute in UTF-8", "\xC3\xA9", "\xC3\xA9"},
        {"emoji in UTF-8", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"euro sign in Windows-1252, then a letter", "\x80x",
         "\xE2\x82\xAC"
         "x"},
        {"a UTF-8 lead byte cut short by a letter", "\xE2x", "\xC3\xA2x"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        const std::string head(kChunk - 1, 'a');
        const std::string path = writeFile(folder, head + c.cut + "\nend");
        TextStream stream(RegularFile::open(path));
        EXPECT_EQ(stream.takeAll(), head + c.decoded + "\nend") << c.what;
        EXPECT_FALSE(stream.failed()) << c.what;
    }
}

TEST(TextStream, DropsAByteOrderMarkOnlyAtTheStart) {
    TemporaryFolder folder;
    const std::string path = writeFile(folder, "\xEF\xBB\xBF"
                                               "1\n\xEF\xBB\xBF");
    TextStream stream(RegularFile::open(path));
    EXPECT_EQ(stream.takeAll(), "1\n\xEF\xBB\xBF");
}

TEST(TextLineReader, GivesEachLineAndRefusesOneLongerThanItsBound) {
    TemporaryFolder folder;
    const std::string path = writeFile(folder, "1 2\r\n\n" + std::string(100, '9') + "\nlast");
    TextStream stream(RegularFile::open(path));
    TextLineReader lines(stream, 50);
    ASSERT_EQ(lines.next(), TextLineReader::Outcome::Line);
    EXPECT_EQ(lines.line(), "1 2");
    ASSERT_EQ(lines.next(), TextLineReader::Outcome::Line);
    EXPECT_EQ(lines.line(), "");
    EXPECT_EQ(lines.next(), TextLineReader::Outcome::TooLong);
    EXPECT_EQ(lines.number(), 3u);
}

TEST(TextLineReader, TheLastLineNeedsNoLineEnd) {
    TextStream stream(std::string_view("a\nb"));
    TextLineReader lines(stream);
    ASSERT_EQ(lines.next(), TextLineReader::Outcome::Line);
    ASSERT_EQ(lines.next(), TextLineReader::Outcome::Line);
    EXPECT_EQ(lines.line(), "b");
    EXPECT_EQ(lines.number(), 2u);
    EXPECT_EQ(lines.next(), TextLineReader::Outcome::End);
}

// A look at the text after a line reads on past the end of a read (64 KiB) without giving a
// line: the line given stays whole, and next() gives the lines after it in turn.
TEST(TextLineReader, TheTextAfterALineIsLookedAtWithoutGivingIt) {
    constexpr std::size_t kChunk = 65536;
    TemporaryFolder folder;
    const std::string first(kChunk - 10, '1');
    const std::string second(100, '2');
    const std::string path = writeFile(folder, first + "\n" + second + "\nlast");
    TextStream stream(RegularFile::open(path));
    TextLineReader lines(stream);
    ASSERT_EQ(lines.next(), TextLineReader::Outcome::Line);
    EXPECT_EQ(lines.textAfterLine(50), second.substr(0, 50));
    EXPECT_EQ(lines.textAfterLine(1000), second + "\nlast");
    EXPECT_EQ(lines.line(), first);
    EXPECT_EQ(lines.number(), 1u);
    ASSERT_EQ(lines.next(), TextLineReader::Outcome::Line);
    EXPECT_EQ(lines.line(), second);
    ASSERT_EQ(lines.next(), TextLineReader::Outcome::Line);
    EXPECT_EQ(lines.line(), "last");
    EXPECT_EQ(lines.textAfterLine(10), "");
    EXPECT_EQ(lines.next(), TextLineReader::Outcome::End);
}

} // namespace
} // namespace tolvane::platform::files
