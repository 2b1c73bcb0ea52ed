// A fast reading of the plain XML that spreadsheet writers produce for their large parts: a
// declaration, elements and attributes with ASCII names, attribute values and texts of ASCII
// without references.  It does a fraction of a general parser's work per byte.  At the first
// thing outside that plain form (a reference, a comment, a byte outside ASCII, a carriage
// return, a tag that is malformed or closes the wrong element, the end of the root element) it
// stops and hands over: the general parser reads the rest, after being told which elements are
// open, so that a handler sees one stream of events whichever of the two read them, and every
// error and bound is the general parser's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::platform::workbook {

class PlainXmlEvents {
public:
    virtual ~PlainXmlEvents() = default;
    // As expat gives them: names with their prefix, attributes as name, value, ..., null.
    virtual void start(const char* name, const char** attributes) = 0;
    virtual void end(const char* name) = 0;
    virtual void text(std::string_view text) = 0;
    // True once the receiver wants no more events.
    virtual bool stopped() const = 0;
};

class PlainXmlScanner {
public:
    enum class Outcome {
        NeedMore, // every complete token was taken; the rest (`consumed` on) waits for more bytes
        HandOver, // the general parser must read from `consumed` on
        Stopped,  // the receiver stopped
    };

    // Scans the bytes of the part from where the last call stopped: `data` holds what that call
    // left unconsumed followed by new bytes; `last` when no bytes follow.
    Outcome scan(const char* data, std::size_t size, bool last, PlainXmlEvents& events,
                 std::size_t& consumed);

    // The names of the elements open where the scan stopped, outermost first.
    const std::vector<std::string>& openElements() const { return open_; }
    // The line ends taken so far.
    std::uint64_t lines() const { return lines_; }

private:
    enum class Step { Done, Incomplete, Other };
    Step declaration(const char* p, const char* end, const char*& next);
    Step startTag(const char* p, const char* end, PlainXmlEvents& events, const char*& next);
    Step endTag(const char* p, const char* end, PlainXmlEvents& events, const char*& next);

    std::vector<std::string> open_;
    std::string attributeText_;
    std::vector<std::size_t> attributeOffsets_;
    std::vector<const char*> attributes_;
    std::uint64_t taken_ = 0; // bytes consumed so far
    std::uint64_t lines_ = 0;
    bool rootSeen_ = false;
};

} // namespace tolvane::platform::workbook
