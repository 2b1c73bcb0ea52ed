// Every read of a text file ends: a special file is refused on opening with the system's
// reason, a file another program keeps appending to is read to the size it had when it was
// opened, and the user may cancel a read once the wait window offers it.
#include "platform/files/text_file.h"
#include "platform/isolation/watched_file.h"
#include "platform/progress/long_work.h"

#include "support/core/cancelling_user.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tolvane::platform::files {
namespace {

using test_support::TemporaryFolder;

std::string reasonSentence(int error) {
    return std::string("The system's reason: ") + std::strerror(error) + ".";
}

// What opening /dev/tty without waiting gives here: no terminal (ENXIO) on a machine without
// one, a device where a terminal is there.
std::string terminalSentence() {
    const int fd = ::open("/dev/tty", O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return reasonSentence(errno);
    }
    ::close(fd);
    return kNotARegularFile;
}

// A folder, a pipe, a device, the terminal and a loop of links each get a second sentence that
// says what the system found; a missing file keeps the reader's message alone.
TEST(TextReadEnd, ASpecialFileIsRefusedWithTheSystemsReason) {
    TemporaryFolder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("loop-b", folder.file("loop-a"));
    std::filesystem::create_symlink("loop-a", folder.file("loop-b"));
    const struct {
        std::string path;
        std::string sentence; // empty: the message alone
    } cases[] = {
        {folder.path().string(), reasonSentence(EISDIR)},
        {fifo, kNotARegularFile},
        {"/dev/null", kNotARegularFile},
        {"/dev/tty", terminalSentence()},
        {folder.file("loop-a"), reasonSentence(ELOOP)},
        {folder.file("missing.txt"), ""},
    };
    for (const auto& c : cases) {
        const std::string expected =
            c.sentence.empty() ? std::string("cannot open") : "cannot open  " + c.sentence;
        const auto whole = readWholeText(c.path, "cannot open", "cannot read");
        ASSERT_FALSE(whole.ok()) << c.path;
        EXPECT_EQ(whole.error(), expected) << c.path;
        const auto stream = openTextStream(c.path, "cannot open", "cannot read");
        ASSERT_FALSE(stream.ok()) << c.path;
        EXPECT_EQ(stream.error(), expected) << c.path;
    }
}

// A thread appends to the file from before the read until after it; the read stops at the size
// the file had when it was opened, every line of which it gives.
TEST(TextReadEnd, AFileThatKeepsGrowingIsReadToItsSizeWhenOpened) {
    TemporaryFolder folder;
    const std::string path = folder.file("growing.txt");
    constexpr int kLinesAtOpen = 100000; // "1.00\n" each: 500,000 bytes, several chunks
    {
        std::ofstream out(path);
        for (int i = 0; i < kLinesAtOpen; ++i) {
            out << "1.00\n";
        }
    }
    auto stream = openTextStream(path, "cannot open");
    ASSERT_TRUE(stream.ok()) << stream.error();

    std::atomic<bool> stop{false};
    std::atomic<long long> appended{0};
    std::thread writer([&] {
        std::ofstream out(path, std::ios::app);
        std::string block;
        for (int i = 0; i < 13000; ++i) { // some 64 KB a time
            block += "2.00\n";
        }
        // At most 64 MB, so that a read that follows the growth still ends.
        while (!stop && appended < (64LL << 20)) {
            out << block << std::flush;
            appended += static_cast<long long>(block.size());
        }
    });
    // The file has grown by a megabyte before the reading starts.
    while (appended < (1LL << 20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    TextLineReader lines(*stream);
    long long ones = 0;
    long long others = 0;
    while (lines.next() == TextLineReader::Outcome::Line) {
        (lines.line() == "1.00" ? ones : others) += 1;
    }
    stop = true;
    writer.join();
    EXPECT_FALSE(stream->failed());
    EXPECT_EQ(ones, kLinesAtOpen);
    EXPECT_EQ(others, 0);
}

// A file of comment lines alone (no figure in it) read while the user presses Cancel on the
// wait window: the read ends at once, nothing is given, and the whole-file read gives the note
// of a cancelled read.
TEST(TextReadEnd, ACancelledReadEndsWithNothingTaken) {
    TemporaryFolder folder;
    const std::string path = folder.file("comments.txt");
    {
        std::ofstream out(path);
        for (int i = 0; i < 20000; ++i) {
            out << "# a note without figures, line after line\n";
        }
    }
    test_support::CancellingUser user;
    progress::setLongWorkObserver(&user);
    auto stream = openTextStream(path, "cannot open");
    ASSERT_TRUE(stream.ok()) << stream.error();
    TextLineReader lines(*stream);
    int given = 0;
    TextLineReader::Outcome outcome = TextLineReader::Outcome::Line;
    while ((outcome = lines.next()) == TextLineReader::Outcome::Line) {
        ++given;
    }
    const auto whole = readWholeText(path, "cannot open", "cannot read");
    progress::setLongWorkObserver(nullptr);
    EXPECT_EQ(outcome, TextLineReader::Outcome::ReadFailed);
    EXPECT_EQ(given, 0);
    EXPECT_TRUE(stream->cancelled());
    EXPECT_EQ(stream->cancelledNote(), isolation::cancelledReadMessage(path));
    EXPECT_GE(user.cancels, 2);
    ASSERT_FALSE(whole.ok());
    EXPECT_EQ(whole.error(), isolation::cancelledReadMessage(path));
    // Without a cancel the same file is read to its end.
    const auto again = readWholeText(path, "cannot open", "cannot read");
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(again->size(), 20000u * 42u); // 41 characters and the line end a line
}

} // namespace
} // namespace tolvane::platform::files
