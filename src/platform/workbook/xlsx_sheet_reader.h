// Reads one worksheet part of an .xlsx package into a StoredSheet, streaming its XML.
#pragma once

#include "platform/result.h"
#include "platform/workbook/stored_sheet.h"
#include "platform/workbook/zip_package.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tolvane::platform::workbook {

struct SheetReadOptions {
    ColumnRange columns;
    std::uint64_t maxPartBytes = 0;
    std::uint64_t maxCells = 0;
    std::uint64_t maxTextBytes = 0; // the sheet's own texts (inline, formula results, errors)
};

// The declared dimension of the sheet is not trusted: the sheet holds what its cells say.
Result<std::unique_ptr<StoredSheet>> readXlsxSheet(const ZipPackage& package,
                                                   const std::string& part, const std::string& name,
                                                   std::shared_ptr<const StringTable> shared,
                                                   const SheetReadOptions& options);

} // namespace tolvane::platform::workbook
