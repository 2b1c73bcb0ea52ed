// What a line of an examined-and-audited data file holds where it does not hold two values.
#pragma once

#include "datasources/free_form_tokenizer.h"

#include <cstddef>
#include <string>

namespace tolvane::datasources {

// The sentence that follows "There is a value missing in line 5 of your data file." for a line
// that does not hold an item number and two values: how many values it holds, and the value
// beyond the two or the item number without them, as written ("  Line 5 holds 3 values after
// its item number \"4\", where a line holds two (the examined and the audited value); its third
// is \"12.00\".").  A totals line or a balance brought or carried forward is named for its word,
// as every reader names it.
std::string twoValueLineSentence(const TokenizedLine& line, std::size_t number);

} // namespace tolvane::datasources
