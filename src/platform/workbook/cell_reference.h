// "A1" references without a std::string, for the sheet readers' inner loop.
#pragma once

#include "platform/workbook/workbook.h"

#include <optional>
#include <string_view>

namespace tolvane::platform::workbook {

// As parseA1(): letters then digits, each optionally after "$", within the sheet's limits.
std::optional<CellAddress> parseCellReference(std::string_view address);

} // namespace tolvane::platform::workbook
