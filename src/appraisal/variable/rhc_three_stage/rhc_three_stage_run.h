// One whole RHC three-stage appraisal as "CONTINUE" performs it: the checks, the P.U./S.U.
// description and the sample values read from the chosen source, the estimate, the report, and
// the hand-off to the results form.  The dialogs it needs on the way are asked through an
// interface, so the run is the same with windows and in tests.
#pragma once

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_estimate.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_unit_sources.h"
#include "appraisal/variable/sample_source_kind.h"
#include "datasources/access_field_roles.h"
#include "datasources/multi_column_text_reader.h"
#include "platform/printer_sink.h"
#include "state/program_state.h"

#include <array>
#include <optional>
#include <string>

namespace tolvane::appraisal::variable {

inline constexpr const char* kRHCDataFileNotSpecified = "A data file was not specified.";
inline constexpr const char* kRHCUnitFileNotSpecified =
    "A primary unit / secondary unit file was not specified.";
inline constexpr const char* kRHCSpecifyPrimaryCount =
    "Specify a value for the number of primary units in the sample.";
inline constexpr const char* kRHCPrimaryCountPositive =
    "The number of primary units in the sample must be positive.";
inline constexpr const char* kRHCPrimaryCountAtMost50 =
    "The number of primary units in the sample must be less than or equal to 50.";

// The check of the count box ("Number of Primary Units in the Sample") before the input is
// named and again at CONTINUE: the message, and whether the box is emptied.
struct RHCPrimaryCountFailure {
    std::string message;
    bool emptyBox = false;
};
std::optional<RHCPrimaryCountFailure> checkRHCPrimaryCount(const std::string& text);

// What "CONTINUE" reads off its form and the RHC File Information form.
struct RHCThreeStageRequest {
    std::string auditName;
    std::string primaryCountText; // "Number of Primary Units in the Sample", as typed
    state::DataFormatCode format = state::DataFormatCode::Examined;
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string reportFileName;

    SampleSourceKind source = SampleSourceKind::TextFile;
    bool dataFileChosen = false;
    bool unitFileChosen = false;
    std::string dataPath; // the data text file, or the workbook or database
    std::string unitPath; // the P.U./S.U. text file
    // Database source: the two tables and the fields of the picker.
    std::string dataTable;
    std::string unitTable;
    std::array<std::string, 6> unitFields;
    datasources::FieldRoles roles;
};

class RHCThreeStageRunDialogs {
public:
    virtual ~RHCThreeStageRunDialogs() = default;
    // The data text file's layout; nothing ends the run quietly.
    virtual std::optional<datasources::ColumnDataLayout> askTextLayout() = 0;
    // The workbook's sheets and cells; nothing ends the run quietly.
    virtual std::optional<RHCThreeStageExcelLayout> askExcelLayout() = 0;
};

// Runs the appraisal against the program-wide state.  A refused run leaves the results of the
// previous run in place; a failure carries the message to show (empty when the user ended the
// run in a dialog).
Result<RHCThreeStageResults> runRHCThreeStageAppraisal(const RHCThreeStageRequest& request,
                                                       RHCThreeStageRunDialogs& dialogs,
                                                       platform::PrinterSink* printer,
                                                       state::ProgramState& state);

} // namespace tolvane::appraisal::variable
