#include "platform/files/text_stream.h"

#include "platform/isolation/watched_file.h"
#include "platform/out_of_memory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tolvane::platform::files {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves undefined keep the
// control character of the same number, as web browsers decode them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char32_t windows1252(std::uint8_t byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

// What the bytes at `at` hold: a valid UTF-8 sequence of that length, 0 when they do not start
// one (overlong forms, surrogates and values beyond U+10FFFF are not valid), or -1 when they are
// the start of one that the end of `bytes` cuts short.
int sequenceLength(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint8_t low = 0x80; // bounds of the second byte, which rule out the invalid forms
    std::uint8_t high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    const std::size_t have = bytes.size() - at;
    if (have < 2) {
        return -1;
    }
    if (byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (i >= have) {
            return -1;
        }
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return static_cast<int>(length);
}

// The length of the run from `at` of bytes that decode as themselves: ASCII other than "\r".
// Sixteen or eight bytes at a time, as plain ASCII text is nearly all of what users give.
std::size_t plainRun(std::string_view bytes, std::size_t at) {
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kCr = 0x0D0D0D0D0D0D0D0DULL;
    std::size_t i = at;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    while (i + 16 <= bytes.size()) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        // A "\r" compares as all ones, so the high bit of each byte that stops the run is set.
        const auto stops = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(block, _mm_cmpeq_epi8(block, cr))));
        if (stops != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(stops)) - at;
        }
        i += 16;
    }
#endif
    while (i + 8 <= bytes.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        const std::uint64_t cr = word ^ kCr;
        // A byte with its high bit set, or a zero byte of word ^ "\r\r...", stops the run.
        if (((word | ((cr - kOnes) & ~cr)) & kHigh) != 0) {
            break;
        }
        i += 8;
    }
    while (i < bytes.size() && static_cast<std::uint8_t>(bytes[i]) < 0x80 && bytes[i] != '\r') {
        ++i;
    }
    return i - at;
}

} // namespace

std::size_t ChunkDecoder::decode(std::string_view bytes, bool last, std::string& out) {
    std::size_t at = 0;
    if (!started_) {
        constexpr std::string_view kMark = "\xEF\xBB\xBF";
        const std::size_t seen = std::min(bytes.size(), kMark.size());
        if (bytes.substr(0, seen) == kMark.substr(0, seen) && seen < kMark.size() && !last) {
            return 0; // perhaps a byte-order mark: wait for its end
        }
        if (bytes.starts_with(kMark)) {
            at = kMark.size();
        }
        started_ = true;
    }
    while (at < bytes.size()) {
        if (const std::size_t run = plainRun(bytes, at); run > 0) {
            out.append(bytes.data() + at, run);
            at += run;
            continue;
        }
        if (bytes[at] == '\r') {
            // "\r\n" and a lone "\r" both end a line as "\n" does.
            if (at + 1 == bytes.size() && !last) {
                break;
            }
            out.push_back('\n');
            at += at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
            continue;
        }
        const int length = sequenceLength(bytes, at);
        if (length < 0 && !last) {
            break;
        }
        if (length > 0) {
            out.append(bytes.data() + at, static_cast<std::size_t>(length));
            at += static_cast<std::size_t>(length);
        } else {
            appendUtf8(out, windows1252(static_cast<std::uint8_t>(bytes[at])));
            ++at;
        }
    }
    return at;
}

TextStream::TextStream(RegularFile file, std::string path)
    : file_(std::move(file)), path_(std::move(path)), fromFile_(true),
      sizeAtOpen_(static_cast<std::uint64_t>(std::max(file_.size(), 0LL))) {}

TextStream::TextStream(std::string_view decoded) : fixed_(decoded), atEnd_(true) {}

bool TextStream::more() {
    if (atEnd_) {
        return false;
    }
    // Running out of memory ends the reading as a failed read does.
    return refuseWhenMemoryRunsOut([&] { return readMore(); },
                                   [&] {
                                       outOfMemory_ = true;
                                       failed_ = true;
                                       atEnd_ = true;
                                       return false;
                                   });
}

