// The summary of an RHC selection: one entry per group, in group order, for the unit drawn from
// it (its identifier, sub-units, size, the group's size and its number of units).  The RHC
// appraisals build their primary-unit file from it and the results screen lists it, so every
// carrier keeps the sizes at full precision and reads back exactly what it wrote.
//
// Carriers: a text file (the identifier in columns 1 to 31, then four numbers, each right-
// justified in 15 columns and always after at least one blank), a workbook (headings in row 1,
// one row per group), and a database table (five fields named by the unit kind).
#pragma once

#include "datasources/rhc_unit_input.h"
#include "platform/database/database.h"
#include "platform/result.h"
#include "platform/workbook/workbook.h"
#include "randomnumbers/rhc_group_selection.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::randomnumbers {

enum class RhcUnitKind { Primary, Secondary };

struct RhcSummaryEntry {
    std::string id; // the identifier as held (30 characters), cut to 30 when longer
    std::int32_t subUnitCount = 0;
    double size = 0.0;
    double groupSize = 0.0;
    std::int32_t unitsInGroup = 0;
    bool operator==(const RhcSummaryEntry&) const = default;
};

// The entries of a selection, group 1 first.
std::vector<RhcSummaryEntry> rhcSummaryEntries(std::span<const datasources::RhcUnit> units,
                                               const RhcSelection& selection);

// A number as the summary writes it: whole numbers without a point, others with up to 15
// significant digits, never in exponent form, no thousands separators.
std::string rhcSummaryNumber(double value);

// Where a line of the text file puts its parts: the identifier filled with blanks to
// `idColumns` columns, then each number right-justified in `numberWidth` columns.  The earlier
// selection form writes 30 and 13; every layout reads back alike, split at blanks.
struct RhcSummaryTextLayout {
    int idColumns = 31;
    int numberWidth = 15;
};

// One line of the text file.
std::string rhcSummaryLine(const RhcSummaryEntry& entry, const RhcSummaryTextLayout& layout = {});
// The whole text file, written whole or not at all.
Status writeRhcSummaryText(const std::string& path, std::span<const RhcSummaryEntry> entries,
                           const RhcSummaryTextLayout& layout = {});
// The first `count` entries of a text file's content; a short file or a line whose four numbers
// cannot be read is refused with the line's number.
Result<std::vector<RhcSummaryEntry>> parseRhcSummaryText(std::string_view text, int count);

// The headings of the workbook's row 1 and the names of the table's fields, by unit kind.
const std::array<std::string, 5>& rhcSummaryHeadings(RhcUnitKind kind);
const std::array<std::string, 5>& rhcSummaryFieldNames(RhcUnitKind kind);

Status writeRhcSummaryWorkbook(const std::string& path, std::span<const RhcSummaryEntry> entries,
                               RhcUnitKind kind);
Result<std::vector<RhcSummaryEntry>> readRhcSummarySheet(const platform::workbook::Sheet& sheet,
                                                         int count);

// Replaces the table `table` of the database at `path` (created when missing) in one step.
Status writeRhcSummaryTable(const std::string& path, const std::string& table,
                            std::span<const RhcSummaryEntry> entries, RhcUnitKind kind);
Result<std::vector<RhcSummaryEntry>> readRhcSummaryTable(platform::database::Database& database,
                                                         const std::string& table, RhcUnitKind kind,
                                                         int count);

// The same three read from their files, as the results screen reads them back.
Result<std::vector<RhcSummaryEntry>> readRhcSummaryTextFile(const std::string& path, int count);
Result<std::vector<RhcSummaryEntry>> readRhcSummaryWorkbookFile(const std::string& path, int count);
Result<std::vector<RhcSummaryEntry>> readRhcSummaryTableFile(const std::string& path,
                                                             const std::string& table,
                                                             RhcUnitKind kind, int count);

} // namespace tolvane::randomnumbers
