// One whole unrestricted ratio appraisal as "CONTINUE" of the ratio form performs it: checks,
// reading the sample (up to 50 groups) from a text file, a workbook or a database table, the
// data summary of group 1, and the ratio estimates of group 1.  It writes no report and leaves
// the shared results arrays alone: its figures come back to the caller, which shows them.
#pragma once

#include "appraisal/variable/sample_source_kind.h"
#include "appraisal/variable/unrestricted/ratio_appraisal.h"
#include "platform/printer_sink.h"
#include "state/codes.h"
#include "state/program_state.h"

#include <optional>
#include <string>

namespace tolvane::appraisal::variable {

// The most groups a ratio sample holds.
inline constexpr std::size_t kRatioMaxGroups = 50;

struct RatioRequest {
    RatioInputs inputs;
    std::string auditName;
    state::DataFormatCode format = state::DataFormatCode::None; // 4, 5 or 6
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    SampleSourceKind source = SampleSourceKind::None;
    std::string dataPath; // text file, workbook or database
};

// What the run asks of its windows on the way.
class RatioRunDialogs {
public:
    virtual ~RatioRunDialogs() = default;
    // "What is the name of the Access table?"; nothing after Cancel (the run ends quietly).
    virtual std::optional<std::string> askTableName() = 0;
    // "Are the field names Field1, Field2,...?": true for Yes.
    virtual bool fieldNamesAreGeneric() = 0;
    // One value field's name; nothing after Cancel (the run ends quietly).
    virtual std::optional<std::string> askFieldName(const std::string& prompt) = 0;
    // Shows the data summary stored in the state; false ends the run quietly.
    virtual bool showDataSummary() = 0;
};

// The prompts of the field-name boxes.
inline constexpr const char* kFirstFieldPrompt =
    "Enter the field name for the first data field.  NOTE: This is not the first field "
    "containing the sample item number.  It should be the second column in the data file.";
inline constexpr const char* kSecondFieldPrompt =
    "Enter the field name for the second data field (the third column in the data file).";

struct RatioRun {
    std::string auditName;
    state::DataFormatCode format = state::DataFormatCode::None;
    long groupsRead = 0;
    RatioResults results;
};

// Runs the appraisal: the printer gets the report font at the start of every run; the state
// gets the output device, the data format, the table name of a database source and the data
// summary of group 1.  A failure carries the message to show; an empty message means the user
// ended the run in a dialog.
Result<RatioRun> runRatioAppraisal(const RatioRequest& request, RatioRunDialogs& dialogs,
                                   platform::PrinterSink* printer, state::ProgramState& state);

} // namespace tolvane::appraisal::variable
