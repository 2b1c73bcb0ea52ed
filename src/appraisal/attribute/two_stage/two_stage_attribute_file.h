// The data file of the two-stage attribute appraisal: per sampled primary unit its universe
// size, its sample size and the number of sampled items with the characteristic of interest,
// three whole numbers read as a stream (blanks, commas and line ends separate them, so a line
// may hold several units and a unit may span lines).  Written as the stratified file is.
#pragma once

#include "appraisal/attribute/unit_counts.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolvane::appraisal::attribute {

// The most primary units a two-stage attribute sample holds.
inline constexpr int kMaximumTwoStageUnits = 250;

enum class TwoStageFileProblem {
    NotFound,      // no file named, or it cannot be opened
    NotNumeric,    // a value of a unit is not a number
    InvalidValue,  // a value of a unit is negative or has a fraction
    Unreadable,    // the file ends inside a unit, a value beyond 32 bits, a 251st unit
    CountMismatch, // a number of units other than the form's
};

struct TwoStageFileError {
    TwoStageFileProblem problem;
    std::string message; // as shown to the user
};

// The units read (file order), or why none were taken: a file is taken whole or not at all.
using TwoStageFileRead = std::variant<std::vector<UnitCounts>, TwoStageFileError>;

// Reads the text for a form whose sample holds expectedUnits primary units.  Per unit k the
// three values are first tested for being numbers (universe size, sample size, items), then for
// being whole and not negative, in that order, each failure naming its unit.
TwoStageFileRead parseTwoStageAttributeData(std::string_view text, int expectedUnits);

// Opens and reads the file at path.
TwoStageFileRead readTwoStageAttributeFile(const std::filesystem::path& path, int expectedUnits);

} // namespace tolvane::appraisal::attribute
