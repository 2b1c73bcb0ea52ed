// Whether a cell's or a field's text is a number, and which.
#pragma once

#include "platform/workbook/workbook.h"

#include <optional>
#include <string_view>

namespace tolvane::datasources {

// The number a typed text, a workbook's text cell or a database's text value stands for: one
// amount as the text readers read it (readToken), blanks around it allowed: a sign, a currency
// symbol, thousands groupings that leave the value plain ("1,234.50", "1'234", "1,23,456.00"),
// a decimal point and an exponent ("1.5E3").  Anything else is not a number: an empty text, a
// decimal comma ("12,5", "1,0000"), two numbers ("1 10"), a word, NaN.  "." is the decimal
// point whatever the locale.
std::optional<double> parseNumericText(std::string_view text);

// The number of a workbook cell as readCell judges it (value_reading.h): a plain number as it
// is, a text cell by the text readers' rules for one amount ("1,250.00", "1250.00 USD"); nothing
// for any other cell (an error or logical value, a number shown as a date or a percentage).
std::optional<double> cellNumber(const platform::workbook::CellValue& cell);

} // namespace tolvane::datasources
