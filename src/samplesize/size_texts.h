// How the results forms write a size into a box; the reports print these same texts.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane::samplesize {

// Attribute size: "---" for 0 or less (-99 included), "n (*)" from 1 to 29, plain digits above.
std::string attributeSizeText(std::int32_t size);

// Variable grid cell: "" for a cell not requested (-99), "---" for any other size of 0 or less,
// "n (*)" below 30, plain digits (no separators) from 30 on.
std::string gridCellText(double size);

} // namespace tolvane::samplesize
