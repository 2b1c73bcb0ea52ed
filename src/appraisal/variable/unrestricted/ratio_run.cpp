/*
 * Takes one ratio appraisal from the form's request to its figures. The inputs are checked before
 * the state is touched or a file is opened; then the sample is read, its summary shown, and group
 * 1 estimated only if the user goes on. Text files, workbooks and databases differ only in the
 * reader they open, since all of them end in readSample with the same group and item limits. An
 * error with an empty message means that the user left a dialog, so there is nothing to report.
 */
#include "appraisal/variable/unrestricted/ratio_run.h"

#include "appraisal/variable/run_steps.h"
#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"
#include "datasources/access_field_reader.h"
#include "datasources/excel_list_reader.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/workbook_refusal.h"
#include "platform/workbook/workbook.h"
#include "reports/report_writer.h"

namespace tolvane::appraisal::variable {

namespace {

Result<SampleData> readFromWorkbook(const RatioRequest& request) {
    return readActiveSheet(request.dataPath, [&](const platform::workbook::Sheet& sheet) {
        // Item numbers in column A, the values in columns B and C from row 1 down to the first
        // empty cell of column B.
        datasources::ExcelListLayout layout;
        layout.labelsRow = false;
        layout.lineNumbers = true;
        // excelFilledRows is given the layout itself, so the two flags above must be set before
        // this call.
        layout.sampleSize = datasources::excelFilledRows(sheet, layout);
        datasources::ExcelColumnReader reader(sheet, layout, true);
        return readSample(reader, request.format, kRatioMaxGroups, ratioItemLimit());
    });
}

Result<SampleData> readFromDatabase(const RatioRequest& request, RatioRunDialogs& dialogs,
                                    state::ProgramState& state) {
    const auto table = dialogs.askTableName();
    if (!table) {
        return Error{""};
    }
    // Stored before the field questions, so the name stays in the state even if the user cancels
    // one of them.
    state.variable.AccessTableName = *table;
    // The first field holds the item number, so the generic names of the two value fields start at
    // Field2.
    std::string first = "Field2";
    std::string second = "Field3";
    if (!dialogs.fieldNamesAreGeneric()) {
        const auto firstName = dialogs.askFieldName(kFirstFieldPrompt);
        if (!firstName) {
            return Error{""};
        }
        const auto secondName = dialogs.askFieldName(kSecondFieldPrompt);
        if (!secondName) {
            return Error{""};
        }
        first = *firstName;
        second = *secondName;
    }
    // Opened only after the last question, so a cancelled dialog leaves no database open.
    auto reader = datasources::AccessFieldReader::open(request.dataPath, *table, first, second);
    if (!reader) {
        return Error{reader.error()};
    }
    return readSample(**reader, request.format, kRatioMaxGroups, ratioItemLimit());
}

Result<SampleData> readFromSource(const RatioRequest& request, RatioRunDialogs& dialogs,
                                  state::ProgramState& state) {
    switch (request.source) {
    case SampleSourceKind::Workbook:
        return readFromWorkbook(request);
    case SampleSourceKind::Database:
        return readFromDatabase(request, dialogs, state);
    case SampleSourceKind::TextFile:
        break;
    // checkRatioInputs looks at the sourceChosen flag and not at this code, so None has to be
    // refused here too.
    case SampleSourceKind::None:
        return Error{"You must specify an input file."};
    }
    // Lines may hold any number of values: a pair may begin on one line and end on the next.
    auto reader = datasources::FreeFormTextReader::open(request.dataPath, false);
    if (!reader) {
        return Error{reader.error()};
    }
    (*reader)->setValuesRunAcrossLines();
    return readSample(**reader, request.format, kRatioMaxGroups, ratioItemLimit());
}

} // namespace

Result<RatioRun> runRatioAppraisal(const RatioRequest& request, RatioRunDialogs& dialogs,
                                   platform::PrinterSink* printer, state::ProgramState& state) {
    if (auto check = checkRatioInputs(request.inputs); !check) {
        return Error{check.error()};
    }
    // The caller stays the unrestricted appraisal's.
    takeRunOutput(state, std::nullopt, request.device, printer);
    state.DataFormat = request.format;

    // The read is passed as a callable so that readAndShowSummary can put group 1's summary into
    // the state between reading and showing it.
    auto sample = readAndShowSummary([&] { return readFromSource(request, dialogs, state); },
                                     dialogs, state.variable);
    if (!sample) {
        return Error{sample.error()};
    }

    // Gives the reference below something to bind to when no group was read; estimateRatio then
    // refuses it for its item count of 0.
    static const GroupSample empty;
    const GroupSample& group = sample->groups.empty() ? empty : sample->groups.front();
    // Both texts are dereferenced without a test. That holds only because checkRatioInputs has
    // already parsed the same strings successfully, so its checks must stay at least as strict as
    // these calls.
    auto results = estimateRatio(group, *parseUniverseSize(request.inputs.universeSizeText),
                                 *parseExaminedTotal(request.inputs.examinedTotalText));
    if (!results) {
        return Error{results.error()};
    }
    // The group count covers all groups read, although only the first one was estimated.
    return RatioRun{request.auditName, request.format, static_cast<long>(sample->groups.size()),
                    *results};
}

} // namespace tolvane::appraisal::variable
