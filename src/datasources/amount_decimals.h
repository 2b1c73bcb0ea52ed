// What an amount as written tells of its decimals, as every reader of amounts judges them: how
// many digits stand after its point, whether the last of them is a written zero, and whether a
// currency sign or a character outside ASCII marks it.
#pragma once

#include <cstdint>
#include <string_view>

namespace tolvane::datasources {

// The bit of the number of digits after the point of an amount as written (bit 0 without a
// point, bit 15 for fifteen and more); none for the Swiss "450.-", whose dash stands for any
// number of zeros, nor for digits of another script, whose decimal point may be their own.
std::uint32_t decimalsBit(std::string_view amount);

// Whether the decimals of an amount as written end in a zero ("500.00", "12.50", "$1.0").
bool endsInWrittenZero(std::string_view amount);

// Whether a number as written is written whole ("3", not "3.", "3.00" or "3e0"): a count may be,
// as every reader holds a whole value alone that may count the values above it.
inline bool writtenWhole(std::string_view written) {
    return !written.empty() && written.find_first_of(".eE") == std::string_view::npos;
}

// An amount written without a currency sign or any character outside ASCII ("1,234.56").
bool isPlainAmount(std::string_view amount);

} // namespace tolvane::datasources
