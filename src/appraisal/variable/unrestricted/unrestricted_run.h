// One whole unrestricted appraisal as "CONTINUE" performs it: checks, reading the sample from
// the chosen source, the data summary, the estimates, the report, and the hand-off into the
// results arrays.  The dialogs it needs on the way are asked through an interface, so the
// run is the same with windows and in tests.
#pragma once

#include "appraisal/variable/sample_source_kind.h"
#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"
#include "datasources/access_field_roles.h"
#include "datasources/excel_list_reader.h"
#include "platform/printer_sink.h"
#include "state/program_state.h"

#include <array>
#include <optional>
#include <string>

namespace tolvane::appraisal::variable {

struct UnrestrictedRequest {
    UnrestrictedInputs inputs;
    std::string auditName;
    state::DataFormatCode format = state::DataFormatCode::Examined;
    SampleSourceKind source = SampleSourceKind::None;
    std::string dataPath;          // text file, workbook or database
    std::string databaseTable;     // database source only
    datasources::FieldRoles roles; // database source only
};

// What the run asks of its windows on the way.
class UnrestrictedRunDialogs {
public:
    virtual ~UnrestrictedRunDialogs() = default;
    // The workbook layout, after the three preview rows were stored in the state; nothing
    // when the user gave none (the run then ends quietly).
    virtual std::optional<datasources::ExcelListLayout> askExcelLayout() = 0;
    // Shows the data summary stored in the state; false ends the run quietly.
    virtual bool showDataSummary() = 0;
};

// Runs the appraisal against the program-wide state; the printer gets the report font at the
// start of every run and the printed report when the output device asks for one.  On success the
// results arrays, the t values and the data summary hold the run's figures.  A failure carries the
// message to show; an empty message means the user ended the run in a dialog.
Result<UnrestrictedResults> runUnrestrictedAppraisal(const UnrestrictedRequest& request,
                                                     UnrestrictedRunDialogs& dialogs,
                                                     platform::PrinterSink* printer,
                                                     state::ProgramState& state);

} // namespace tolvane::appraisal::variable
