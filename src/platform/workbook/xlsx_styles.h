// The looks of an .xlsx workbook's cell formats: which cells show their numbers as dates, times
// or percentages, by the number format of each cell format (a cell's "s" is its index).
#pragma once

#include "platform/result.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/zip_package.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::platform::workbook {

// The look of each cell format of the styles part `part`, in order.
Result<std::vector<NumberLook>> readCellLooks(const ZipPackage& package, const std::string& part,
                                              std::uint64_t maxPartBytes);

} // namespace tolvane::platform::workbook
