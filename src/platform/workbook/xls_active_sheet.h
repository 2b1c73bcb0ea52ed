// The sheet an .xls workbook marks active, which freexl does not report.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tolvane::platform::workbook {

// Index of the active sheet in freexl's list of `worksheetsListed` sheets, or nothing when the
// file does not say (the caller then takes the first sheet).
std::optional<std::size_t> xlsActiveSheetIndex(const std::string& path,
                                               std::size_t worksheetsListed);

} // namespace tolvane::platform::workbook
