// The units of a three-stage sample: per sampled primary unit its identifier and how many
// secondary units its universe and its sample hold; per sampled secondary unit its identifier and
// how many third-stage units (items) its universe and its sample hold.  They come from two text
// files (each line parsed from the right), two sheets of a workbook or two database tables.
// Every reader gives all the units or the one message that refuses the source; nothing partial.
#pragma once

#include "datasources/excel_cell_address_reader.h"
#include "platform/database/database.h"
#include "platform/result.h"
#include "platform/workbook/workbook.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

struct ThreeStagePrimaryUnit {
    std::string id;
    std::int64_t universe = 0; // M_i, secondary units in its universe
    std::int64_t sample = 0;   // m_i, secondary units sampled
    bool operator==(const ThreeStagePrimaryUnit&) const = default;
};

struct ThreeStageSecondaryUnit {
    std::string id;
    double universe = 0.0;   // M_ij, third-stage units in its universe (a fraction is kept)
    std::int64_t sample = 0; // n_ij, items sampled
    bool operator==(const ThreeStageSecondaryUnit&) const = default;
};

// The secondary units follow each other grouped by primary unit: the first m_1 belong to primary
// unit 1, the next m_2 to primary unit 2, and so on.
struct ThreeStageUnits {
    std::vector<ThreeStagePrimaryUnit> primary;
    std::vector<ThreeStageSecondaryUnit> secondary;

    // Index (0-based) of the first secondary unit of primary unit i (0-based).
    std::size_t firstSecondaryOf(std::size_t i) const;
    // Total of n_ij: the number of sample items.
    std::int64_t itemCount() const;
};

// The most secondary units one sample may hold.
inline constexpr std::int64_t kMaxSecondaryUnits = 50000;
// The width the identifiers of the unit text files are cut or filled to.
inline constexpr std::size_t kThreeStageIdWidth = 25;

inline constexpr const char* kPrimaryUnitFileEnd =
    "The program encountered an end-of-file in your primary unit file.  Make sure the number of "
    "primary units in this file is correct.";
inline constexpr const char* kBlankPrimaryUnitId =
    "The program encountered a blank primary unit ID in your primary unit spreadsheet.  Make "
    "sure the number of primary units in this spreadsheet is correct.";
inline constexpr const char* kPrimaryUnitTableError =
    "The program encountered an error in your primary unit table.  Make sure the number of "
    "primary units in this table is correct.";

// The same where the fault lies in the table of the secondary units.
inline constexpr const char* kSecondaryUnitTableError =
    "The program encountered an error in your secondary unit table.";

// "The number of secondary units in the universe is less than the number of secondary units in
// the sample for primary unit " & i & "."
std::string secondaryUniverseBelowSampleMessage(long primaryUnit);

// The two unit text files (decoded text, lines ending in "\n") for n sampled primary units: the
// first n lines of the primary-unit file and the first sum-of-m_i lines of the secondary-unit
// file; further lines are ignored.  `primaryName` and `secondaryName` name the files in the
// messages.
Result<ThreeStageUnits> readThreeStageUnitFiles(std::string_view primaryText,
                                                std::string_view secondaryText, long n,
                                                const std::string& primaryName,
                                                const std::string& secondaryName);

// Where the units lie in a workbook: a sheet and three first cells each.
struct ThreeStageUnitSheets {
    std::string primarySheet;
    std::string primaryIdCell, primaryUniverseCell, primarySampleCell;
    std::string secondarySheet;
    std::string secondaryIdCell, secondaryUniverseCell, secondarySampleCell;
};
Result<ThreeStageUnits> readThreeStageUnitSheets(platform::workbook::Workbook& workbook,
                                                 const ThreeStageUnitSheets& layout, long n);

// Where the units lie in a database: a table and three fields each.
struct ThreeStageUnitTables {
    std::string primaryTable;
    std::string primaryIdField, primaryUniverseField, primarySampleField;
    std::string secondaryTable;
    std::string secondaryIdField, secondaryUniverseField, secondarySampleField;
};
Result<ThreeStageUnits> readThreeStageUnitTables(platform::database::Database& database,
                                                 const ThreeStageUnitTables& tables, long n);

// The checks that make the three-stage variances defined and not negative, whatever the source:
// every primary unit samples at least one secondary unit, every secondary unit at least one item
// and no more items than its universe holds.
Status checkThreeStageUnits(const ThreeStageUnits& units);

} // namespace tolvane::datasources
