// Whether a cell's or a field's text is a number, and which.
#pragma once

#include <optional>
#include <string_view>

namespace tolvane::datasources {

// The number a text stands for: blanks around it, a leading "+" or "-", thousands commas, a
// leading "$", a decimal point and an exponent ("1.5E3") are accepted; anything else, an empty
// text included, is not a number.  Uses "." as the decimal point whatever the locale.
std::optional<double> parseNumericText(std::string_view text);

} // namespace tolvane::datasources
