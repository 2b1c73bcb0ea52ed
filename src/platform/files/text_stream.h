// Text read the way every reader of the program takes it (UTF-8 with a Windows-1252 fallback,
// a leading byte-order mark dropped, "\r\n" and a lone "\r" made "\n"), decoded a chunk at a
// time as the file is read, so that reading costs memory for what a reader keeps, not for the
// file.
#pragma once

#include "platform/files/regular_file.h"
#include "platform/progress/long_work.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane::platform::files {

// Decodes bytes as they arrive.  Bytes that could still be completed by the next chunk (part
// of a UTF-8 sequence, a "\r" whose "\n" may follow, the first bytes of a byte-order mark) are
// held back until then, or decoded as they stand when `last` says no more will come.
class ChunkDecoder {
public:
    // Appends the decoding of `bytes` to `out`; returns how many bytes were decoded (the rest
    // must be handed in again, before the next chunk).
    std::size_t decode(std::string_view bytes, bool last, std::string& out);

private:
    bool started_ = false; // past the place of a byte-order mark
};

// A window onto the decoded text of a file that grows at its end as the file is read and
// shrinks at its start as the reader consumes it.
class TextStream {
public:
    // Reads the open file a chunk at a time; `path` names it in the note of a cancelled read.
    explicit TextStream(RegularFile file, std::string path = {});
    // Looks into text already decoded ("\n" line ends), which must outlive the stream.
    explicit TextStream(std::string_view decoded);

    // The decoded text not yet consumed.  A call to more() moves it in memory.
    std::string_view window() const {
        return (fromFile_ ? std::string_view(decoded_) : fixed_).substr(start_);
    }
    // Drops the first `count` characters of the window.
    void consume(std::size_t count) { start_ += count; }
    // Reads and decodes more of the file onto the end of the window: false when nothing was
    // added, at the end of the file or because reading failed (see failed()).
    bool more();
    // Reading failed: the system refused a read, there was not enough memory for the text
    // (outOfMemory(), also counted as failed), or the user cancelled the read (cancelled(),
    // also counted as failed).
    bool failed() const { return failed_; }
    bool outOfMemory() const { return outOfMemory_; }
    bool cancelled() const { return cancelled_; }
    // The note that the user cancelled the read of the file, told alone in place of a reader's
    // own message (isolation::cancelledReadMessage).
    std::string cancelledNote() const;
    // Reads the rest of the file and hands back the whole window.
    std::string takeAll();

private:
    bool readMore();

    RegularFile file_;
    std::string path_;
    std::string decoded_;
    std::string_view fixed_;
    bool fromFile_ = false;
    std::size_t start_ = 0;
    ChunkDecoder decoder_;
    // Read but not yet decoded: a buffer of its own, which a read fills without the zeros a
    // string's resize would write first.
    std::unique_ptr<char[]> raw_;
    std::size_t rawCapacity_ = 0;
    std::size_t rawSize_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    bool outOfMemory_ = false;
    bool cancelled_ = false;
    std::uint64_t sizeAtOpen_ = 0; // the file is read to this size and no further
    std::uint64_t readBytes_ = 0;
    // The read under way, from its first chunk to its end, is long work that the user may
    // cancel once the wait window shows.
    std::unique_ptr<progress::LongWork> longWork_;
};

// The lines of a text stream one at a time, without their line ends.  A line longer than
// `maxLength` characters is not kept whole: next() reports it instead.
class TextLineReader {
public:
    static constexpr std::size_t kDefaultMaxLength = std::size_t{1} << 20;

    explicit TextLineReader(TextStream& stream, std::size_t maxLength = kDefaultMaxLength)
        : stream_(stream), maxLength_(maxLength) {}

    enum class Outcome { Line, End, TooLong, ReadFailed };
    // The next line in line(), valid until the next call.
    Outcome next();
    std::string_view line() const { return line_; }
    // The number (from 1) of the line given last, or of the line too long.
    std::size_t number() const { return number_; }
    // The text after the line given last, `bytes` of it or the rest of the file where it holds
    // fewer (read ahead, not given: next() gives its lines in turn); line() stays valid.
    std::string_view textAfterLine(std::size_t bytes);

private:
    TextStream& stream_;
    std::size_t maxLength_;
    std::size_t pendingConsume_ = 0;
    std::string_view line_;
    std::size_t number_ = 0;
};

} // namespace tolvane::platform::files
