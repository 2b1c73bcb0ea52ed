// The report "TWO STAGE UNRESTRICTED ATTRIBUTE APPRAISAL": one line per sampled primary unit,
// the totals, the rate with its standard error and the limits for the proportion and, when the
// number of secondary units in the universe is known, for the total.  Printed pages carry the
// heading (after the first page of a printer-only report behind a form-feed line) and a page
// number; the text file is one block under one heading.
#pragma once

#include "appraisal/attribute/two_stage/two_stage_appraisal.h"
#include "platform/printer_sink.h"
#include "platform/result.h"
#include "reports/report_run.h"
#include "state/codes.h"

#include <string>

namespace tolvane::appraisal::attribute {

struct TwoStageReportRequest {
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string auditName;
    std::string dataFileName;   // the data file the units came from, or empty
    std::string reportFileName; // the report's Save dialog file name
    platform::PrinterSink* printer = nullptr;
};

reports::ReportRequest twoStageReportRequest(const TwoStageReportRequest& request,
                                             bool secondaryUniverseKnown);

// The unit lines and the totals block, with the page tests of the printed copy.
void writeTwoStageReportBody(reports::ReportWriter& writer, const TwoStageAttributeAppraisal& a,
                             state::OutputDeviceLetter device);

// Checks the destinations, then writes the report: the text file first, then the printer.
Status writeTwoStageReport(const TwoStageReportRequest& request,
                           const TwoStageAttributeAppraisal& appraisal);

} // namespace tolvane::appraisal::attribute
