// Reading a whole text file the way every reader of the program takes text: as UTF-8, with any
// byte that is not part of a valid UTF-8 sequence taken as Windows-1252 (the code page that
// older spreadsheet and editor exports use), a leading UTF-8 byte-order mark dropped, and
// "\r\n" and lone "\r" line ends (older Macintosh files) made "\n".  The text handed back is
// always valid UTF-8.
#pragma once

#include "platform/files/text_stream.h"
#include "platform/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolvane::platform::files {

enum class TextFileProblem {
    CannotOpen,     // no such file, an empty name, or a folder
    NoPermission,   // the user may not read the file
    NotRegularFile, // a pipe, a socket or a device, which the program never reads
    Utf16Text,      // UTF-16 text (a UTF-16 byte-order mark, or NULs between its characters)
    CannotRead,     // opened, but reading failed part way
    TooLarge,       // more text than kLargestWholeText
    Cancelled,      // the user cancelled the read
};

// The second sentence of a refusal of UTF-16 text, which spreadsheet programs save as "Unicode
// text": every other byte of it is a NUL, so no line of it reads as numbers.
inline constexpr const char* kUtf16Text =
    "It is saved as UTF-16 text (\"Unicode text\"), which the program does not read.  Save it "
    "again as \"Text (tab delimited)\" or as UTF-8 text.";

// The most decoded text a whole-file read keeps.  The files read whole (unit descriptions,
// universe and per-stratum files, the attribute data files) hold at most some thousands of
// short lines, a few hundred kilobytes; the bound keeps a hostile or mistaken choice (a disk
// image, a log of gigabytes) from taking the memory of the machine.  The sample data files,
// which can be long, are read as a stream instead.
inline constexpr std::size_t kLargestWholeText = std::size_t{8} << 20;

// The second sentence of a refusal of a file past kLargestWholeText.
inline constexpr const char* kTextFileTooLarge =
    "It is larger than 8 MB, far more than any file of this kind holds.";

// The decoded text of the file, or why there is none.
std::variant<std::string, TextFileProblem> readTextFile(const std::string& path);

// The same with the caller's own messages: the decoded text of `path`, or `cannotOpen` when it
// cannot be opened (followed by kNotARegularFile for a pipe, a socket or a device, and by
// kNoReadPermission for a file the user may not read) and `cannotRead` when reading fails part
// way (followed by kTextFileTooLarge past the bound) or the file is UTF-16 text (followed by
// kUtf16Text).
Result<std::string> readWholeText(const std::string& path, const char* cannotOpen,
                                  const char* cannotRead);

// The decoding alone, for text already in memory.
std::string decodeText(std::string_view bytes);

// The file at `path` opened to be read and decoded as it is read, or `cannotOpen` as
// readWholeText gives it; a UTF-16 file is `cannotRead` (or `cannotOpen` when the caller names
// no such message) followed by kUtf16Text.
Result<TextStream> openTextStream(const std::string& path, const char* cannotOpen,
                                  const char* cannotRead = nullptr);

// The lines of a text one at a time, without their line ends ("\n", "\r\n" and a lone "\r"
// each end a line); a line end at the very end of the text starts no further line.  The cursor
// looks into `text`, which must outlive it.
class TextLineCursor {
public:
    explicit TextLineCursor(std::string_view text) : text_(text) {}

    // The next line, or nothing after the last.
    std::optional<std::string_view> next();
    // How many lines were given so far: the number (from 1) of the line given last.
    std::size_t number() const { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t number_ = 0;
};

// All the lines of a text, cut as the cursor cuts them.
std::vector<std::string_view> textLines(std::string_view text);

} // namespace tolvane::platform::files
