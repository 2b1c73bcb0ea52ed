// The 80-column report of the RHC three-stage variable appraisal: for each value kind the
// sampled units with their sample figures, the point estimates of the secondary and primary
// units, the variance components per primary unit and overall, and the summary with the 80, 90
// and 95 percent limits.  The text copy and the printed copy carry the same lines; they differ
// in where a heading is written again, and the printed pages are filled to line 57 and numbered.
#pragma once

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_estimate.h"
#include "reports/report_run.h"

#include <optional>
#include <string>

namespace tolvane::appraisal::variable {

inline constexpr const char* kRHCThreeStageReportTitle = "RHC THREE-STAGE VARIABLE APPRAISAL";

// The files the data-table heading names.
struct RHCThreeStageReportFiles {
    std::string dataFileName;                // the data text file, workbook or database
    std::optional<std::string> unitFileName; // the P.U./S.U. text file (text sources only)
};

// Writes the body after the heading block (which the report channel writes first), to either
// destination.
void writeRHCThreeStageReportBody(reports::ReportWriter& writer, const RHCThreeStageResults& r,
                                  const RHCThreeStageReportFiles& files);

// The request for the report channel: the heading block of this report and its page layout.
reports::ReportRequest rhcThreeStageReportRequest(state::OutputDeviceLetter device,
                                                  const std::string& reportFileName,
                                                  platform::PrinterSink* printer,
                                                  const std::string& auditName);

} // namespace tolvane::appraisal::variable
