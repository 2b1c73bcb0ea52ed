// Reading .xlsx workbooks: a zip of XML parts, read with libzip and streamed through expat.
#pragma once

#include "platform/workbook/workbook.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tolvane::platform::workbook {

// Bounds on what one workbook may cost, so that a crafted file gives an error, not an exhausted
// machine: a small zip can unpack to gigabytes of cells or texts.  The defaults are far above any
// real audit workbook (a frame of a million rows of ten columns, a million texts of 60
// characters) and keep the reading to seconds and a few hundred MB.
struct ReadLimits {
    std::uint64_t maxPartBytes = std::uint64_t{1} << 30; // unpacked size of one XML part
    std::uint64_t maxCells = 10'000'000;                 // cells kept from one sheet
    std::uint64_t maxTextBytes = 64ull << 20; // characters of the shared texts, and of one
                                              // sheet's own texts
};

Result<std::unique_ptr<Workbook>> openXlsx(const std::string& path, const ReadLimits& limits = {});

} // namespace tolvane::platform::workbook
