// One report, many destinations: a report body is written once against ReportWriter, and this
// step hands it to the destinations that the output device letter names, in their order — the
// text file first, complete and in place before the first printed line, then the printer.
//
// A report writer of the program supplies only its words and its body:
//
//   reports::ReportRequest request;
//   request.device = outputDevice;                 // S, P, D or A
//   request.textFilePath = reportFileName;         // from the Save dialog
//   request.printer = &printer;                    // the printer seam
//   request.heading = ReportHeader::appraisal("VARIABLE UNRESTRICTED APPRAISAL", 9, 14,
//                                              auditName, dataFileName);
//   Status written = reports::writeReport(request, [&](ReportWriter& w) { /* body */ });
#pragma once

#include "platform/printer_sink.h"
#include "platform/result.h"
#include "reports/report_header.h"
#include "reports/report_writer.h"
#include "reports/text_report_file.h"
#include "state/codes.h"

#include <functional>
#include <optional>
#include <string>

namespace tolvane::reports {

using ReportBody = std::function<void(ReportWriter&)>;

struct ReportRequest {
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string textFilePath;                 // used for "D" and "A"
    platform::PrinterSink* printer = nullptr; // used for "P" and "A"
    PageLayout layout;
    ReportHeader heading;
    std::optional<ReportHeader> printerHeading; // where the printed heading differs
    TextFileMessages messages;
};

// A request to the destinations a run chose (its output device letter, the text file of its Save
// dialog and its printer) under `heading`, with the default page layout.
ReportRequest reportTo(state::OutputDeviceLetter device, std::string textFilePath,
                       platform::PrinterSink* printer, ReportHeader heading = {});

// reportTo the run's `device`, `reportFileName` and `printer`.
template <typename RunRequest> ReportRequest destinationsOf(const RunRequest& run) {
    return reportTo(run.device, run.reportFileName, run.printer);
}

// The message when a printed report is asked for and no printer is there.
inline constexpr const char* kNoPrinterMessage = "No printer is available for the printed report.";

// Checks, before any work of a run, that its report can be written: for "D" and "A" a text file
// named whose folder takes it (checkTextReportFile), for "P" and "A" a printer.  "S" always
// passes.
Status checkReportRequest(const ReportRequest& request);

// Writes heading and body to each destination of request.device: "S" nothing; "D" the text
// file; "P" the printer; "A" the text file, completed and renamed into place, then the printer.
// The printer gets the report font, the heading, the body with the last-page flag "N", then the
// last page end and the end of the document.  A text file that cannot be written ends the step
// with its message before anything is printed.
Status writeReport(const ReportRequest& request, const ReportBody& body);

// Opens a writer on a text file, for reports that write their two copies side by side (the
// random-number reports); install a heading with useReportHeader or setHeading.
Result<ReportWriter> openTextReport(const std::string& path, const PageLayout& layout,
                                    const TextFileMessages& messages = {});

} // namespace tolvane::reports
