/*
 * Writes a report's lines through a stdio stream into the temporary file of a WholeFile, which
 * takes the target's place only on commit. create refuses a blank name, begins the whole file and
 * opens the stream on a duplicated descriptor. writeLine remembers a failure instead of returning
 * it, and commit turns it into an Error. commit closes the stream before whole_ commits, so the
 * buffered lines have reached the file by then. A null file_ means the stream is closed: writeLine
 * then does nothing and commit fails.
 */
#include "reports/text_report_file.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tolvane::reports {

namespace files = platform::files;

namespace {

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Whether the reason names a place other than the one the user may think of (a link's file, a
// file the program reads, another user's file): told even where the caller's message stands
// alone.
bool toldAlways(files::Obstacle obstacle) {
    return obstacle == files::Obstacle::DanglingLink ||
           obstacle == files::Obstacle::LinkNotAgreed || obstacle == files::Obstacle::FileRead ||
           obstacle == files::Obstacle::TargetNotWritable;
}

Error failure(const std::string& message, const TextFileMessages& messages,
              const std::string& reason, bool always = false) {
    if ((!messages.withReason && !always) || reason.empty()) {
        return Error{message};
    }
    return Error{message + "  " + reason};
}

} // namespace

Status checkTextReportFile(const std::string& path, const TextFileMessages& messages) {
    if (isBlank(path)) {
        return Error{messages.noName};
    }
    if (const files::Obstacle obstacle = files::obstacleTo(path);
        obstacle != files::Obstacle::None) {
        return failure(messages.cannotOpen, messages, files::describe(obstacle, path),
                       toldAlways(obstacle));
    }
    return Status::success();
}

Result<std::unique_ptr<TextReportFile>> TextReportFile::create(const std::string& path,
                                                               const TextFileMessages& messages) {
    if (isBlank(path)) {
        return Error{messages.noName};
    }
    Result<files::WholeFile> whole = files::WholeFile::begin(path);
    if (!whole) {
        // The reason's text comes from the failed begin; the obstacle is asked for again only to
        // decide whether that text is told when withReason is off.
        return failure(messages.cannotOpen, messages, whole.error(),
                       toldAlways(files::obstacleTo(path)));
    }
    // A stream of its own over a copy of the descriptor: closing the stream before the commit
    // leaves the whole file's descriptor to the whole file.
    const int descriptor = ::dup(whole->descriptor());
    std::FILE* file = descriptor < 0 ? nullptr : ::fdopen(descriptor, "w");
    if (file == nullptr) {
        // Saved at once, because the close below may overwrite errno.
        const int reason = errno;
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        return failure(messages.cannotOpen, messages, std::strerror(reason));
    }
    return std::unique_ptr<TextReportFile>(
        new TextReportFile(path, std::move(*whole), file, messages));
}

TextReportFile::TextReportFile(std::string path, files::WholeFile whole, std::FILE* file,
                               TextFileMessages messages)
    : path_(std::move(path)), whole_(std::move(whole)), file_(file),
      messages_(std::move(messages)) {}

TextReportFile::~TextReportFile() {
    discard();
}

void TextReportFile::discard() {
    if (file_ != nullptr) {
        // The result of closing is ignored, since the lines are being abandoned. Clearing file_
        // keeps the destructor from closing the same stream twice.
        std::fclose(file_);
        file_ = nullptr;
    }
    whole_.discard();
}

void TextReportFile::writeLine(std::string_view line) {
    if (file_ == nullptr || writeFailed_) {
        return;
    }
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::fputc('\n', file_) == EOF) {
        // One failed line settles the outcome: later lines are dropped, so the file cannot go on
        // with a gap in its middle.
        writeFailed_ = true;
    }
}

Status TextReportFile::commit() {
    if (file_ == nullptr) {
        return Error{messages_.cannotWrite};
    }
    // A failed line skips the flush and goes straight to the failing path.
    bool ok = !writeFailed_ && std::fflush(file_) == 0;
    int reason = errno;
    // The stream is closed whatever happened before, but its error counts only when nothing failed
    // earlier, so the first reason is the one told.
    if (std::fclose(file_) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    file_ = nullptr;
    if (!ok) {
        whole_.discard();
        return failure(messages_.cannotWrite, messages_,
                       "(" + path_ + ": " + std::strerror(reason) + ")");
    }
    if (Status committed = whole_.commit(); !committed) {
        return failure(messages_.cannotWrite, messages_,
                       "(" + path_ + ": " + committed.error() + ")");
    }
    return Status::success();
}

} // namespace tolvane::reports
