/*
 * Turns one worksheet part into a stored sheet while the XML streams by, holding only the current
 * cell's text. Row and cell starts settle the place, type and look; value elements switch the
 * capture of characters on and off; the cell's end converts what was gathered and stores it. Cells
 * are thus complete only at their closing tag. The first pass through the part does everything,
 * and the sheet is finished only if no step failed.
 */
#include "platform/workbook/xlsx_sheet_reader.h"

#include "platform/format/quoted_excerpt.h"
#include "platform/workbook/cell_reference.h"
#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/xml_part.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tolvane::platform::workbook {

namespace {

// Starts with a space, as it is appended straight to the words naming a row or cell.
const std::string kLimits = " lies beyond the sheet's limits of 1,048,576 rows and 16,384 columns";

enum class CellType { Number, SharedText, InlineText, FormulaText, Boolean, Error, Date };

// A missing type means a number, and so does an unknown one: its value must then parse as a number
// or the sheet is refused.
CellType cellType(const char* t) {
    if (t == nullptr)
        return CellType::Number;
    const std::string_view type(t);
    if (type == "s")
        return CellType::SharedText;
    if (type == "inlineStr")
        return CellType::InlineText;
    if (type == "str")
        return CellType::FormulaText;
    if (type == "b")
        return CellType::Boolean;
    if (type == "e")
        return CellType::Error;
    if (type == "d")
        return CellType::Date;
    return CellType::Number;
}

// std::from_chars accepts neither leading blanks nor a plus sign, so " +12 " has to become "12"
// before it is parsed.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '+'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Keeps references to the sheet and the options, which must outlive the parse.
class SheetHandler final : public XmlHandler {
public:
    SheetHandler(StoredSheet& sheet, const StringTable* shared, const SheetReadOptions& options)
        : sheet_(sheet), shared_(shared), options_(options) {}

    void startElement(std::string_view name, const char** attributes) override {
        // Until `sheetData` opens, every element is passed over, so like-named elements elsewhere
        // in the part neither count as cells nor move the row.
        if (!inSheetData_) {
            inSheetData_ = name == "sheetData";
            return;
        }
        if (name == "c")
            startCell(attributes);
        else if (name == "v")
            startValue();
        else if (name == "row")
            startRow(attributes);
        else if (name == "is")
            inInline_ = true;
        else if (name == "rPh")
            inPhonetic_ = true;
        else if (name == "t" && inInline_ && !inPhonetic_)
            startValue();
    }

    void endElement(std::string_view name) override {
        if (name == "v" || name == "t")
            capturing_ = false;
        else if (name == "c")
            endCell();
        else if (name == "is")
            inInline_ = false;
        else if (name == "rPh")
            inPhonetic_ = false;
        else if (name == "sheetData")
            inSheetData_ = false;
    }

    void characters(std::string_view text) override {
        if (!capturing_)
            return;
        if (value_.size() + text.size() > kMaxCellTextBytes)
            fail(kCellTextTooLong);
        else
            value_.append(text);
    }

private:
    // A row without a number follows the one before it. The column goes back to 0 so that cells
    // without a reference count from 1 again.
    void startRow(const char** attributes) {
        column_ = 0;
        const char* r = findAttribute(attributes, "r");
        if (r == nullptr) {
            ++row_;
        } else {
            long number = 0;
            const char* end = r + std::strlen(r);
            const auto parsed = std::from_chars(r, end, number);
            // For digits too many for a long, from_chars still moves past them all but leaves
            // `number` at 0. That tells a huge row number, reported as beyond the limits, from
            // text that is no number at all.
            const bool digitsOnly = parsed.ptr == end && number >= 0;
            if (digitsOnly && parsed.ec == std::errc::result_out_of_range) {
                fail("row " + quotedExcerpt(r) + kLimits);
                return;
            }
            if (parsed.ptr != end || parsed.ec != std::errc() || number < 1) {
                fail("the row number " + quotedExcerpt(r) + " is not valid");
                return;
            }
            if (number > kMaxRows) {
                fail("row " + quotedExcerpt(r) + kLimits);
                return;
            }
            row_ = static_cast<int>(number);
        }
        // Catches the counted rows, which passed none of the checks above: an unnumbered row after
        // the last allowed one ends up here.
        if (row_ > kMaxRows)
            fail("row " + std::to_string(row_) + kLimits);
    }

