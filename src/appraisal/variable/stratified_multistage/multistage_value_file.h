// The value file of the stratified multistage appraisal: one line per stratum with its point
// estimate and standard error, each in the print statement's number form, the second starting
// in the next 14-column print zone.  Read back as a stream of numbers, two per stratum.
#pragma once

#include "appraisal/variable/stratified_multistage/stratum_pair.h"
#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolvane::appraisal::variable {

// The message of a file that cannot be opened.
inline constexpr const char* kValueFileCannotOpen = "The program cannot open your input file.";

// The pairs of a file's text, strata 1, 2, 3 … in order.  A file is taken whole or not at all:
// a value that is not a number, a pair cut short by the end of the file or more than 500 pairs
// give "The program had trouble reading your input file." with the line or stratum named.
Result<std::vector<StratumPair>> parseMultistageValues(std::string_view text);

// Reads the file at path (kValueFileCannotOpen when it cannot be read) and parses it.
Result<std::vector<StratumPair>> readMultistageValueFile(const std::string& path);

// One line of the file, without its line end: " 1000          30 ".
std::string formatMultistageValueLine(const StratumPair& pair);

// Writes one line per pair, whole or not at all.
Status writeMultistageValueFile(const std::string& path, const std::vector<StratumPair>& pairs);

} // namespace tolvane::appraisal::variable
