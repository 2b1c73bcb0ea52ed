// Reading .xlsx workbooks: a zip of XML parts, read with libzip and streamed through expat.
#pragma once

#include "platform/workbook/workbook.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tolvane::platform::workbook {

// Bounds on what one workbook may cost, so that a crafted file gives an error, not an exhausted
// machine.  The defaults are far above any real sample sheet.
struct ReadLimits {
    std::uint64_t maxPartBytes = std::uint64_t{1} << 30; // unpacked size of one XML part
    std::uint64_t maxCells = 50'000'000;                 // cells kept from one sheet
};

Result<std::unique_ptr<Workbook>> openXlsx(const std::string& path, const ReadLimits& limits = {});

} // namespace tolvane::platform::workbook
