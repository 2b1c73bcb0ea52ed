// The report "STRATIFIED MULTISTAGE VARIABLE APPRAISAL": the entries of the strata, the
// combined point estimate and standard error, and the confidence table.  One printed page,
// filled to line 54 and closed by its page line; the text file carries the same lines.
#pragma once

#include "appraisal/variable/stratified_multistage/multistage_appraisal.h"
#include "platform/printer_sink.h"
#include "platform/result.h"
#include "reports/report_run.h"
#include "state/codes.h"

#include <string>

namespace tolvane::appraisal::variable {

struct MultistageReportRequest {
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string auditName;
    std::string dataFileName; // the value file read, or empty when the figures were typed
    std::string reportFileName;
    platform::PrinterSink* printer = nullptr;
};

reports::ReportRequest multistageReportRequest(const MultistageReportRequest& request);

// The lines after the heading.
void writeMultistageReportBody(reports::ReportWriter& writer, const MultistageAppraisal& appraisal);

// Writes the report to the destinations of the device: the text file first, then the printer.
Status writeMultistageReport(const MultistageReportRequest& request,
                             const MultistageAppraisal& appraisal);

} // namespace tolvane::appraisal::variable
