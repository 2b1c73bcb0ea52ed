// A named pipe with no writer, made in a temporary folder: opening it for reading in the
// ordinary way waits for a writer for ever, so a reader that is handed one must refuse it.
#pragma once

#include "support/core/temporary_folder.h"

#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace tolvane::test_support {

class NamedPipe {
public:
    explicit NamedPipe(const std::string& name = "data.txt")
        : path_((folder_.path() / name).string()) {
        if (::mkfifo(path_.c_str(), 0600) != 0) {
            throw std::runtime_error("cannot make a named pipe at " + path_);
        }
    }
    const std::string& path() const { return path_; }

private:
    TemporaryFolder folder_;
    std::string path_;
};

} // namespace tolvane::test_support
