// The 80-column report of the stratified multistage attribute appraisal: the entries of every
// stratum, then the estimated percentage and total, their standard errors and the limits for
// the proportion and the total.  One page, no page numbers.
#pragma once

#include "appraisal/attribute/stratified_multistage/multistage_attribute_appraisal.h"
#include "reports/report_run.h"

#include <string>

namespace tolvane::appraisal::attribute {

inline constexpr const char* kMultistageAttributeReportTitle =
    "STRATIFIED MULTISTAGE ATTRIBUTE APPRAISAL";

struct MultistageAttributeReportNames {
    std::string auditName;
    std::string dataFileName;   // the data file read; empty when the values were typed
    std::string outputFileName; // the report file
};

reports::ReportRequest
multistageAttributeReportRequest(state::OutputDeviceLetter device, platform::PrinterSink* printer,
                                 const MultistageAttributeReportNames& names);

void writeMultistageAttributeReportBody(reports::ReportWriter& w,
                                        const MultistageAttributeAppraisal& appraisal);

} // namespace tolvane::appraisal::attribute
