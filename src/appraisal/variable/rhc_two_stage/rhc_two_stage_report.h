// The 80-column report of the RHC two-stage variable appraisal: a data summary of the units
// read, the primary-unit listing, and per value kind the point estimates, the variance
// components, the counts of primary units, the estimate of the total with its standard error
// and the confidence limits.  Written once against ReportWriter; the text copy and the printed
// copy differ in their page ends, in the listing's heading and in one picture.
#pragma once

#include "appraisal/variable/rhc_two_stage/rhc_two_stage_estimate.h"
#include "platform/printer_sink.h"
#include "reports/report_run.h"
#include "reports/report_writer.h"
#include "state/codes.h"

#include <string>

namespace tolvane::appraisal::variable {

inline constexpr const char* kRhcTwoStageReportTitle = "RHC TWO-STAGE VARIABLE APPRAISAL";

// The report's destinations and heading (the audit name and the data file in lines 4 to 7).
reports::ReportRequest rhcTwoStageReportRequest(state::OutputDeviceLetter device,
                                                const std::string& reportFileName,
                                                platform::PrinterSink* printer,
                                                const std::string& auditName,
                                                const std::string& dataFileName);

// The body after the first heading: `unitFileName` is named over the primary-unit listing.
void writeRhcTwoStageReportBody(reports::ReportWriter& writer, const RhcTwoStageResults& results,
                                const std::string& auditName, const std::string& unitFileName);

} // namespace tolvane::appraisal::variable