bool TextStream::readMore() {
    // What was consumed is dropped before the window grows, so the buffer stays the size of
    // what the reader holds on to plus one chunk.
    decoded_.erase(0, start_);
    start_ = 0;
    const std::size_t before = decoded_.size();
    // A read shows the wait window with Cancel once it has lasted a second, as the binary
    // reads do; the user's cancel ends it with nothing taken.
    if (!longWork_ && !atEnd_) {
        longWork_ = std::make_unique<progress::LongWork>(progress::LongWork::Cancel::Offered);
    }
    while (decoded_.size() == before && !atEnd_) {
        progress::LongWork::stillGoing();
        if (progress::LongWork::cancelled()) {
            cancelled_ = true;
            failed_ = true;
            atEnd_ = true;
            break;
        }
        // Read no further than the size the file had when it was opened: a file that another
        // program keeps appending to is read to that size, and the read ends.
        const std::uint64_t left = readBytes_ < sizeAtOpen_ ? sizeAtOpen_ - readBytes_ : 0;
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunkBytes));
        const std::size_t kept = rawSize_;
        if (kept + wanted > rawCapacity_) {
            auto larger = std::make_unique_for_overwrite<char[]>(kept + wanted);
            std::copy_n(raw_.get(), kept, larger.get());
            raw_ = std::move(larger);
            rawCapacity_ = kept + wanted;
        }
        ssize_t got = 0;
        if (wanted > 0) {
            do {
                got = ::read(file_.descriptor(), raw_.get() + kept, wanted);
            } while (got < 0 && errno == EINTR);
        }
        if (got < 0) {
            failed_ = true;
            atEnd_ = true;
            break;
        }
        rawSize_ = kept + static_cast<std::size_t>(got);
        atEnd_ = got == 0;
        readBytes_ += static_cast<std::uint64_t>(got);
        const std::size_t used =
            decoder_.decode(std::string_view(raw_.get(), rawSize_), atEnd_, decoded_);
        // The bytes of a character the chunk cut wait for the next one.
        if (used > 0) {
            std::memmove(raw_.get(), raw_.get() + used, rawSize_ - used);
            rawSize_ -= used;
        }
    }
    if (atEnd_) {
        longWork_.reset();
    }
    return !failed_ && decoded_.size() > before;
}

std::string TextStream::cancelledNote() const {
    return isolation::cancelledReadMessage(path_);
}

std::string TextStream::takeAll() {
    while (more()) {
    }
    if (!fromFile_) {
        return std::string(window());
    }
    decoded_.erase(0, start_);
    start_ = 0;
    return std::move(decoded_);
}

std::string_view TextLineReader::textAfterLine(std::size_t bytes) {
    // The line given last stands at the window's start until the next call consumes it.
    while (stream_.window().size() < pendingConsume_ + bytes && stream_.more()) {
    }
    const std::string_view window = stream_.window();
    line_ = window.substr(0, std::min(line_.size(), window.size()));
    const std::size_t after = std::min(pendingConsume_, window.size());
    return window.substr(after, std::min(bytes, window.size() - after));
}

TextLineReader::Outcome TextLineReader::next() {
    stream_.consume(pendingConsume_);
    pendingConsume_ = 0;
    std::size_t searched = 0;
    for (;;) {
        const std::string_view window = stream_.window();
        const void* found = searched < window.size() ? std::memchr(window.data() + searched, '\n',
                                                                   window.size() - searched)
                                                     : nullptr;
        if (found != nullptr) {
            const auto end =
                static_cast<std::size_t>(static_cast<const char*>(found) - window.data());
            ++number_;
            if (end > maxLength_) {
                return Outcome::TooLong;
            }
            line_ = window.substr(0, end);
            pendingConsume_ = end + 1;
            return Outcome::Line;
        }
        searched = window.size();
        if (window.size() > maxLength_) {
            ++number_;
            return Outcome::TooLong;
        }
        if (!stream_.more()) {
            if (stream_.failed()) {
                return Outcome::ReadFailed;
            }
            const std::string_view rest = stream_.window();
            if (rest.empty()) {
                return Outcome::End;
            }
            ++number_;
            line_ = rest;
            pendingConsume_ = rest.size();
            return Outcome::Line;
        }
    }
}

} // namespace tolvane::platform::files
