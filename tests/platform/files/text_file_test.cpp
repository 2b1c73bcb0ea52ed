// Whole text files as every reader takes them: UTF-8 kept, other bytes taken as Windows-1252,
// the byte-order mark dropped, "\r\n" and a lone "\r" made "\n".
#include "platform/files/text_file.h"
#include "platform/progress/long_work.h"

#include "support/core/counting_long_work.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

namespace tolvane::platform::files {
namespace {

using test_support::TemporaryFolder;

struct DecodeCase {
    const char* what;
    std::string bytes;
    std::string text; // UTF-8
};

// Expected code points from the Windows-1252 table published by the Unicode Consortium
// (MAPPINGS/VENDORS/MICSFT/WINDOWS/CP1252.TXT) and the UTF-8 encoding of RFC 3629.
TEST(DecodeText, KeepsUtf8AndTakesEveryOtherByteAsWindows1252) {
    const DecodeCase cases[] = {
        {"plain ASCII", "12, 3.5\n", "12, 3.5\n"},
        {"CRLF line ends", "1\r\n2\r\n", "1\n2\n"},
        {"a lone CR ends a line (older Macintosh files)", "1 5\r2 6\r", "1 5\n2 6\n"},
        {"CR CR LF", "1\r\r\n2", "1\n\n2"},
        {"byte-order mark dropped",
         "\xEF\xBB\xBF"
         "5",
         "5"},
        {"valid UTF-8 kept", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"Latin-1 range", "caf\xE9", "caf\xC3\xA9"},
        {"euro sign and quotes", "\x80\x93\x94", "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D"},
        {"undefined byte keeps its control", "\x81", "\xC2\x81"},
        {"overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"truncated sequence at the end", "a\xE2\x82", "a\xC3\xA2\xE2\x80\x9A"},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.what;
    }
}

// Plain ASCII is taken whole, many bytes at a time: a byte that is not (a line end "\r", a
// Windows-1252 byte, a UTF-8 sequence) is decoded at every place of the first blocks, the
// first byte of the text and the last among them.
TEST(DecodeText, ABytePlainAsciiDoesNotHoldIsDecodedWhereverItStands) {
    const DecodeCase marks[] = {
        {"CRLF", "\r\n", "\n"},
        {"lone CR", "\r", "\n"},
        {"Windows-1252 byte", "\xE9", "\xC3\xA9"},
        {"UTF-8 sequence", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"NUL and DEL are ASCII", std::string("\0\x7F", 2), std::string("\0\x7F", 2)},
    };
    constexpr std::size_t kLength = 50;
    for (const DecodeCase& mark : marks) {
        for (std::size_t place = 0; place <= kLength; ++place) {
            const std::string before(place, 'a');
            const std::string after(kLength - place, 'b');
            EXPECT_EQ(decodeText(before + mark.bytes + after), before + mark.text + after)
                << mark.what << " after " << place << " bytes";
        }
    }
}

TEST(ReadTextFile, ReadsAWindows1252FileWithCrlfLineEnds) {
    const auto read =
        readTextFile(TOLVANE_FIXTURES_DIR "/text_file/windows-1252-accents-and-crlf.txt");
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), "Caf\xC3\xA9 cr\xC3\xA8me \xE2\x82\xAC 12,50\n"
                                           "\xE2\x80\x9CStra\xC3\x9F"
                                           "e\xE2\x80\x9D \xC2\x81 3\n");
}

TEST(ReadTextFile, AMissingFileAFolderOrNoNameCannotBeOpened) {
    TemporaryFolder folder;
    for (const std::string& path :
         {(folder.path() / "missing.txt").string(), folder.path().string(), std::string()}) {
        const auto read = readTextFile(path);
        ASSERT_TRUE(std::holds_alternative<TextFileProblem>(read)) << path;
        EXPECT_EQ(std::get<TextFileProblem>(read), TextFileProblem::CannotOpen) << path;
    }
}

TEST(ReadWholeText, GivesTheTextOrTheCallersMessageForAFileThatCannotBeOpened) {
    TemporaryFolder folder;
    const auto missing =
        readWholeText((folder.path() / "missing.txt").string(), "cannot open", "cannot read");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "cannot open");

    const auto read =
        readWholeText(TOLVANE_FIXTURES_DIR "/text_file/windows-1252-accents-and-crlf.txt",
                      "cannot open", "cannot read");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_TRUE(read->starts_with("Caf\xC3\xA9 cr\xC3\xA8me")) << *read;
}

// A UTF-16 file (its byte-order mark first) and a file the user may not read are named for what
// they are, by every reader that reads a whole file or a stream.
TEST(ReadWholeText, AUtf16FileIsNamed) {
    TemporaryFolder folder;
    const std::filesystem::path utf16 = folder.path() / "unicode.txt";
    std::ofstream(utf16, std::ios::binary) << std::string("\xFF\xFE"
                                                          "7\0\n\0",
                                                          6);
    const auto refused = readWholeText(utf16.string(), "cannot open", "cannot read");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), std::string("cannot read  ") + kUtf16Text);
    const auto stream = openTextStream(utf16.string(), "cannot open");
    ASSERT_FALSE(stream.ok());
    EXPECT_EQ(stream.error(), std::string("cannot open  ") + kUtf16Text);
}

TEST(ReadWholeText, AFileWithoutPermissionIsNamed) {
    TemporaryFolder folder;
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads every file, whatever its permissions";
    }
    const std::filesystem::path locked = folder.path() / "locked.txt";
    std::ofstream(locked) << "7\n";
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const auto denied = readWholeText(locked.string(), "cannot open", "cannot read");
    ASSERT_FALSE(denied.ok());
    EXPECT_EQ(denied.error(), std::string("cannot open  ") + kNoReadPermission);
    const auto deniedStream = openTextStream(locked.string(), "cannot open");
    ASSERT_FALSE(deniedStream.ok());
    EXPECT_EQ(deniedStream.error(), std::string("cannot open  ") + kNoReadPermission);
}

