// The 80-column report of the three-stage variable appraisal: for each value kind the sample by
// primary unit (complete: a line per secondary unit and a combined line per primary unit;
// summary: a line per primary unit), the counts of the three stages, the overall estimate with
// its standard error, and the 80, 90 and 95 percent limits.  Pages hold 57 lines.
#pragma once

#include "appraisal/variable/report_extent.h"
#include "appraisal/variable/report_texts.h"
#include "appraisal/variable/three_stage/three_stage_estimate.h"
#include "reports/report_run.h"

#include <string>

namespace tolvane::appraisal::variable {

inline constexpr const char* kThreeStageReportTitle = "THREE-STAGE UNRESTRICTED VARIABLE APPRAISAL";

// Writes the body after the heading, to either destination.
void writeThreeStageReportBody(reports::ReportWriter& writer, const ThreeStageResults& results,
                               ReportExtent extent);

// The request for the report channel.  The text file's heading names the sample data used (the
// data text file, or the workbook or database); the printed heading names `printedFileName`.
reports::ReportRequest
threeStageReportRequest(state::OutputDeviceLetter device, const std::string& reportFileName,
                        platform::PrinterSink* printer, const std::string& auditName,
                        const std::string& dataFileName, const std::string& printedFileName);

} // namespace tolvane::appraisal::variable
