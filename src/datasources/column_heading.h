// A heading that holds a number of its own ("Payments 2024") above the records of a column file,
// told by the rule every reader of a text file shares (heading_line.h): passed over, as the
// free-form reader and the probe pass it over, instead of its number becoming the first value of
// the first record.
#pragma once

#include <cstddef>
#include <string_view>

namespace tolvane::datasources {

// The number (from `firstLine`) of the line of `text` that is such a heading, 0 for none: the
// first line that holds a digit, where it begins with a word and the data lines after it tell it
// for a heading.  `labelled`: the records begin with an item number, not with an amount.
std::size_t headingAboveRecords(std::string_view text, std::size_t firstLine, bool labelled);

} // namespace tolvane::datasources
