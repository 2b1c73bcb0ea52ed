/*
 * Answers a request for a worksheet, by name or for the active one, by turning it into a place in
 * the sheet list and reading that sheet when it is first needed. activeSheet() and sheet() only
 * find the place; load() looks in read_ for an earlier read that is wide enough, and otherwise
 * reads through the SheetSource and keeps the result. The sheets handed out belong to this object,
 * so their pointers must not outlive it. The free functions word the messages.
 */
#include "platform/workbook/loaded_workbook.h"

#include "platform/database/messages.h"
#include "platform/database/names.h"

#include <algorithm>
#include <cctype>
#include <new>

namespace tolvane::platform::workbook {

namespace {

// The four-iterator std::equal also compares lengths, so a prefix is no match. The casts keep
// bytes above 0x7F from reaching std::tolower as negative values, which it does not allow.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool covers(ColumnRange outer, ColumnRange inner) {
    return outer.first <= inner.first && inner.last <= outer.last;
}

} // namespace

std::string damagedMessage(const std::string& path, const std::string& detail) {
    return "The workbook \"" + path + "\" is damaged and cannot be read (" + detail + ").";
}

std::string unreadableMessage(const std::string& path, const std::string& detail) {
    return "The workbook \"" + path + "\" cannot be read (" + detail + ").";
}

std::string groupedCount(std::uint64_t count) {
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234567" gets one at i =
        // 1 (six left) and at i = 4 (three left). The test on i keeps "123" from starting with
        // one.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(digits[i]);
    }
    return grouped;
}

std::string notWorkbookMessage(const std::string& path) {
    return "The file \"" + path + "\" is not an Excel workbook (.xlsx or .xls).";
}

std::string notRegularFileMessage(const std::string& path) {
    return "The file \"" + path + "\" is a pipe, a socket or a device, not a workbook.";
}

// read_ is sized from the member names_, as the parameter has been moved from by then; this needs
// names_ to be declared before read_.
LoadedWorkbook::LoadedWorkbook(std::string path, std::vector<std::string> names,
                               std::size_t activeIndex, std::unique_ptr<SheetSource> source)
    : path_(std::move(path)), names_(std::move(names)), activeIndex_(activeIndex),
      source_(std::move(source)), read_(names_.size()) {
    // The names as lists and messages show them, each distinct, by which a name picked from a
    // list finds its own sheet: a workbook's bytes may name a sheet anything, two sheets alike
    // among them.  A sheet is read by its place.
    shownAlone_.reserve(names_.size());
    for (const std::string& name : names_)
        shownAlone_.push_back(database::shownName(name));
    // An index found in names_ also picks the slot in read_ and the sheet asked of the source, so
    // the list must keep its order and length.
    names_ = database::distinctShownNames(names_, "sheet");
}

Result<const Sheet*> LoadedWorkbook::activeSheet(ColumnRange columns) {
    if (names_.empty())
        return Error{"The workbook \"" + path_ + "\" has no worksheet."};
    // An active index past the list falls back to the first sheet: 5 in a workbook of three gives
    // 0.
    return load(activeIndex_ < names_.size() ? activeIndex_ : 0, columns);
}

Result<const Sheet*> LoadedWorkbook::sheet(const std::string& name, ColumnRange columns) {
    // An exact match goes first, so that "data" and "Data" in one workbook can both be reached;
    // case is ignored only when there is none.
    auto found = std::find(names_.begin(), names_.end(), name);
    if (found == names_.end())
        found = std::find_if(names_.begin(), names_.end(),
                             [&](const std::string& n) { return sameIgnoringCase(n, name); });
    if (found == names_.end()) {
        if (const std::size_t fitting = database::namesFitting(shownAlone_, name); fitting > 1)
            return database::messages::fitsMany(name, fitting, "sheet",
                                                "the workbook \"" + path_ + "\"");
        return Error{"The workbook \"" + path_ + "\" has no sheet named \"" +
                     database::shownName(name) + "\"."};
    }
    return load(static_cast<std::size_t>(found - names_.begin()), columns);
}

Result<const Sheet*> LoadedWorkbook::load(std::size_t index, ColumnRange columns) {
    // The range is clamped before it is compared or stored, so 0 to 5 is kept as 1 to 5. One that
    // starts beyond kMaxColumns ends up empty and is refused.
    columns.first = std::max(columns.first, 1);
    columns.last = std::min(columns.last, kMaxColumns);
    if (columns.first > columns.last)
        return Error{"No columns of a sheet were asked for (first column " +
                     std::to_string(columns.first) + ", last " + std::to_string(columns.last) +
                     ")."};
    // One earlier read must cover the whole request: after reads of 1 to 5 and 6 to 10, asking for
    // 4 to 7 reads again. The sheet returned may hold more columns than asked for.
    for (const Read& done : read_[index])
        if (covers(done.columns, columns))
            return static_cast<const Sheet*>(done.sheet.get());
    // Whatever a sheet makes the reader allocate, running out ends the reading, not the program.
    return refuseWhenMemoryRunsOut(
        [&]() -> Result<const Sheet*> {
            auto sheet = source_->readSheet(index, names_[index], columns);
            if (!sheet)
                return Error{sheet.error()};
            // Only a successful read is kept, so a failed one is tried again at the next request.
            // Growing the vector moves the owning pointers, not the sheets, and pointers given out
            // earlier stay valid.
            read_[index].push_back(Read{columns, std::move(sheet.value())});
            return static_cast<const Sheet*>(read_[index].back().sheet.get());
        },
        [&]() -> Result<const Sheet*> {
            return Error{unreadableMessage(path_, kNotEnoughMemory)};
        });
}

} // namespace tolvane::platform::workbook
