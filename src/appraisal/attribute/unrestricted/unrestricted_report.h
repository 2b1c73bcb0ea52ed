// The one-page report "Single Stage Attribute Appraisal" of the unrestricted attribute
// appraisal, to a text file and/or the printer.
#pragma once

#include "appraisal/attribute/unrestricted/unrestricted_appraisal.h"
#include "platform/printer_sink.h"
#include "platform/result.h"
#include "reports/report_run.h"
#include "state/codes.h"

#include <string>

namespace tolvane::appraisal::attribute {

struct UnrestrictedReportRequest {
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string auditName;
    std::string reportFileName; // the Save dialog's file name, with its folder
    platform::PrinterSink* printer = nullptr;
};

// The destinations, heading and page rules of the report (no page fill, no page number).
reports::ReportRequest unrestrictedReportRequest(const UnrestrictedReportRequest& request);

// Writes the body after the heading: the sizes, the rate and its standard errors, a block of
// limits per level (only the searched limit for a one-sided interval) and the one-sided note.
// The appraisal must be complete (every level searched to its end).
void writeUnrestrictedReportBody(reports::ReportWriter& writer,
                                 const UnrestrictedAppraisal& appraisal);

// Checks the destinations, then writes the report to each of them.
Status writeUnrestrictedReport(const UnrestrictedReportRequest& request,
                               const UnrestrictedAppraisal& appraisal);

} // namespace tolvane::appraisal::attribute
