// The number a field of a data file spells, parsed where it stands.
#pragma once

namespace tolvane::datasources {

// Reads [first, last) whole as a number as std::from_chars (general format) reads one: an
// optional "-", digits with an optional decimal point, an optional exponent.  False when the
// characters are not one number, or it is not finite.  Plain decimals of up to 15 digits, as
// data files hold, are converted directly (exact, see the definition); others go through
// std::from_chars.  Uses "." whatever the locale.
bool parseDecimalNumber(const char* first, const char* last, double& value);

} // namespace tolvane::datasources
