// The report "STRATIFIED ATTRIBUTE APPRAISAL": the strata with their rates, the combined line
// and its standard error, the precisions by stratum, and the limits as quantities and
// percentages.  Printed pages carry the heading and a page number; the text file has one heading.
#pragma once

#include "appraisal/attribute/stratified/stratified_appraisal.h"
#include "platform/printer_sink.h"
#include "platform/result.h"
#include "reports/report_run.h"
#include "state/codes.h"

#include <string>

namespace tolvane::appraisal::attribute {

struct StratifiedReportRequest {
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string auditName;
    std::string dataFileRead;   // the data file opened, or empty
    std::string dataFileSaved;  // the data file saved, or empty
    std::string reportFileName; // the report's Save dialog file name
    platform::PrinterSink* printer = nullptr;
};

reports::ReportRequest stratifiedReportRequest(const StratifiedReportRequest& request);

// The body after the heading, with the page tests of the printed copy.
void writeStratifiedReportBody(reports::ReportWriter& writer, const StratifiedAppraisal& appraisal);

// Checks the destinations, then writes the report: the text file first, then the printer.
Status writeStratifiedReport(const StratifiedReportRequest& request,
                             const StratifiedAppraisal& appraisal);

} // namespace tolvane::appraisal::attribute
