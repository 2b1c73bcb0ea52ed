// The 80-column report of the unrestricted variable appraisal: the sample summary and, per
// value kind, the estimates and the 80, 90 and 95 percent confidence limits.
#pragma once

#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"
#include "reports/report_run.h"

#include <string>

namespace tolvane::appraisal::variable {

// The report title of the heading's date line.
inline constexpr const char* kUnrestrictedReportTitle = "VARIABLE UNRESTRICTED APPRAISAL";

// Writes the body after the heading, to either destination, with the page control of each.
void writeUnrestrictedReportBody(reports::ReportWriter& writer, const UnrestrictedResults& run);

// The request for the report channel: heading with the audit name and the data file's path.
reports::ReportRequest unrestrictedReportRequest(state::OutputDeviceLetter device,
                                                 const std::string& reportFileName,
                                                 platform::PrinterSink* printer,
                                                 const std::string& auditName,
                                                 const std::string& dataFileName);

} // namespace tolvane::appraisal::variable
