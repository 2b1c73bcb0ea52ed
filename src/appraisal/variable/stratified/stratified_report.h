// The 80-column report of the stratified variable appraisal: the sample table per stratum with
// its totals, then for each value kind its banner, the block of every stratum (complete output
// only) and the OVERALL block of the stratified total.
#pragma once

#include "appraisal/variable/report_extent.h"
#include "appraisal/variable/stratified/stratified_estimate.h"
#include "reports/report_run.h"

#include <string>

namespace tolvane::appraisal::variable {

inline constexpr const char* kStratifiedReportTitle = "STRATIFIED VARIABLE APPRAISAL";

// Writes the body after the heading, to either destination, with the page control of each.
void writeStratifiedReportBody(reports::ReportWriter& writer, const StratifiedResults& results,
                               ReportExtent extent);

// The request for the report channel: heading with the audit name and the data file's path.
reports::ReportRequest stratifiedReportRequest(state::OutputDeviceLetter device,
                                               const std::string& reportFileName,
                                               platform::PrinterSink* printer,
                                               const std::string& auditName,
                                               const std::string& dataFileName);

} // namespace tolvane::appraisal::variable
