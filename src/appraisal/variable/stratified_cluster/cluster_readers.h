// The readers of a stratified cluster sample: a text file, the active sheet of a workbook or a
// database table, each a sequence of stratum groups (a stratum record - identifier, clusters in
// the universe N, clusters in the sample n - followed by n cluster records - identifier, items
// reviewed m, value y).  The three sources hand their records to one grouping routine, which
// checks every stratum and cluster as it meets them and stops at the first fault with its
// message.
#pragma once

#include "appraisal/variable/stratified_cluster/cluster_sample.h"
#include "platform/database/database.h"
#include "platform/result.h"
#include "platform/workbook/workbook.h"

#include <array>
#include <string>
#include <string_view>

namespace tolvane::appraisal::variable {

inline constexpr std::int64_t kMaxClustersPerStratum = 500;

inline constexpr const char* kClusterCannotOpenInput = "The program cannot open your input file.";
inline constexpr const char* kClusterTroubleReading =
    "The program had trouble reading your input file.";
inline constexpr const char* kClusterStrataDisagree =
    "The number of strata in your data file does not agree with value in the Number of Strata "
    "box.";

// Identifier fitting: a text longer than 25 characters keeps its first 25, a shorter one gets
// blanks before it to 25.
std::string fitClusterIdentifier(std::string_view text);

// The text file's lines, parsed from their right ends.  `strataTyped` stratum groups are read;
// lines after them are not looked at.
Result<ClusterSample> readClusterText(std::string_view text, long strataTyped);
Result<ClusterSample> readClusterTextFile(const std::string& path, long strataTyped);

// The sheet's rows from row 1: column A the identifier, B and C the numbers.  The data end after
// `strataTyped` strata or at a stratum row whose column B is empty; fewer strata than typed are
// refused.
Result<ClusterSample> readClusterSheet(const platform::workbook::Sheet& sheet, long strataTyped);
Result<ClusterSample> readClusterWorkbook(const std::string& path, long strataTyped);

// The table's records in order, the identifier and the two numbers in the three named fields.
// The data end after `strataTyped` strata or at the end of the table; fewer strata than typed
// are refused.
Result<ClusterSample> readClusterTable(platform::database::Database& database,
                                       const std::string& table,
                                       const std::array<std::string, 3>& fields, long strataTyped);

} // namespace tolvane::appraisal::variable
