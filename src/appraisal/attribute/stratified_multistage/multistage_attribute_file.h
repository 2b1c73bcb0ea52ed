// The per-stratum figures of the stratified multistage attribute appraisal: each stratum's
// estimated percentage, the standard error of that percentage (both in percent: 5 is 5 percent)
// and its universe size.  They are typed into the input form's grid or kept in a data file of
// numbers, three to a stratum; this file checks both kinds of entry with the form's words, reads
// and writes the data file and lays out its printed listing.
#pragma once

#include "platform/result.h"
#include "stats/stratum_combination.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolvane::appraisal::attribute {

inline constexpr const char* kMultistageFileUnreadable =
    "The program cannot read your data file.  Check the format of this file.";
inline constexpr const char* kMultistageStrataDisagree =
    "The number of strata in the data file does not agree with the number of strata specified in "
    "the input form.  Check your data.";

enum class MultistageFileProblem {
    NotFound,            // no file named, or it cannot be opened
    InvalidValue,        // a field that is not a number, or a value out of its range
    Unreadable,          // a group cut short, more than 500 strata, an unreadable file
    StrataCountMismatch, // a number of strata other than the form's
};

struct MultistageFileError {
    MultistageFileProblem problem;
    std::string message; // as shown to the user
};

// The strata of a data file (stratum 1 first), taken whole or not at all: a file that fails
// leaves the form's entries as they were.
using MultistageFileRead = std::variant<std::vector<stats::PercentStratum>, MultistageFileError>;

// Reads the numbers of a data file's text, three to a stratum (separated by blanks, tabs, commas
// or line ends), and checks each stratum in turn; a file of another number of strata than
// expectedStrata is refused after it was read.  Universe sizes must be whole, 0 or more and
// below 10^15 (beyond that the units digit of a total is not held).
MultistageFileRead parseMultistageAttributeData(std::string_view text, int expectedStrata);

// Opens and reads the file at path.
MultistageFileRead readMultistageAttributeFile(const std::filesystem::path& path,
                                               int expectedStrata);

// The file's text: one line per stratum, the three numbers in the print statement's form, each
// starting a 14-column print zone; "\n" line ends.
std::string formatMultistageAttributeData(const std::vector<stats::PercentStratum>& strata);

// Writes the file whole or not at all.
Status writeMultistageAttributeFile(const std::filesystem::path& path,
                                    const std::vector<stats::PercentStratum>& strata);

// The texts of a stratum's three grid cells (estimate, standard error, universe size).
using MultistageGridRow = std::array<std::string, 3>;

// DONE: the grid's strata checked in stratum order, every cell before any is taken; the first
// failure names its stratum.  Empty cells, texts that are not numbers, an estimate outside 0 to
// 100, a universe size of a billion or more or not whole are refused.
Result<std::vector<stats::PercentStratum>>
checkMultistageGridRows(const std::vector<MultistageGridRow>& rows);

// "Print Input Data": two heading lines and a line per stratum.
std::vector<std::string>
multistageAttributeListing(const std::vector<stats::PercentStratum>& strata);

} // namespace tolvane::appraisal::attribute
