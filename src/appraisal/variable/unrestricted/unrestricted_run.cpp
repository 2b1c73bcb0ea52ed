/*
 * Carries one appraisal from the user's request to the stored results. The inputs are checked
 * first, then a reader for the chosen source feeds the shared readSample step, the summary is
 * shown, and the sample goes through estimation to the report. Each step that fails returns its
 * error at once, so later steps can rely on the earlier ones. The program state is filled along
 * the way, not only at the end, so a run that stops early can leave some of its entries behind.
 */
#include "appraisal/variable/unrestricted/unrestricted_run.h"

#include "appraisal/variable/run_steps.h"
#include "appraisal/variable/unrestricted/unrestricted_report.h"
#include "datasources/access_field_reader.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/workbook_refusal.h"
#include "platform/workbook/workbook.h"

#include <memory>

namespace tolvane::appraisal::variable {

namespace {

using datasources::SampleRecordSource;
using state::DataFormatCode;

bool twoColumns(DataFormatCode format) {
    return state::valueColumnCount(format) == 2;
}

// The whole sample is read inside the callback, while the sheet is at hand; the reader is a local
// object and does not outlive it.
Result<SampleData> readFromWorkbook(const UnrestrictedRequest& request,
                                    UnrestrictedRunDialogs& dialogs, state::ProgramState& state) {
    return readActiveSheet(
        request.dataPath, [&](const platform::workbook::Sheet& sheet) -> Result<SampleData> {
            // Has to come before the layout question, because the dialog takes its preview rows
            // from the state.
            state.variable.ExcelPreviewRow = datasources::excelPreviewRows(sheet);
            const auto layout = dialogs.askExcelLayout();
            if (!layout) {
                return Error{""};
            }
            // Only a one-column format gets this check of the layout against the sheet; a
            // two-column format goes straight to the reader.
            if (!twoColumns(request.format)) {
                if (auto check = datasources::checkExcelOneColumnLayout(sheet, *layout); !check) {
                    return Error{check.error()};
                }
            }
            datasources::ExcelColumnReader reader(sheet, *layout, twoColumns(request.format));
            return readSample(reader, request.format, 1, unrestrictedItemLimit());
        });
}

Result<SampleData> readFromSource(const UnrestrictedRequest& request,
                                  UnrestrictedRunDialogs& dialogs, state::ProgramState& state) {
    switch (request.source) {
    case SampleSourceKind::Workbook:
        return readFromWorkbook(request, dialogs, state);
    case SampleSourceKind::Database: {
        // A one-column format yields no second field, and that absence is what makes the reader
        // take a single value per record.
        const auto fields = datasources::valueFieldsFor(request.format, request.roles);
        auto reader = datasources::AccessFieldReader::open(request.dataPath, request.databaseTable,
                                                           fields.first, fields.second);
        if (!reader) {
            return Error{reader.error()};
        }
        return readSample(**reader, request.format, 1, unrestrictedItemLimit());
    }
    // Both cases leave the switch for the text reader below, so a request whose source was never
    // set is read as a text file.
    case SampleSourceKind::TextFile:
    case SampleSourceKind::None:
        break;
    }
    auto reader =
        datasources::FreeFormTextReader::open(request.dataPath, twoColumns(request.format));
    if (!reader) {
        return Error{reader.error()};
    }
    return readSample(**reader, request.format, 1, unrestrictedItemLimit());
}

} // namespace

Result<UnrestrictedResults> runUnrestrictedAppraisal(const UnrestrictedRequest& request,
                                                     UnrestrictedRunDialogs& dialogs,
                                                     platform::PrinterSink* printer,
                                                     state::ProgramState& state) {
    // Comes before the input check, so even a run refused for its inputs has already reset the
    // earlier results.
    resetUnrestrictedResults(state.variable);
    if (auto check = checkUnrestrictedInputs(request.inputs); !check) {
        return Error{check.error()};
    }
    takeRunOutput(state, state::InputCallerCode::Unrestricted, request.inputs.device, printer);
    state.DataFormat = request.format;

    // The read is passed as a callable and uses the request, dialogs and state by reference, so it
    // must run within this call.
    auto sample = readAndShowSummary([&] { return readFromSource(request, dialogs, state); },
                                     dialogs, state.variable);
    if (!sample) {
        return Error{sample.error()};
    }

    // Dereferenced without a test: this counts on checkUnrestrictedInputs having refused a text
    // that does not parse. If that check is loosened, a test is needed here.
    const long universeSize = *parseUniverseSize(request.inputs.universeSizeText);
    // Both sizes are stored before estimating, so they stay in the state even when the estimate
    // fails.
    state.variable.GroupUniverseSize.at(1) = universeSize;
    state.variable.GroupSampleSize.at(1) = sample->itemCount();
    auto results = estimateUnrestricted(*sample, universeSize);
    if (!results) {
        return Error{results.error()};
    }
    const auto report =
        unrestrictedReportRequest(request.inputs.device, request.inputs.reportFileName, printer,
                                  request.auditName, request.dataPath);
    // The results are moved out here and must not be used afterwards. The callback stores the
    // figures and the description of the run together, so that LastUnrestrictedRun names the
    // audit, format and data file the stored figures came from.
    return reportAndStore(report, std::move(*results), state, writeUnrestrictedReportBody,
                          [&](const UnrestrictedResults& estimated, state::ProgramState& kept) {
                              storeUnrestrictedResults(estimated, kept.variable);
                              kept.variable.LastUnrestrictedRun = {
                                  request.auditName, request.format, request.dataPath};
                          });
}

} // namespace tolvane::appraisal::variable
