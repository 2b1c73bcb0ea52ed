// Whether a cell's or a field's text is a number, and which.
#pragma once

#include "platform/workbook/workbook.h"

#include <optional>
#include <string_view>

namespace tolvane::datasources {

// The number a text stands for: blanks around it, a leading "+" or "-", thousands commas (in
// groups of three, see separatesThousands), a leading "$", a decimal point and an exponent
// ("1.5E3") are accepted; anything else, an empty text and a decimal comma ("12,5") included, is
// not a number.  Uses "." as the decimal point whatever the locale.
std::optional<double> parseNumericText(std::string_view text);

// The number of a workbook cell: a number as it is, a text cell by the rules above (a number
// stored as text reads as that number); nothing for any other cell.
std::optional<double> cellNumber(const platform::workbook::CellValue& cell);

} // namespace tolvane::datasources
