// The universe size and the sample size of every group (stratum or primary unit) of a
// stratified or multistage appraisal, from a universe file, a universe table or two cell
// ranges of a workbook, with the checks all three share.  Every reader fills a fresh list and
// hands it back whole: a failed reading leaves nothing a caller could use.
#pragma once

#include "platform/database/database.h"
#include "platform/result.h"
#include "platform/workbook/workbook.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

struct GroupSizes {
    std::int64_t universeSize = 0; // N
    std::int64_t sampleSize = 0;   // n
};

// What the readers vary by appraisal: the word for a group in their own messages, the start of
// the check messages of each source, and the largest sample size a group may have.
struct UniverseRules {
    std::string groupWord = "stratum";
    std::string filePrefix = "There is a problem in the universe file for stratum ";
    std::string tablePrefix = "There is a problem in the universe table for stratum ";
    std::string spreadsheetPrefix = "There is a problem in the universe spreadsheet for stratum ";
    // The message for a sheet cell holding text, given its row; without it the message names
    // the cell by its address.
    std::function<std::string(long row)> spreadsheetNotNumericMessage;
    std::int64_t maxUniverseSize = 2147483647;
    std::int64_t maxSampleSize = 32767;

    // The strata of the stratified and poststratified appraisals.
    static UniverseRules strata() { return {}; }
    // The strata of the poststratified appraisal, whose sheet messages name the row.
    static UniverseRules poststrata();
    // The primary units of the two-stage appraisal.
    static UniverseRules primaryUnits();
};

inline constexpr const char* kCannotOpenUniverseFile =
    "The program cannot open your universe file.";
inline constexpr const char* kTroubleReadingUniverseFile =
    "The program had trouble reading your universe file.";

// The checks of one group, in order: N below n, N not positive, n not positive; the message is
// prefix & group & the check's sentence.
Status checkGroupSizes(const GroupSizes& sizes, std::string_view prefix, long group);

// Reads `count` records of three numbers (identifier, N, n) from a universe file's text;
// records after the last one needed are not read.  A missing record, a field that is not a
// whole number or one too large is the trouble-reading message naming the group.
Result<std::vector<GroupSizes>> readUniverseFile(std::string_view text, long count,
                                                 const UniverseRules& rules);
// The same from the file at `path`, read only as far as the records needed; `cannotOpen` when it
// cannot be opened (with the reason for a pipe, a socket or a device).
Result<std::vector<GroupSizes>> readUniverseFileAt(const std::string& path, long count,
                                                   const UniverseRules& rules,
                                                   const char* cannotOpen);

// Reads the first `count` records of a universe table, N and n from the two named fields,
// rounded to whole numbers (halves to even).
Result<std::vector<GroupSizes>> readUniverseTable(platform::database::Database& database,
                                                  const std::string& table,
                                                  const std::string& universeField,
                                                  const std::string& sampleField, long count,
                                                  const UniverseRules& rules);

// Reads `count` universe sizes down from `universeStart` and sample sizes down from
// `sampleStart` on a sheet, rounded to whole numbers (halves to even); an empty cell gives 0,
// which the checks then refuse; a cell holding text is refused with its address.
Result<std::vector<GroupSizes>> readUniverseRanges(const platform::workbook::Sheet& sheet,
                                                   platform::workbook::CellAddress universeStart,
                                                   platform::workbook::CellAddress sampleStart,
                                                   long count, const UniverseRules& rules);

} // namespace tolvane::datasources
