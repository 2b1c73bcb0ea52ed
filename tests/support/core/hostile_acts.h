// What a reading child taken over by a crafted file does to the program, each act a function of
// its own, named for what it does, so that every test that needs one runs the same code
// (through LibraryTakeover, or as a ChildStream's work).  Each writes with the child's own pipe
// (hostile_child.h) and never returns unless the act is to let the library go on.
#pragma once

#include "platform/isolation/plain_frames.h"
#include "support/core/hostile_child.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace tolvane::test_support::hostile_acts {

// The frame of a workbook's names as the .xls reader's child sends them first: one sheet,
// "Data", the active one.
inline std::string workbookNamesFrame() {
    return recordFrame({std::int64_t{0}, std::string("Data")});
}

// The last word of a child that read all it was asked.
inline std::string passedLastWord() {
    std::string frame;
    platform::isolation::appendFinishedFrame(frame, platform::isolation::ChildReason{});
    return frame;
}

// Closes its pipe, so that the program reads the end of the stream, and lives on without end.
[[noreturn]] inline void closePipeAndPause() {
    ::close(pipeToProgram());
    for (;;)
        ::pause();
}

// One record every `interval` without end: each just within a deadline counted per call.
[[noreturn]] inline void recordEvery(std::chrono::milliseconds interval) {
    platform::isolation::PlainRecord record(1);
    for (std::int64_t row = 1;; ++row) {
        record[0] = row;
        writeToProgram(recordFrame(record));
        ::usleep(static_cast<useconds_t>(interval.count() * 1000));
    }
}

// Progress every few milliseconds without end: a read that takes as long as the user lets it.
[[noreturn]] inline void slowProgressWithoutEnd() {
    std::string progress;
    platform::isolation::appendFrame(progress, platform::isolation::FrameKind::Progress, {});
    for (;;) {
        writeToProgram(progress);
        ::usleep(5000);
    }
}

// The frame of one record of nulls filling the largest frame: tens of bytes a value once made.
inline std::string largestFrameOfNulls() {
    std::string frame;
    const std::size_t length = platform::isolation::kLargestFrame;
    for (std::size_t i = 0; i < platform::isolation::kFrameLengthBytes; ++i)
        frame.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    frame.push_back(static_cast<char>(platform::isolation::FrameKind::Record));
    frame.append(length - 1, 'n');
    return frame;
}

// The workbook's names, then one largest frame of nulls as the first row, then nothing more.
[[noreturn]] inline void workbookThenLargestFrameOfNulls() {
    writeToProgram(workbookNamesFrame() + largestFrameOfNulls());
    for (;;)
        ::pause();
}

// The workbook's names, then one row `cells` wide, then the last word of a read that ended well.
[[noreturn]] inline void workbookRowOfCells(std::size_t cells) {
    platform::isolation::PlainRecord row{std::int64_t{1}};
    row.resize(1 + cells, 1.5);
    writeToProgram(workbookNamesFrame() + recordFrame(row) + passedLastWord());
    ::_exit(0);
}

// Takes every byte of memory the child's limit leaves, in ever smaller pieces, and keeps it:
// whatever the library asks for next fails.
inline void takeAllMemory() {
    static std::vector<void*> held;
    held.reserve(1 << 16);
    for (std::size_t piece = std::size_t{1} << 24; piece >= 64; piece /= 4) {
        while (held.size() < held.capacity()) {
            void* taken = std::malloc(piece);
            if (taken == nullptr)
                break;
            held.push_back(taken);
        }
    }
}

// The same, then the library's own way of failing for want of memory in glib: an abort.
[[noreturn]] inline void takeAllMemoryThenAbort() {
    takeAllMemory();
    std::abort();
}

} // namespace tolvane::test_support::hostile_acts
