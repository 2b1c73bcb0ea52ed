// Whether a written number holds a decimal comma ("450,25", "1.250,00"): the one rule that every
// reader of text asks, whether its file's commas part numbers or group thousands.
#pragma once

#include <cstddef>
#include <string_view>

namespace tolvane::datasources {

// Where the digits that begin `text` end, no-break spaces that group them in thousands taken
// with them ("1<no-break space>234"): the whole number part of an amount.
std::size_t groupedDigitsEnd(std::string_view text);

// Whether `token` is written with a decimal comma: digits, a comma and one or two digits, the
// digits grouped in thousands by points ("1.234,56", "12.345.678,9"), by no-break spaces or not,
// after signs and currency signs or none ("-$12,50").
bool hasDecimalComma(std::string_view token);

// Whether the one comma of `token` may be a decimal comma: after a number's digits, before one
// or two digits ("12,50", "1.250,00"), whatever follows those ("12,50EUR").
bool mayBeDecimalComma(std::string_view token);

// Whether `token` holds a number written with a decimal comma that no list of whole numbers
// writes: two digits after its one comma, the first a zero ("450,00", "-12,05"), where a whole
// number stands without it ("0", "5").
bool zeroLedDecimalComma(std::string_view token);

} // namespace tolvane::datasources
