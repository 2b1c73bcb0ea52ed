// Streams one XML part of a zip package through expat into a handler, so that a sheet of a
// million rows is never held as text or as a tree.  Element names reach the handler without
// their namespace prefix ("x:c" and "c" alike); a document type declaration is refused, so no
// entity can expand.  What the parser keeps is bounded by design: the nesting depth, the
// attributes of an element and the length of names are checked as each element starts, and
// the parser's own memory (its buffer of one unfinished token, the names it has met) has a
// budget it cannot pass, so that no part, however crafted, costs more than that budget.
#pragma once

#include "platform/result.h"
#include "platform/workbook/zip_package.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane::platform::workbook {

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // `attributes` is expat's list: name, value, name, value, ..., null.
    virtual void startElement(std::string_view name, const char** attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void characters(std::string_view text) = 0;

    // A handler that finds the content wrong says so here; parsing stops at once.
    void fail(std::string detail) {
        if (!failed())
            failure_ = std::move(detail);
    }
    // The memory ran out in a handler: noted without allocating, parsing stops at once.
    void failOutOfMemory() {
        if (!failed())
            outOfMemory_ = true;
    }
    bool failed() const { return outOfMemory_ || !failure_.empty(); }
    std::string failure() const;

private:
    std::string failure_;
    bool outOfMemory_ = false;
};

// A cell holds at most 32,767 characters, four bytes each at most in UTF-8: a longer text in a
// cell or a shared text is not a spreadsheet's, and is refused before it can fill memory.
inline constexpr std::size_t kMaxCellTextBytes = 32767 * 4;
inline const char* kCellTextTooLong =
    "a text is longer than 131,068 bytes, the most that 32,767 characters of a cell take";

// Far above anything a spreadsheet writes (a sheet nests some ten elements deep, an element
// carries a few tens of attributes with names of a few tens of characters).
inline constexpr int kMaxXmlDepth = 256;
inline constexpr std::size_t kMaxXmlAttributes = 1024;
inline constexpr std::size_t kMaxXmlNameBytes = 1024;
// The parser's own memory: a few hundred KB for a real part.  A token it must hold whole is
// also scanned again with each chunk that does not complete it, so this bound keeps the time
// such a token costs to a second or so as well.
inline constexpr std::size_t kMaxXmlParserBytes = std::size_t{16} << 20;

// Parses `part` of `package`; the error names the part and what is wrong.
Status parseXmlPart(const ZipPackage& package, const std::string& part, std::uint64_t maxBytes,
                    XmlHandler& handler);

// The value of attribute `name` (without prefix) in an expat list, or null.
const char* findAttribute(const char** attributes, std::string_view name);

// Undoes the _xHHHH_ escapes by which spreadsheet XML carries control characters in text.
void decodeEscapes(std::string& text);

} // namespace tolvane::platform::workbook
