// The part of a workbook every reader shares: the list of worksheets, the active one, and the
// sheets read so far.  A reader supplies only the reading of one sheet (SheetSource).
#pragma once

#include "platform/out_of_memory.h"
#include "platform/workbook/stored_sheet.h"
#include "platform/workbook/workbook.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tolvane::platform::workbook {

class SheetSource {
public:
    virtual ~SheetSource() = default;
    // Reads worksheet `index` (0-based, in workbook order), keeping the cells in `columns`.
    virtual Result<std::unique_ptr<StoredSheet>>
    readSheet(std::size_t index, const std::string& name, ColumnRange columns) = 0;
};

class LoadedWorkbook final : public Workbook {
public:
    // `activeIndex` indexes `names`; the path names the file in messages.
    LoadedWorkbook(std::string path, std::vector<std::string> names, std::size_t activeIndex,
                   std::unique_ptr<SheetSource> source);

    // The names as lists and messages show them (database::distinctShownNames).
    std::vector<std::string> sheetNames() const override { return names_; }
    Result<const Sheet*> activeSheet(ColumnRange columns = {}) override;
    Result<const Sheet*> sheet(const std::string& name, ColumnRange columns = {}) override;

private:
    struct Read {
        ColumnRange columns;
        std::unique_ptr<StoredSheet> sheet;
    };
    Result<const Sheet*> load(std::size_t index, ColumnRange columns);

    std::string path_;
    std::vector<std::string> names_;
    // Each name shown alone (database::shownName), before the list told alike ones apart: by
    // them a typed name that fits several sheets is told as such.
    std::vector<std::string> shownAlone_;
    std::size_t activeIndex_;
    std::unique_ptr<SheetSource> source_;
    std::vector<std::vector<Read>> read_; // per sheet, every column range read so far
};

// Whether the file at `path` begins as an .xls workbook (a compound file) does: one that only the
// reader program parses.  Reads its first bytes, without waiting on a pipe.
bool isCompoundFile(const std::string& path);

// Messages shared by the readers.
std::string damagedMessage(const std::string& path, const std::string& detail);
// For content that is well formed but beyond what can be read (too large, out of range).
std::string unreadableMessage(const std::string& path, const std::string& detail);
// The detail of unreadableMessage() for a file whose reading ran out of memory is
// platform::kNotEnoughMemory.
// 50000000 -> "50,000,000", for counts in messages.
std::string groupedCount(std::uint64_t count);
std::string notWorkbookMessage(const std::string& path);
// "The file "<path>" is a pipe, a socket or a device, not a workbook."
std::string notRegularFileMessage(const std::string& path);

} // namespace tolvane::platform::workbook