    void startCell(const char** attributes) {
        // Every cell counts, kept or not: the time a sheet takes is its cells', whichever
        // columns the caller keeps.
        if (++cellsSeen_ > options_.maxCells) {
            fail("the sheet holds more than " + groupedCount(options_.maxCells) + " cells");
            return;
        }
        const char* r = nullptr;
        const char* t = nullptr;
        const char* s = nullptr;
        // Expat gives names and values in turn, closed by a null pointer. One pass finds all three
        // attributes; testing the second character for the end keeps longer names starting with
        // the same letter out.
        for (const char** a = attributes; *a != nullptr; a += 2) {
            if ((*a)[0] == 'r' && (*a)[1] == '\0')
                r = a[1];
            else if ((*a)[0] == 't' && (*a)[1] == '\0')
                t = a[1];
            else if ((*a)[0] == 's' && (*a)[1] == '\0')
                s = a[1];
        }
        look_ = lookOf(s);
        if (r != nullptr) {
            const auto address = parseCellReference(r);
            if (!address) {
                fail("the cell reference " + quotedExcerpt(r) + " is not valid or" + kLimits);
                return;
            }
            // The cell's own reference wins over its row's number. After a cell "C5", a cell
            // without a reference becomes D5, even if the enclosing row said 3.
            row_ = address->row;
            column_ = address->column;
        } else {
            ++column_;
            // No row has been seen yet when a cell comes straight under `sheetData`; it is put in
            // row 1.
            if (row_ < 1)
                row_ = 1;
            if (column_ > kMaxColumns) {
                fail("a cell of row " + std::to_string(row_) + kLimits);
                return;
            }
        }
        type_ = cellType(t);
        value_.clear();
        hasValue_ = false;
        // Set last, so values are captured only for a cell whose place was accepted.
        inCell_ = true;
    }

    void startValue() {
        if (!inCell_)
            return;
        capturing_ = true;
        // Tells an empty value from none: an empty inline text is stored as an empty text, while a
        // cell with only a format is dropped. The buffer is not cleared here, so the several `t`
        // runs of an inline text join.
        hasValue_ = true;
    }

    void endCell() {
        inCell_ = false;
        capturing_ = false;
        // Cells outside the asked columns leave before their value is looked at, so a malformed
        // number there does not refuse the sheet.
        if (!hasValue_ || column_ < options_.columns.first || column_ > options_.columns.last)
            return;
        // Shared texts are left out of this sum: their characters were counted when the table was
        // read, and the cell stores just an index.
        const bool ownText = type_ == CellType::InlineText || type_ == CellType::FormulaText ||
                             type_ == CellType::Date || type_ == CellType::Error;
        if (ownText && sheet_.ownTextBytes() + value_.size() > options_.maxTextBytes) {
            fail("the sheet's texts take more than " + groupedCount(options_.maxTextBytes >> 20) +
                 " MB");
            return;
        }
        switch (type_) {
        case CellType::Number:
            storeNumber();
            break;
        case CellType::SharedText:
            storeSharedText();
            break;
        case CellType::InlineText:
        case CellType::FormulaText:
            decodeEscapes(value_);
            sheet_.addText(row_, column_, value_);
            break;
        case CellType::Date:
            // Kept as the text the file holds, not converted to a date number.
            sheet_.addText(row_, column_, value_);
            break;
        case CellType::Boolean:
            storeBoolean();
            break;
        case CellType::Error:
            sheet_.addError(row_, column_, value_);
            break;
        }
    }

