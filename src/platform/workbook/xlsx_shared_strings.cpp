/*
 * Gathers the workbook's shared texts into one table, in file order, as the parser walks the part.
 * Text pieces collect in a buffer while an item is open, and the item's end decodes them, checks
 * the limits and adds the result. The table is handed out read-only once the whole part has
 * parsed.
 */
#include "platform/workbook/xlsx_shared_strings.h"

#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/xml_part.h"

namespace tolvane::platform::workbook {

namespace {

class SharedStringsHandler final : public XmlHandler {
public:
    SharedStringsHandler(std::uint64_t maxStrings, std::uint64_t maxTextBytes)
        : maxStrings_(maxStrings), maxTextBytes_(maxTextBytes) {}

    void startElement(std::string_view name, const char**) override {
        if (name == "si") {
            // The buffer is cleared here and not at each `t`, so the runs "Net " and "sales" of
            // one item join into "Net sales".
            inItem_ = true;
            text_.clear();
        } else if (name == "rPh") {
            inPhonetic_ = true;
        } else if (name == "t" && inItem_ && !inPhonetic_) {
            capturing_ = true;
        }
    }
    void endElement(std::string_view name) override {
        if (name == "t") {
            capturing_ = false;
        } else if (name == "rPh") {
            inPhonetic_ = false;
        } else if (name == "si" && inItem_) {
            inItem_ = false;
            // Checked before adding: with a limit of 3, the fourth item is refused.
            if (table->size() >= maxStrings_) {
                fail("more than " + groupedCount(maxStrings_) + " shared texts");
                return;
            }
            decodeEscapes(text_);
            if (table->bytes() + text_.size() > maxTextBytes_) {
                fail("the shared texts take more than " + groupedCount(maxTextBytes_ >> 20) +
                     " MB");
                return;
            }
            // An item without text is added too, as an empty one; skipping it would shift the
            // index of every text after it.
            table->add(text_);
        }
    }
    void characters(std::string_view text) override {
        if (!capturing_)
            return;
        // The parser may deliver one text in several pieces, so the limit is held against what is
        // gathered so far plus the new piece.
        if (text_.size() + text.size() > kMaxCellTextBytes)
            fail(kCellTextTooLong);
        else
            text_.append(text);
    }

    std::shared_ptr<StringTable> table = std::make_shared<StringTable>();

private:
    std::uint64_t maxStrings_;
    std::uint64_t maxTextBytes_;
    std::string text_;
    bool inItem_ = false;
    bool inPhonetic_ = false;
    bool capturing_ = false;
};

} // namespace

Result<std::shared_ptr<const StringTable>>
readSharedStrings(const ZipPackage& package, const std::string& part, std::uint64_t maxBytes,
                  std::uint64_t maxStrings, std::uint64_t maxTextBytes) {
    SharedStringsHandler handler(maxStrings, maxTextBytes);
    Status status = parseXmlPart(package, part, maxBytes, handler);
    if (!status)
        return Error{status.error()};
    handler.table->shrink();
    return std::shared_ptr<const StringTable>(std::move(handler.table));
}

} // namespace tolvane::platform::workbook
