/*
 * Works out how each cell format shows its numbers by streaming the styles part through one
 * handler. While parsing, the handler gathers custom format codes by id and, separately, the
 * format id of each cell format in order. Only after the whole part has been read does looks()
 * join the two, so the order of the sections in the part does not matter.
 */
#include "platform/workbook/xlsx_styles.h"

#include "platform/workbook/xml_part.h"

#include <charconv>
#include <cstring>
#include <map>

namespace tolvane::platform::workbook {

namespace {

// Accepts a complete, non-negative decimal number. The error code is checked besides the end
// pointer because an empty text or an overflowing number also ends at `end`.
std::optional<int> formatId(const char* text) {
    if (text == nullptr)
        return std::nullopt;
    int id = 0;
    const char* end = text + std::strlen(text);
    const auto parsed = std::from_chars(text, end, id);
    if (parsed.ptr != end || parsed.ec != std::errc() || id < 0)
        return std::nullopt;
    return id;
}

// The custom number formats (numFmts) and the cell formats (cellXfs); the formats of cell
// styles (cellStyleXfs) and of differential formats (dxfs) are no cell's.
class StylesHandler final : public XmlHandler {
public:
    void startElement(std::string_view name, const char** attributes) override {
        if (name == "numFmt") {
            if (const auto id = formatId(findAttribute(attributes, "numFmtId"))) {
                const char* code = findAttribute(attributes, "formatCode");
                codes_[*id] = code == nullptr ? std::string() : std::string(code);
            }
        } else if (name == "cellXfs") {
            inCellFormats_ = true;
        } else if (name == "xf" && inCellFormats_) {
            // A missing or malformed id becomes 0 instead of being skipped: a cell refers to its
            // format by position, so a dropped entry would shift the ones after it.
            formats_.push_back(formatId(findAttribute(attributes, "numFmtId")).value_or(0));
        }
    }
    void endElement(std::string_view name) override {
        if (name == "cellXfs")
            inCellFormats_ = false;
    }
    void characters(std::string_view) override {}

    std::vector<NumberLook> looks() const {
        std::vector<NumberLook> looks;
        looks.reserve(formats_.size());
        for (const int id : formats_) {
            const auto code = codes_.find(id);
            // An id without a custom code is passed with an empty one, leaving numberLookOf to
            // judge by the id.
            looks.push_back(numberLookOf(
                id, code == codes_.end() ? std::string_view() : std::string_view(code->second)));
        }
        return looks;
    }

private:
    bool inCellFormats_ = false;
    std::map<int, std::string> codes_;
    std::vector<int> formats_;
};

} // namespace

Result<std::vector<NumberLook>> readCellLooks(const ZipPackage& package, const std::string& part,
                                              std::uint64_t maxPartBytes) {
    StylesHandler handler;
    if (Status status = parseXmlPart(package, part, maxPartBytes, handler); !status)
        return Error{status.error()};
    return handler.looks();
}

} // namespace tolvane::platform::workbook
