// The report "THREE STAGE ATTRIBUTE APPRAISAL": every sampled primary unit with its sampled
// secondary units and their rates, the totals of the three stages, and the proportion and the
// total of items with the characteristic of interest with their standard errors and limits.
// Printed pages carry the heading and a page number; the text file repeats the heading where a
// long primary unit runs on.
#pragma once

#include "appraisal/attribute/three_stage/three_stage_appraisal.h"
#include "platform/printer_sink.h"
#include "platform/result.h"
#include "reports/report_run.h"
#include "state/codes.h"

#include <string>

namespace tolvane::appraisal::attribute {

struct ThreeStageReportRequest {
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string auditName;
    std::string dataFileName;   // the data file the sample was read from
    std::string reportFileName; // the report's Save dialog file name
    platform::PrinterSink* printer = nullptr;
};

reports::ReportRequest threeStageReportRequest(const ThreeStageReportRequest& request);

// The units and the summary, with the page tests of both copies.
void writeThreeStageReportBody(reports::ReportWriter& writer,
                               const ThreeStageAttributeAppraisal& appraisal);

// Checks the destinations, then writes the report: the text file first, then the printer.
Status writeThreeStageReport(const ThreeStageReportRequest& request,
                             const ThreeStageAttributeAppraisal& appraisal);

} // namespace tolvane::appraisal::attribute
