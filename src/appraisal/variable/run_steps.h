// The steps every variable appraisal run takes alike around its own reading and estimating:
// checking the typed count box, taking the output once the checks pass, opening a workbook with
// the layout the user chose, and writing the report before the results are kept.
#pragma once

#include "appraisal/variable/sample_source_kind.h"
#include "datasources/excel_cell_address_reader.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/workbook_refusal.h"
#include "platform/printer_sink.h"
#include "platform/result.h"
#include "platform/workbook/workbook.h"
#include "reports/report_run.h"
#include "state/program_state.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace tolvane::appraisal::variable {

// The messages of a whole-number count box (strata, poststrata).
struct CountBoxMessages {
    const char* enterNumber = ""; // empty, or not a whole number
    const char* belowMinimum = "";
    const char* aboveMaximum = ""; // also a number too long for any count
};

// The count typed in a box that takes digits only, from `minimum` to `maximum`.
Result<long> parseCountBox(const std::string& text, long minimum, long maximum,
                           const CountBoxMessages& messages);

// Takes the run's output once its checks have passed: the caller that the input forms answer
// to (none for a run that keeps the one before), the report font on the printer (when there is
// one) and the output device.
void takeRunOutput(state::ProgramState& state, std::optional<state::InputCallerCode> caller,
                   state::OutputDeviceLetter device, platform::PrinterSink* printer);

// What a run whose sample lies in a text file, a workbook or a database asks of its windows on
// the way: the text file's layout, or the workbook's sheets and cells (an `ExcelLayout`).
template <typename ExcelLayout> class SampleLayoutDialogs {
public:
    virtual ~SampleLayoutDialogs() = default;
    // The data text file's layout; nothing ends the run quietly.
    virtual std::optional<datasources::ColumnDataLayout> askTextLayout() = 0;
    // The workbook's sheets and cells; nothing ends the run quietly.
    virtual std::optional<ExcelLayout> askExcelLayout() = 0;
};

// Reads the sample from where `source` says it lies: `workbook()`, `database()`, or else (a text
// file, or no source named) `text()`; each returns the same Result type.
template <typename Text, typename Workbook, typename Database>
auto readFromSource(SampleSourceKind source, Text&& text, Workbook&& workbook, Database&& database)
    -> std::invoke_result_t<Text> {
    switch (source) {
    case SampleSourceKind::Workbook:
        return workbook();
    case SampleSourceKind::Database:
        return database();
    case SampleSourceKind::TextFile:
    case SampleSourceKind::None:
        break;
    }
    return text();
}

// Checks that `report` can be written (reports::checkReportRequest), then takes the run's output
// for its device and printer (takeRunOutput).
Status takeReportOutput(const reports::ReportRequest& report, state::ProgramState& state,
                        state::InputCallerCode caller);

// Opens the workbook at `path` ("The program cannot open your input file." and the reader's
// reason when it cannot),
// asks for its layout with `askLayout` (returning an optional layout; none ends the run quietly
// with an empty message), then reads it with `read(workbook, layout)`, which returns a Result.
template <typename AskLayout, typename Read>
auto readWorkbookWithLayout(const std::string& path, AskLayout&& askLayout, Read&& read)
    -> std::invoke_result_t<Read, platform::workbook::Workbook&,
                            const typename std::invoke_result_t<AskLayout>::value_type&> {
    auto book = platform::workbook::openWorkbook(path);
    if (!book) {
        return Error{datasources::cannotOpenInputWorkbook(book.error())};
    }
    const auto layout = askLayout();
    if (!layout) {
        return Error{""};
    }
    return read(**book, *layout);
}

// Opens the workbook at `path` and reads its active sheet with `read(sheet)`, which returns a
// Result; a workbook or a sheet that cannot be opened gets "The program cannot open your input
// file." and the reader's reason.
template <typename Read>
auto readActiveSheet(const std::string& path, Read&& read)
    -> std::invoke_result_t<Read, const platform::workbook::Sheet&> {
    auto book = platform::workbook::openWorkbook(path);
    if (!book) {
        return Error{datasources::cannotOpenInputWorkbook(book.error())};
    }
    auto sheet = (*book)->activeSheet();
    if (!sheet) {
        return Error{datasources::cannotOpenInputWorkbook(sheet.error())};
    }
    return read(**sheet);
}

// The reader of the data sheet that a workbook layout names (its dataSheet, firstValueCell and
// secondValueCell), the second value's cell taken only for a two-column format.
template <typename Layout>
auto openLayoutDataSheet(platform::workbook::Workbook& workbook, const Layout& layout,
                         state::DataFormatCode format) {
    return datasources::openDataSheetReader(workbook, layout.dataSheet, layout.firstValueCell,
                                            state::valueColumnCount(format) == 2
                                                ? std::optional<std::string>(layout.secondValueCell)
                                                : std::nullopt);
}

// Writes the report of computed `results` (`body(writer, results)`), then keeps them with
// `store(results, state)`; a report that cannot be written ends the run with its message and
// keeps nothing.
template <typename Results, typename Body, typename Store>
Result<Results> reportAndStore(const reports::ReportRequest& report, Results results,
                               state::ProgramState& state, Body&& body, Store&& store) {
    if (auto written = reports::writeReport(
            report, [&](reports::ReportWriter& writer) { body(writer, results); });
        !written) {
        return Error{written.error()};
    }
    store(results, state);
    return results;
}

} // namespace tolvane::appraisal::variable