// A file read whole is refused past the bound, by its size on the opened descriptor (a sparse
// file of gigabytes costs nothing to make), and a file just under it is read.
TEST(ReadWholeText, AFileLargerThanTheBoundIsRefusedBeforeItIsRead) {
    TemporaryFolder folder;
    const std::filesystem::path huge = folder.path() / "huge.txt";
    std::ofstream(huge).put('1');
    std::filesystem::resize_file(huge, std::uintmax_t{2} << 30);
    const auto refused = readWholeText(huge.string(), "cannot open", "cannot read");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(),
              "cannot read  It is larger than 8 MB, far more than any file of this kind holds.");
    const auto problem = readTextFile(huge.string());
    ASSERT_TRUE(std::holds_alternative<TextFileProblem>(problem));
    EXPECT_EQ(std::get<TextFileProblem>(problem), TextFileProblem::TooLarge);

    const std::filesystem::path under = folder.path() / "under.txt";
    std::ofstream(under) << std::string(kLargestWholeText - 1, '7');
    const auto read = readWholeText(under.string(), "cannot open", "cannot read");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->size(), kLargestWholeText - 1);
}

// Every read of a text file is long work offered with Cancel, told once however many chunks it
// takes, so that the window layer shows the wait window once a read has lasted a second (a file
// of gigabytes takes seconds even at the decoder's speed); the work ends with the file.
TEST(TextStream, EveryReadIsLongWorkThatOffersCancel) {
    TemporaryFolder folder;
    const std::filesystem::path big = folder.path() / "big.txt";
    std::ofstream(big) << std::string(std::size_t{20} << 20, ' ');
    const std::filesystem::path small = folder.path() / "small.txt";
    std::ofstream(small) << "1 2 3\n";

    test_support::CountingLongWork observer;
    progress::setLongWorkObserver(&observer);
    bool offered = true;
    for (const auto& path : {small, big}) {
        auto stream = openTextStream(path.string(), "cannot open");
        ASSERT_TRUE(stream.ok()) << stream.error();
        while (stream->more()) {
            offered = offered && progress::LongWork::cancelOffered();
            stream->consume(stream->window().size());
        }
        EXPECT_FALSE(progress::LongWork::cancelOffered()) << "ended with the file";
    }
    progress::setLongWorkObserver(nullptr);
    EXPECT_TRUE(offered);
    EXPECT_EQ(observer.startedCalls, 2);
    EXPECT_GE(observer.stillGoingCalls, 320); // every 64 KiB chunk of 20 MiB
    EXPECT_EQ(observer.finishedCalls, 2);
}

// A file is read in chunks of 64 KiB: a character whose bytes a chunk cuts (a UTF-8 sequence, a
// "\r\n", a byte of Windows-1252 after it) is decoded whole with the next chunk, and the text
// read chunk by chunk is the text of the whole file decoded at once.
TEST(TextStream, ACharacterCutByAChunkIsReadWhole) {
    constexpr std::size_t kChunk = std::size_t{1} << 16;
    const std::string euro = "\xE2\x82\xAC";
    for (std::size_t cutAfter = 0; cutAfter < 3; ++cutAfter) {
        std::string bytes(kChunk - 1 - cutAfter, 'x');
        bytes += euro + "\r\n" + std::string(kChunk - 4, 'y') + "\r\n" + "caf\xE9" +
                 std::string(kChunk, 'z') + "\xF0\x9F\x98\x80";
        TemporaryFolder folder;
        const std::filesystem::path path = folder.path() / "cut.txt";
        std::ofstream(path, std::ios::binary) << bytes;
        auto stream = openTextStream(path.string(), "cannot open");
        ASSERT_TRUE(stream.ok()) << stream.error();
        std::string read;
        while (stream->more()) {
            read += stream->window();
            stream->consume(stream->window().size());
        }
        EXPECT_FALSE(stream->failed());
        EXPECT_EQ(read, decodeText(bytes)) << "cut " << cutAfter << " bytes into the sign";
        EXPECT_NE(read.find(euro + "\n"), std::string::npos);
        EXPECT_NE(read.find("caf\xC3\xA9z"), std::string::npos);
    }
}

struct LinesCase {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
};

TEST(TextLines, CutsAtEveryKindOfLineEnd) {
    const LinesCase cases[] = {
        {"empty text", "", {}},
        {"last line without a line end", "a\nb", {"a", "b"}},
        {"line end at the very end", "a\nb\n", {"a", "b"}},
        {"empty lines count", "\n\na\n\n", {"", "", "a", ""}},
        {"CRLF, lone CR and LF", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"CR at the very end", "a\r", {"a"}},
        {"CR CR LF", "a\r\r\n", {"a", ""}},
    };
    for (const LinesCase& c : cases) {
        const std::vector<std::string_view> lines = textLines(c.text);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines) << c.what;
    }
}

TEST(TextLineCursor, NumbersTheLinesItGives) {
    TextLineCursor cursor("a\n\nb\n");
    EXPECT_EQ(cursor.number(), 0U);
    EXPECT_EQ(cursor.next(), "a");
    EXPECT_EQ(cursor.next(), "");
    EXPECT_EQ(cursor.next(), "b");
    EXPECT_EQ(cursor.number(), 3U);
    EXPECT_EQ(cursor.next(), std::nullopt);
    EXPECT_EQ(cursor.number(), 3U);
}

} // namespace
} // namespace tolvane::platform::files
