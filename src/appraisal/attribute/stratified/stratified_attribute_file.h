// The per-stratum data file of the stratified attribute appraisal: one line per stratum with
// its universe size, sample size and number of sample items with the characteristic of
// interest.  Read as a stream of numbers, three to a stratum; written in 14-column zones.
#pragma once

#include "appraisal/attribute/attribute_stratum.h"
#include "platform/result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolvane::appraisal::attribute {

enum class StratifiedFileProblem {
    NotFound,            // the file cannot be opened
    InvalidValue,        // a negative or fractional value, naming its stratum
    Unreadable,          // not a number, a missing value, beyond 32 bits, too many strata
    StrataCountMismatch, // a number of strata other than the form's
};

struct StratifiedFileError {
    StratifiedFileProblem problem;
    std::string message; // as shown to the user
};

// The strata read (stratum order 1 .. N), or why none were taken.  A file is taken whole or
// not at all, so a failed read never leaves half its values behind.
using StratifiedFileRead = std::variant<std::vector<AttributeStratum>, StratifiedFileError>;

// Reads the text of a data file for a form that names expectedStrata strata.  Universe sizes
// may carry a fraction (stored rounded half to even); sample sizes and counts must be whole;
// every value must be 0 or more and fit 32 bits.
StratifiedFileRead parseStratifiedAttributeData(std::string_view text, int expectedStrata);

// Opens and reads the file at path ("Data file not found.  Re-enter." when it cannot).
StratifiedFileRead readStratifiedAttributeFile(const std::filesystem::path& path,
                                               int expectedStrata);

// The text of the file: per stratum a line of three zones of 14 columns, each number written
// as a sign position, its digits and a blank; "\n" line ends.
std::string formatStratifiedAttributeData(const std::vector<AttributeStratum>& strata);

// Writes the file whole or not at all.
Status writeStratifiedAttributeFile(const std::filesystem::path& path,
                                    const std::vector<AttributeStratum>& strata);

} // namespace tolvane::appraisal::attribute
