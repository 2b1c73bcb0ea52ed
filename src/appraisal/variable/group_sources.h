// Reading the groups (strata) of a sample whose sizes come from a universe source: the text
// data file with the universe file read before, a workbook with a universe sheet and a data
// sheet, or a database with a universe table and a data table.  The items are cut into groups
// by the sample sizes.  The stratified and poststratified appraisals read alike; what differs
// is passed in GroupSourceRules.
#pragma once

#include "appraisal/variable/group_splitter.h"
#include "appraisal/variable/sample_source_kind.h"
#include "datasources/access_field_roles.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/universe_sizes.h"
#include "platform/result.h"
#include "state/codes.h"
#include "state/stratified_state.h"
#include "state/variable_results_state.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::appraisal::variable {

// What a stratified run asks of its windows on the way.
class StratifiedRunDialogs {
public:
    virtual ~StratifiedRunDialogs() = default;
    // The text-file layout (columns and value columns); nothing ends the run quietly.
    virtual std::optional<datasources::ColumnDataLayout> askTextLayout() = 0;
    // The workbook layout (sheets and cell addresses); nothing ends the run quietly.
    virtual std::optional<datasources::ExcelCellAddressLayout> askExcelLayout() = 0;
    // After an empty second-value cell: the layout's addresses are emptied for a new try.
    virtual void clearExcelAddresses() = 0;
    // Shows the data summary stored in the state; false ends the run quietly.
    virtual bool showDataSummary() = 0;
};

// Where the sample lies, as the File Information form and the database picker recorded it.
struct GroupSourceRequest {
    SampleSourceKind source = SampleSourceKind::None; // None reads as a text file
    state::DataFormatCode format = state::DataFormatCode::Examined;
    std::string dataPath; // text file, workbook or database
    // Database source: the two tables and the five field boxes of the stratified picker.
    std::string dataTable;
    std::string universeTable;
    datasources::FieldRoles roles;
    std::string universeField;
    std::string sampleField;
};

struct GroupSourceRules {
    datasources::UniverseRules universe;
    GroupSplitRules split;
    // The message when the universe file was read for another number of groups than the run's
    // (the count read, the count wanted).
    std::function<std::string(long read, long wanted)> universeFileCountMessage;
    // The message for a text record holding an empty value or one that is not a number (the
    // record's number); without it the reader's own.
    std::function<std::string(long record)> textBadValueMessage;
    // true: a workbook is read for exactly the sum of the sample sizes, rows below are not
    // looked at, and an empty first-value cell above them is refused with its row and column.
    // false: the first empty first-value cell ends the data.
    bool workbookReadsSampleRowsOnly = false;
};

struct GroupsRead {
    std::vector<datasources::GroupSizes> sizes;
    std::vector<GroupSample> groups; // fewer than `count` when the data end between groups
};

// Reads `count` groups: their sizes (for a text file from `universeFileSizes`) and their items.
// A failure carries the message to show; an empty message means the user ended a dialog.
Result<GroupsRead> readGroups(const GroupSourceRequest& request, long count,
                              const std::vector<state::StratumSizes>& universeFileSizes,
                              StratifiedRunDialogs& dialogs, const GroupSourceRules& rules);

// Reads the groups as readGroups does, then keeps the data summary in `summary` and shows it
// (a summary closed with the run's end ends it quietly); data that hold another number of groups
// than `count` are then refused with `disagree`.
Result<GroupsRead> readSummarizedGroups(const GroupSourceRequest& request, long count,
                                        const std::vector<state::StratumSizes>& universeFileSizes,
                                        StratifiedRunDialogs& dialogs,
                                        const GroupSourceRules& rules, const char* disagree,
                                        state::VariableResultsState& summary);

// The data summary over all groups: sample size, sums and nonzero count (of the values for a
// one-column format, of the differences for a two-column one).
void summarizeGroups(const std::vector<GroupSample>& groups, state::DataFormatCode format,
                     state::VariableResultsState& summary);

} // namespace tolvane::appraisal::variable
