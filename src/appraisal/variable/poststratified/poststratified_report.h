// The 80-column report of the poststratified variable appraisal: for each value kind of the data
// format a banner, the 28-line block of every stratum (complete output only) and the 27-line
// overall block.  The printer pages at 57 lines and repeats its heading; the text file has one
// heading and no pages.
#pragma once

#include "appraisal/variable/poststratified/poststratified_estimate.h"
#include "appraisal/variable/report_extent.h"
#include "reports/report_run.h"

#include <string>

namespace tolvane::appraisal::variable {

// Writes the body after the heading, to either destination, with the printer's page tests.
void writePoststratifiedReportBody(reports::ReportWriter& writer,
                                   const PoststratifiedResults& results, ReportExtent extent);

// The request for the report channel: the page layout and the two headings (the text file's
// title has a leading blank the printed one has not).
reports::ReportRequest poststratifiedReportRequest(state::OutputDeviceLetter device,
                                                   const std::string& reportFileName,
                                                   platform::PrinterSink* printer,
                                                   const std::string& auditName,
                                                   const std::string& dataFileName);

} // namespace tolvane::appraisal::variable
