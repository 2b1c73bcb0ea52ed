#include "reports/text_report_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane::reports {

namespace fs = std::filesystem;

namespace {

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

Error failure(const std::string& message, const TextFileMessages& messages,
              const std::string& reason) {
    if (!messages.withReason || reason.empty()) {
        return Error{message};
    }
    return Error{message + "  " + reason};
}

fs::path folderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

std::string quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

} // namespace

Status checkTextReportFile(const std::string& path, const TextFileMessages& messages) {
    if (isBlank(path)) {
        return Error{messages.noName};
    }
    const fs::path target(path);
    std::error_code error;
    if (fs::is_directory(target, error)) {
        return failure(messages.cannotOpen, messages, quoted(target) + " is a folder.");
    }
    const fs::path folder = folderOf(target);
    if (!fs::is_directory(folder, error)) {
        return failure(messages.cannotOpen, messages,
                       "The folder " + quoted(folder) + " does not exist.");
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return failure(messages.cannotOpen, messages,
                       "The folder " + quoted(folder) + " cannot be written to.");
    }
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0 &&
        (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        // A file its owner marked read-only is kept, also for a user whom the system would let
        // replace it.
        return failure(messages.cannotOpen, messages,
                       "The file " + quoted(target) + " is read-only.");
    }
    return Status::success();
}

Result<std::unique_ptr<TextReportFile>> TextReportFile::create(const std::string& path,
                                                               const TextFileMessages& messages) {
    if (Status check = checkTextReportFile(path, messages); !check) {
        return Error{check.error()};
    }
    static std::atomic<unsigned> counter{0};
    const fs::path target(path);
    const fs::path folder = folderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temporary =
            folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                      "-" + std::to_string(counter++));
        // 0666 lets the user's umask decide the permissions, as for any file the user saves.
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return failure(messages.cannotOpen, messages,
                           "The folder " + quoted(folder) + " cannot be written to.");
        }
        std::FILE* file = ::fdopen(descriptor, "w");
        if (file == nullptr) {
            ::close(descriptor);
            ::unlink(temporary.c_str());
            return failure(messages.cannotOpen, messages, std::strerror(errno));
        }
        return std::unique_ptr<TextReportFile>(
            new TextReportFile(path, temporary.string(), file, messages));
    }
    return failure(messages.cannotOpen, messages,
                   "The folder " + quoted(folder) + " cannot be written to.");
}

TextReportFile::TextReportFile(std::string path, std::string temporaryPath, std::FILE* file,
                               TextFileMessages messages)
    : path_(std::move(path)), temporaryPath_(std::move(temporaryPath)), file_(file),
      messages_(std::move(messages)) {}

TextReportFile::~TextReportFile() {
    discard();
}

void TextReportFile::discard() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
        ::unlink(temporaryPath_.c_str());
    }
}

void TextReportFile::writeLine(std::string_view line) {
    if (file_ == nullptr || writeFailed_) {
        return;
    }
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::fputc('\n', file_) == EOF) {
        writeFailed_ = true;
    }
}

Status TextReportFile::commit() {
    if (file_ == nullptr) {
        return Error{messages_.cannotWrite};
    }
    bool ok = !writeFailed_ && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    const int savedErrno = errno;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (ok && ::rename(temporaryPath_.c_str(), path_.c_str()) == 0) {
        return Status::success();
    }
    const std::string reason = std::strerror(ok ? errno : savedErrno);
    ::unlink(temporaryPath_.c_str());
    return failure(messages_.cannotWrite, messages_, "(" + path_ + ": " + reason + ")");
}

} // namespace tolvane::reports