    // The look of the cell format numbered `s`; a number not in the list (or no list) is plain.
    NumberLook lookOf(const char* s) const {
        if (s == nullptr || options_.looks == nullptr)
            return NumberLook::Plain;
        std::size_t index = 0;
        const char* end = s + std::strlen(s);
        const auto parsed = std::from_chars(s, end, index);
        // A bad format number is not an error, unlike a bad value: the number itself can still be
        // read. With three looks, "2" picks the last and "3" is plain.
        if (parsed.ptr != end || parsed.ec != std::errc() || index >= options_.looks->size())
            return NumberLook::Plain;
        return (*options_.looks)[index];
    }

    std::string cellName() const { return columnLetters(column_) + std::to_string(row_); }

    void storeNumber() {
        const std::string_view text = trimmed(value_);
        // A blank value leaves the cell empty instead of storing 0.
        if (text.empty())
            return;
        double number = 0.0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be used up, so "12x" is refused. The finite check is needed because
        // from_chars also reads "inf" and "nan" as numbers.
        if (parsed.ptr != text.data() + text.size() || parsed.ec != std::errc() ||
            !std::isfinite(number)) {
            fail("the cell " + cellName() + " holds " + quotedExcerpt(value_) +
                 ", which is not a number");
            return;
        }
        if (look_ == NumberLook::Plain)
            sheet_.addNumber(row_, column_, number);
        else
            sheet_.addLookingNumber(row_, column_, number, look_);
    }

    void storeSharedText() {
        const std::string_view text = trimmed(value_);
        std::uint64_t index = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), index);
        // Indexes count from 0, so with three texts "3" is already refused. The null test must
        // come before the size is asked, as a workbook may have no table.
        if (text.empty() || parsed.ptr != text.data() + text.size() || shared_ == nullptr ||
            index >= shared_->size()) {
            fail("the cell " + cellName() + " refers to shared text " + quotedExcerpt(value_) +
                 ", which the workbook does not hold");
            return;
        }
        sheet_.addSharedText(row_, column_, index);
    }

    void storeBoolean() {
        const std::string_view text = trimmed(value_);
        if (text == "1" || text == "true")
            sheet_.addBoolean(row_, column_, true);
        else if (text == "0" || text == "false")
            sheet_.addBoolean(row_, column_, false);
        else
            fail("the cell " + cellName() + " holds " + quotedExcerpt(value_) +
                 ", which is not TRUE or FALSE");
    }

    StoredSheet& sheet_;
    const StringTable* shared_;
    const SheetReadOptions& options_;
    bool inSheetData_ = false;
    bool inCell_ = false;
    bool inInline_ = false;
    bool inPhonetic_ = false;
    bool capturing_ = false;
    bool hasValue_ = false;
    CellType type_ = CellType::Number;
    NumberLook look_ = NumberLook::Plain;
    // Place of the latest cell, counted from 1; 0 means none yet. Cells and rows without a number
    // of their own go on from here.
    int row_ = 0;
    int column_ = 0;
    std::uint64_t cellsSeen_ = 0;
    std::string value_;
};

} // namespace

Result<std::unique_ptr<StoredSheet>> readXlsxSheet(const ZipPackage& package,
                                                   const std::string& part, const std::string& name,
                                                   std::shared_ptr<const StringTable> shared,
                                                   const SheetReadOptions& options) {
    // The sheet shares ownership of the table because its cells hold only indexes into it; the
    // handler needs it just for the parse and gets a plain pointer.
    auto sheet = std::make_unique<StoredSheet>(name, shared);
    SheetHandler handler(*sheet, shared.get(), options);
    Status status = parseXmlPart(package, part, options.maxPartBytes, handler);
    if (!status)
        return Error{status.error()};
    // Reached only after a full parse; on failure the partly filled sheet is dropped with the
    // error returned.
    sheet->finish();
    return sheet;
}

} // namespace tolvane::platform::workbook
