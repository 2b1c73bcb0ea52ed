// A file-size limit on this process for the length of a scope: every write that would make a
// file longer fails with "File too large", as a write to a full disk fails with "No space left
// on device", so a test can fail the writing of an output without a disk of its own.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tolvane::test_support {

class FileSizeLimit {
public:
    // Files may grow to `bytes`; the signal a longer write raises is ignored, so that the write
    // only fails.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit could be set.
    bool active() const { return active_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

} // namespace tolvane::test_support
