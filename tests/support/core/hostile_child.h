// What a reading child taken over by a crafted file can write: any bytes to its pipe, found as
// such code would find it.  For the tests of what the program takes in.
#pragma once

#include "platform/isolation/plain_frames.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane::test_support {

// In the child: the write end of the pipe to the program (-1 when none).
inline int pipeToProgram() {
    for (int descriptor = 3; descriptor < 1024; ++descriptor) {
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode) &&
            (::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_WRONLY)
            return descriptor;
    }
    return -1;
}

// Writes `bytes` to the program whole; false once it no longer reads.
inline bool writeToProgram(const std::string& bytes) {
    static const int pipe = pipeToProgram();
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote = ::write(pipe, bytes.data() + written, bytes.size() - written);
        if (wrote <= 0)
            return false;
        written += static_cast<std::size_t>(wrote);
    }
    return true;
}

// The frame of one record.
inline std::string recordFrame(const platform::isolation::PlainRecord& record) {
    std::string frame;
    platform::isolation::appendRecordFrame(frame, record);
    return frame;
}

} // namespace tolvane::test_support
