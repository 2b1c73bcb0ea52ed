// The strata table of the stratified sample size as the strata dialog fills it: the values read
// back from its boxes, the name's length, and the check of the whole table on OK.
#pragma once

#include "state/stratified_size_state.h"

#include <optional>
#include <string>

namespace tolvane::samplesize {

inline constexpr int kStratumNameLength = 16;
inline constexpr const char* kNameTruncated = "Stratum Name has been truncated to 16 characters.";
inline constexpr const char* kNotANumber = "This entry is not a valid number.";

// A name cut to its first 16 characters (a UTF-8 sequence counts as one character).
std::string cutStratumName(const std::string& name);
// True when the name is longer than 16 characters.
bool stratumNameTooLong(const std::string& name);

// The number a mean or standard deviation box holds, rounded to two decimals (halves away from
// zero); nothing for a text that is not a finite number.
std::optional<double> stratumDecimalValue(const std::string& text);
// The number a universe size box holds, rounded to a whole number (halves away from zero).
std::optional<double> stratumWholeValue(const std::string& text);

// The first failing entry of strata 1..n, in stratum order and within a stratum name, mean,
// standard deviation, universe size; nothing when every stratum is complete.  A universe of
// one item is refused: each stratum is sampled with at least two items.
std::optional<std::string> checkStrataTable(const state::StratifiedSizeState& s, int n);

} // namespace tolvane::samplesize
