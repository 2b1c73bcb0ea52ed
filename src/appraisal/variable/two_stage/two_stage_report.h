// The 80-column report of the two-stage variable appraisal: for each value kind a table of the
// sampled primary units with their totals, the units not sampled, the overall estimate and its
// standard error, and the 80, 90 and 95 percent limits.  Pages hold 57 lines.
#pragma once

#include "appraisal/variable/two_stage/two_stage_estimate.h"
#include "reports/report_run.h"

#include <string>

namespace tolvane::appraisal::variable {

inline constexpr const char* kTwoStageReportTitle = "TWO-STAGE UNRESTRICTED VARIABLE APPRAISAL";

// Writes the body after the heading, to either destination.
void writeTwoStageReportBody(reports::ReportWriter& writer, const TwoStageResults& results);

// The request for the report channel; the heading names the data file, workbook or database.
reports::ReportRequest twoStageReportRequest(state::OutputDeviceLetter device,
                                             const std::string& reportFileName,
                                             platform::PrinterSink* printer,
                                             const std::string& auditName,
                                             const std::string& dataFileName);

} // namespace tolvane::appraisal::variable
