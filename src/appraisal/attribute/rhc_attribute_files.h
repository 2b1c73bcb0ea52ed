// The input files of the RHC attribute appraisals.
//
// The data file holds per sampled unit (a primary unit of the two-stage sample, a secondary unit
// of the three-stage one) its sample size and the number of sampled items with the
// characteristic of interest.  The first number of every line is the line's label and is
// skipped; the others pair up in file order, across line ends.  Blanks, tabs and commas separate
// numbers.
//
// The unit files describe the sampled units, each line read from its right end (the numbers at
// the right, the identifier the text left of them): the two-stage primary-unit file (the summary
// that an RHC selection writes, read unchanged) and the three-stage file of primary-unit lines,
// each followed by as many secondary-unit lines as its last number says.  A heading above the
// units (lines of words) is passed over; one that names one side of the ledger is refused.
//
// Every read gives the whole file or one message naming its line or unit; nothing partial.
#pragma once

#include "platform/result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::appraisal::attribute {

// One record of a data file.
struct RhcCountRecord {
    double sample = 0.0; // sampled items (whole, not below -32,768)
    double items = 0.0;  // of those, the items with the characteristic of interest
    bool operator==(const RhcCountRecord&) const = default;
};

// The capacities of a data file.
struct RhcCountDataLimits {
    std::size_t maxNumbersPerLine = 0;
    std::size_t maxRecords = 0;
};
inline constexpr RhcCountDataLimits kRhcTwoStageDataLimits{3000, 3000};
inline constexpr RhcCountDataLimits kRhcThreeStageDataLimits{200, 4000};

inline constexpr const char* kRhcCannotReadData =
    "The program cannot read your data file.  Check the format of this file.";

// The records of a data file.  A number left without its partner at the end is dropped.  Refused,
// naming the line: a number that does not read, too many numbers on a line, too many records, a
// value that is not a whole number or a count outside -32,768 ... 32,767.
Result<std::vector<RhcCountRecord>> parseRhcCountData(std::string_view text,
                                                      const RhcCountDataLimits& limits);
// Opens and reads the data file ("Data file not found.  Re-enter." when it cannot be opened).
Result<std::vector<RhcCountRecord>> readRhcCountDataFile(const std::filesystem::path& path,
                                                         const RhcCountDataLimits& limits);

// ---- The two-stage primary-unit file ----

struct RhcPrimaryUnitLine {
    std::string id;                     // at most 30 characters
    std::int64_t secondaryUniverse = 0; // M_i, at least 1
    double size = 0.0;                  // z_i, positive
    double groupSize = 0.0;             // Z_i, positive
    std::int64_t groupUnits = 0;        // N_i, at least 1
    bool operator==(const RhcPrimaryUnitLine&) const = default;
};

inline constexpr const char* kRhcPrimaryUnitFileNotFound = "P.U. file not found.  Re-enter.";
inline constexpr const char* kRhcCannotReadPrimaryUnitFile =
    "The program cannot read your P.U. file.  Check the format of this file.";

// The first `count` units of the file (empty lines are passed over).  Fields are checked from the
// right as they are read ("There is a problem with primary unit " + i + the field's sentence); a
// line without its four numbers, a file with fewer units than `count`, or one with more, is
// refused with the line or unit named.
Result<std::vector<RhcPrimaryUnitLine>> parseRhcPrimaryUnitFile(std::string_view text,
                                                                std::size_t count);
Result<std::vector<RhcPrimaryUnitLine>> readRhcPrimaryUnitFile(const std::filesystem::path& path,
                                                               std::size_t count);

// ---- The three-stage P.U./S.U. file ----

struct RhcPrimaryUnitEntry {
    std::string id;                     // at most 30 characters
    std::int64_t secondaryUniverse = 0; // N_p, secondary units in the primary unit
    double size = 0.0;                  // z_p
    double groupSize = 0.0;             // Zg_p
    std::int64_t groupUnits = 0;        // G_p, primary units in its group
    std::int64_t sampledSecondary = 0;  // n_p, the secondary-unit lines that follow
    bool operator==(const RhcPrimaryUnitEntry&) const = default;
};

struct RhcSecondaryUnitEntry {
    std::string id;                 // at most 30 characters
    std::int64_t thirdUniverse = 0; // M_k, third-stage units in the secondary unit
    double size = 0.0;              // z_k
    double groupSize = 0.0;         // Z_k
    std::int64_t groupUnits = 0;    // G_k, secondary units in its group
    bool operator==(const RhcSecondaryUnitEntry&) const = default;
};

struct RhcThreeStageUnits {
    std::vector<RhcPrimaryUnitEntry> primaries;
    std::vector<RhcSecondaryUnitEntry> secondaries; // those of primary unit 1 first, and so on
};

inline constexpr std::size_t kRhcMaxPrimaryUnits = 200;
inline constexpr std::size_t kRhcMaxSecondaryUnits = 4000;
inline constexpr const char* kRhcUnitFileNotFound = "P.U./S.U. file not found.  Re-enter.";
inline constexpr const char* kRhcCannotReadUnitFile =
    "The program cannot read your P.U./S.U. file.  Check the format of this file.";

// The whole file (empty lines are passed over).  Fields are checked from the right as they are
// read, each failure naming the primary unit; a line without its numbers, the end of the file
// inside a block, more than 200 primary units or 4,000 secondary units are refused.
Result<RhcThreeStageUnits> parseRhcThreeStageUnitFile(std::string_view text);
Result<RhcThreeStageUnits> readRhcThreeStageUnitFile(const std::filesystem::path& path);

} // namespace tolvane::appraisal::attribute
