#include "platform/files/text_file.h"

#include "platform/isolation/watched_file.h"
#include "platform/out_of_memory.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace tolvane::platform::files {

namespace {

// A character of the first 256 that text holds: the printable ones, Tab and the line ends.
bool isTextCharacter(unsigned char c) {
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0x7F) || c >= 0xA0;
}

// Whether the open file is UTF-16 text: it starts with a UTF-16 byte-order mark (FF FE
// little-endian, FE FF big-endian), or, saved without one, its first characters are among the
// first 256 (digits, letters, blanks, line ends), each followed (little-endian) or led
// (big-endian) by a NUL byte, which no text file the program reads holds.  Read at its start
// without moving the descriptor.
bool isUtf16Text(const RegularFile& file) {
    unsigned char start[64] = {};
    ssize_t got = -1;
    do {
        got = ::pread(file.descriptor(), start, sizeof start, 0);
    } while (got < 0 && errno == EINTR);
    if (got >= 2 &&
        ((start[0] == 0xFF && start[1] == 0xFE) || (start[0] == 0xFE && start[1] == 0xFF))) {
        return true;
    }
    const auto units = static_cast<std::size_t>(got < 0 ? 0 : got) / 2;
    if (units < 2) {
        return false;
    }
    bool little = true;
    bool big = true;
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned char first = start[2 * i];
        const unsigned char second = start[2 * i + 1];
        little = little && isTextCharacter(first) && second == 0;
        big = big && first == 0 && isTextCharacter(second);
    }
    return little || big;
}

// `cannotOpen` followed by the reason the file did not open, where there is one to tell.
Error cannotOpenError(const char* cannotOpen, const RegularFile& file) {
    const std::string sentence = openProblemSentence(file);
    return Error{sentence.empty() ? std::string(cannotOpen)
                                  : std::string(cannotOpen) + "  " + sentence};
}

std::variant<std::string, TextFileProblem> readBoundedText(const std::string& path) {
    RegularFile file = RegularFile::open(path);
    if (file.problem() == OpenProblem::NotRegularFile) {
        return TextFileProblem::NotRegularFile;
    }
    if (!file.isOpen()) {
        return file.permissionDenied() ? TextFileProblem::NoPermission
                                       : TextFileProblem::CannotOpen;
    }
    if (isUtf16Text(file)) {
        return TextFileProblem::Utf16Text;
    }
    // The size on the opened descriptor refuses a large file before any of it is read; the
    // decoded length, checked as it grows, catches a file that grows while it is read.
    if (file.size() > static_cast<long long>(kLargestWholeText)) {
        return TextFileProblem::TooLarge;
    }
    TextStream stream(std::move(file), path);
    while (stream.more()) {
        if (stream.window().size() > kLargestWholeText) {
            return TextFileProblem::TooLarge;
        }
    }
    if (stream.cancelled()) {
        return TextFileProblem::Cancelled;
    }
    if (stream.failed()) {
        return TextFileProblem::CannotRead;
    }
    return stream.takeAll();
}

} // namespace

std::string decodeText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    ChunkDecoder().decode(bytes, true, text);
    return text;
}

Result<TextStream> openTextStream(const std::string& path, const char* cannotOpen,
                                  const char* cannotRead) {
    RegularFile file = RegularFile::open(path);
    switch (file.problem()) {
    case OpenProblem::None:
        if (isUtf16Text(file)) {
            return Error{std::string(cannotRead != nullptr ? cannotRead : cannotOpen) + "  " +
                         kUtf16Text};
        }
        return TextStream(std::move(file), path);
    case OpenProblem::NotRegularFile:
    case OpenProblem::CannotOpen:
    case OpenProblem::Folder:
        break;
    }
    return cannotOpenError(cannotOpen, file);
}

std::variant<std::string, TextFileProblem> readTextFile(const std::string& path) {
    // Running out of memory refuses the file as a failed read does.
    return refuseWhenMemoryRunsOut(
        [&] { return readBoundedText(path); },
        [] { return std::variant<std::string, TextFileProblem>(TextFileProblem::CannotRead); });
}

Result<std::string> readWholeText(const std::string& path, const char* cannotOpen,
                                  const char* cannotRead) {
    auto text = readTextFile(path);
    if (const auto* problem = std::get_if<TextFileProblem>(&text)) {
        switch (*problem) {
        case TextFileProblem::CannotOpen:
            // Opened again (without waiting, as before) for the system's reason.
            return cannotOpenError(cannotOpen, RegularFile::open(path));
        case TextFileProblem::NoPermission:
            return Error{std::string(cannotOpen) + "  " + kNoReadPermission};
        case TextFileProblem::Utf16Text:
            return Error{std::string(cannotRead) + "  " + kUtf16Text};
        case TextFileProblem::NotRegularFile:
            return Error{std::string(cannotOpen) + "  " + kNotARegularFile};
        case TextFileProblem::TooLarge:
            return Error{std::string(cannotRead) + "  " + kTextFileTooLarge};
        case TextFileProblem::Cancelled:
            return Error{isolation::cancelledReadMessage(path)};
        case TextFileProblem::CannotRead:
            break;
        }
        return Error{cannotRead};
    }
    return std::get<std::string>(std::move(text));
}

std::optional<std::string_view> TextLineCursor::next() {
    if (pos_ >= text_.size()) {
        return std::nullopt;
    }
    const std::string_view rest = text_.substr(pos_);
    const std::size_t end = rest.find_first_of("\r\n");
    std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        pos_ = text_.size();
    } else {
        const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
        pos_ += end + (crlf ? 2 : 1);
    }
    ++number_;
    return line;
}

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    TextLineCursor cursor(text);
    while (const std::optional<std::string_view> line = cursor.next()) {
        lines.push_back(*line);
    }
    return lines;
}

} // namespace tolvane::platform::files
