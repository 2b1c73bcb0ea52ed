/*
 * Runs one report body against the destinations its request names. The request is checked first,
 * then the text file is written and finished, and only then does printing start, so a failure in
 * the file leaves the printer untouched. Each destination gets a ReportWriter of its own, with its
 * own column, line count and page number.
 */
#include "reports/report_run.h"

#include <utility>

namespace tolvane::reports {

using state::OutputDeviceLetter;

ReportRequest reportTo(state::OutputDeviceLetter device, std::string textFilePath,
                       platform::PrinterSink* printer, ReportHeader heading) {
    ReportRequest request;
    request.device = device;
    request.textFilePath = std::move(textFilePath);
    request.printer = printer;
    request.heading = std::move(heading);
    return request;
}

// Device A has to pass both tests, the text file's first; when both would fail, the caller sees
// the file's message.
Status checkReportRequest(const ReportRequest& request) {
    if (state::writesTextFile(request.device)) {
        if (Status check = checkTextReportFile(request.textFilePath, request.messages); !check) {
            return check;
        }
    }
    if (state::writesPrinter(request.device) && request.printer == nullptr) {
        return Error{kNoPrinterMessage};
    }
    return Status::success();
}

Result<ReportWriter> openTextReport(const std::string& path, const PageLayout& layout,
                                    const TextFileMessages& messages) {
    auto file = TextReportFile::create(path, messages);
    if (!file) {
        return Error{file.error()};
    }
    return ReportWriter(std::move(file.value()), layout);
}

Status writeReport(const ReportRequest& request, const ReportBody& body) {
    if (Status check = checkReportRequest(request); !check) {
        return check;
    }
    if (state::writesTextFile(request.device)) {
        auto opened = openTextReport(request.textFilePath, request.layout, request.messages);
        if (!opened) {
            return Error{opened.error()};
        }
        ReportWriter& writer = opened.value();
        useReportHeader(writer, request.heading);
        writer.writeHeading();
        // For device A the body runs twice, here and again for the printer, so anything it changes
        // outside the writer in this pass is still changed in the second.
        body(writer);
        if (Status finished = writer.finish(); !finished) {
            return finished;
        }
    }
    if (state::writesPrinter(request.device)) {
        // The pointer can be dereferenced because checkReportRequest has already refused a
        // printing device without a printer.
        setReportFont(*request.printer);
        ReportWriter writer(*request.printer, request.layout);
        useReportHeader(writer, request.printerHeading.value_or(request.heading));
        writer.writeHeading();
        // While the flag is false, a page end inside the body asks for a new page; finish() raises
        // it itself before a numbered last page.
        writer.setLastPage(false);
        body(writer);
        return writer.finish();
    }
    return Status::success();
}

} // namespace tolvane::reports
