// A whole number written with a comma before every group of three digits, as the results forms
// write universe sizes: below 1,000 the number keeps the blank that stands in place of a sign
// (" 850"); from 1,000 on it has no leading blank ("1,234,567").
#pragma once

#include <cstdint>
#include <string>

namespace tolvane::platform {

// The grouped text of a value of zero or more; a negative value is written with "-" in place
// of the blank and its digits grouped the same way.
std::string ThousandsSeparatorFormat(std::int64_t value);

} // namespace tolvane::platform
