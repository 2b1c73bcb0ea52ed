// One whole three-stage appraisal as "CONTINUE" performs it: the checks, the primary and secondary
// units and the sample read from the chosen source, the estimate, the report, and the hand-off
// into the results arrays.  The dialogs it needs on the way are asked through an interface, so
// the run is the same with windows and in tests.
#pragma once

#include "appraisal/variable/report_extent.h"
#include "appraisal/variable/report_texts.h"
#include "appraisal/variable/run_steps.h"
#include "appraisal/variable/sample_source_kind.h"
#include "appraisal/variable/three_stage/three_stage_estimate.h"
#include "datasources/access_field_roles.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/three_stage_units.h"
#include "platform/printer_sink.h"
#include "state/program_state.h"

#include <optional>
#include <string>

namespace tolvane::appraisal::variable {

inline constexpr const char* kPrimaryFileNotOpened = "A primary unit file was not opened.";
inline constexpr const char* kSecondaryFileNotOpened = "A secondary unit file was not opened.";
inline constexpr const char* kDataFileNotOpened = "A data file was not opened.";

inline constexpr const char* kSampleAboveUniverse =
    "The sample size must be less than or equal to the universe size.";
inline constexpr const char* kSpecifyUniverseCount =
    "Specify the number of primary units in the universe.";
inline constexpr const char* kSpecifySampleCount =
    "Specify the number of primary units in the sample.";
inline constexpr const char* kSampleAtMostFifty =
    "The number of primary units in the sample must be less than or equal to 50.";
inline constexpr const char* kUniverseAtMost30000 =
    "The number of primary units in the universe must be less than or equal to 30,000.";

// The checks of the two count boxes before the input is named, in their order; the failure
// tells which box to focus (true: the universe box).
struct CountCheckFailure {
    std::string message;
    bool universeBox = false;
};
std::optional<CountCheckFailure> checkThreeStageCounts(const std::string& universeText,
                                                       const std::string& sampleText);

// Where the sample lies in a workbook: the unit sheets and the data sheet with its cells.
struct ThreeStageExcelLayout {
    datasources::ThreeStageUnitSheets units;
    std::string dataSheet;
    std::string firstValueCell;  // first value of the first item
    std::string secondValueCell; // a cell in the second value's column (two-column formats)
};

// What "CONTINUE" reads off its form and its File Information form.
struct ThreeStageRequest {
    std::string auditName;
    std::string universeText; // primary units in the universe, as typed
    std::string sampleText;   // primary units in the sample, as typed
    state::DataFormatCode format = state::DataFormatCode::Examined;
    ReportExtent extent = ReportExtent::Complete;
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string reportFileName;

    SampleSourceKind source = SampleSourceKind::None;
    std::string primaryPath;   // the primary-unit text file, or the workbook or database
    std::string secondaryPath; // the secondary-unit text file
    std::string dataPath;      // the sample data text file
    // Database source: the unit tables and fields, the data table and its value fields.
    datasources::ThreeStageUnitTables tables;
    std::string dataTable;
    datasources::FieldRoles roles;
};

using ThreeStageRunDialogs = SampleLayoutDialogs<ThreeStageExcelLayout>;

// Runs the appraisal against the program-wide state.  A refused run leaves the results of the
// previous run in place; a failure carries the message to show (empty when the user ended the
// run in a dialog).
Result<ThreeStageResults> runThreeStageAppraisal(const ThreeStageRequest& request,
                                                 ThreeStageRunDialogs& dialogs,
                                                 platform::PrinterSink* printer,
                                                 state::ProgramState& state);

// Stores every figure of a run in the results arrays and the three-stage state.
void storeThreeStageResults(const ThreeStageResults& results, state::ProgramState& state);

} // namespace tolvane::appraisal::variable
