// Streams one XML part of a zip package through expat into a handler, so that a sheet of a
// million rows is never held as text or as a tree.  Element names reach the handler without
// their namespace prefix ("x:c" and "c" alike); a document type declaration is refused, so no
// entity can expand.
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
        if (failure_.empty())
            failure_ = std::move(detail);
    }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

private:
    std::string failure_;
};

// A cell holds at most 32,767 characters, four bytes each at most in UTF-8: a longer text in a
// cell or a shared text is not a spreadsheet's, and is refused before it can fill memory.
inline constexpr std::size_t kMaxCellTextBytes = 32767 * 4;
inline const char* kCellTextTooLong = "a text is longer than the 32,767 characters a cell holds";

// Parses `part` of `package`; the error names the part and what is wrong.
Status parseXmlPart(const ZipPackage& package, const std::string& part, std::uint64_t maxBytes,
                    XmlHandler& handler);

// The value of attribute `name` (without prefix) in an expat list, or null.
const char* findAttribute(const char** attributes, std::string_view name);

// Undoes the _xHHHH_ escapes by which spreadsheet XML carries control characters in text.
void decodeEscapes(std::string& text);

} // namespace tolvane::platform::workbook
