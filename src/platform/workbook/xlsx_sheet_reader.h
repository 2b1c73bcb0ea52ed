// Reads one worksheet part of an .xlsx package into a StoredSheet, streaming its XML.
#pragma once

#include "platform/result.h"
#include "platform/workbook/stored_sheet.h"
#include "platform/workbook/zip_package.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tolvane::platform::workbook {

struct SheetReadOptions {
    ColumnRange columns;
    std::uint64_t maxPartBytes = 0;
    std::uint64_t maxCells = 0;
    std::uint64_t maxTextBytes = 0; // the sheet's own texts (inline, formula results, errors)
    // The look of each cell format (a cell's "s"), so that a number shown as a date, a time or a
    // percentage is kept as such; none: every number is plain.
    const std::vector<NumberLook>* looks = nullptr;
};

// The declared dimension of the sheet is not trusted: the sheet holds what its cells say.
Result<std::unique_ptr<StoredSheet>> readXlsxSheet(const ZipPackage& package,
                                                   const std::string& part, const std::string& name,
                                                   std::shared_ptr<const StringTable> shared,
                                                   const SheetReadOptions& options);

} // namespace tolvane::platform::workbook
