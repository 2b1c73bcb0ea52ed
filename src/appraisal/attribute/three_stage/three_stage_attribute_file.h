// The data file of the three-stage attribute appraisal: a primary-unit line (its identifier,
// then M(i), its secondary units in the universe, and m(i), those in the sample) followed by
// m(i) secondary-unit lines (the identifier, then K(j), k(j) and a(j)).  Lines are read from
// their right end; the identifier is what stands left of the numbers.  A line holding "3E33"
// after the first is a group marker and is skipped.  Numbers may carry thousands commas.  A
// heading above the first primary unit (lines of words) is passed over; one that names one side
// of the ledger is refused.
#pragma once

#include "appraisal/attribute/three_stage/three_stage_sample.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace tolvane::appraisal::attribute {

// Identifiers are kept to these widths (without the blanks that fill their columns).
inline constexpr std::size_t kPrimaryUnitIdWidth = 25;
inline constexpr std::size_t kSecondaryUnitIdWidth = 24;

struct ThreeStageFileError {
    std::string message;    // as shown to the user
    bool blankLine = false; // the file holds an empty line
};

using ThreeStageFileRead = std::variant<ThreeStageAttributeSample, ThreeStageFileError>;

// Reads the text for a form whose number of third-stage units in the universe is T (0:
// unknown) and of primary units in the universe N.  The sample is taken whole or not at all.
// A secondary-unit line that ends before all three numbers were read keeps -1 for those not read
// (the appraisal reports it); every other fault ends the read with its message.
ThreeStageFileRead parseThreeStageAttributeData(std::string_view text, std::int64_t N,
                                                std::int64_t T);

// Opens and reads the file at path.
ThreeStageFileRead readThreeStageAttributeFile(const std::filesystem::path& path, std::int64_t N,
                                               std::int64_t T);

} // namespace tolvane::appraisal::attribute
