// A file rewritten in place the way copying tools that keep times leave it (`cp -p`,
// `rsync --inplace -t`, `touch -r`): other bytes, the same length, the same time of last
// modification.  Only the time of the last change of its status tells it.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace tolvane::test_support {

// Overwrites the byte in the middle of the file at `path` with another, then puts its time of
// last modification back.
inline void overwriteKeepingSizeAndTime(const std::string& path) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0) << path;
    // The file system stamps changes with a coarse clock: wait until it has moved past the
    // file's last change, so that the rewrite is stamped apart from it.
    for (;;) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > before.st_ctim.tv_sec ||
            (now.tv_sec == before.st_ctim.tv_sec && now.tv_nsec > before.st_ctim.tv_nsec))
            break;
        ::usleep(1000);
    }
    const int file = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(file, 0) << path;
    const off_t middle = before.st_size / 2;
    char byte = 0;
    ASSERT_EQ(::pread(file, &byte, 1, middle), 1);
    byte = static_cast<char>(byte ^ 0x5A);
    ASSERT_EQ(::pwrite(file, &byte, 1, middle), 1);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::futimens(file, times), 0);
    ::close(file);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

} // namespace tolvane::test_support
