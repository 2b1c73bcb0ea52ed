// The report "TWO STAGE RHC ATTRIBUTE APPRAISAL": the sample sizes and counts, the primary units,
// the unit estimates, the variance components per primary unit and the summary with the limits.
// The text file is one block under one heading; the printed copy breaks its sections over
// numbered pages, each section with its own heading rules.
#pragma once

#include "appraisal/attribute/rhc_report_parts.h"
#include "appraisal/attribute/rhc_two_stage/rhc_two_stage_attribute.h"
#include "platform/result.h"
#include "reports/report_run.h"

namespace tolvane::appraisal::attribute {

reports::ReportRequest rhcTwoStageReportRequest(const RhcAttributeReportRequest& request);

// The body after the first heading, with the page rules of the printed copy.
void writeRhcTwoStageReportBody(reports::ReportWriter& w, const RhcTwoStageAttributeAppraisal& a,
                                const RhcAttributeReportRequest& request);

// Checks the destinations, then writes the report: the text file first, then the printer.
Status writeRhcTwoStageReport(const RhcAttributeReportRequest& request,
                              const RhcTwoStageAttributeAppraisal& appraisal);

} // namespace tolvane::appraisal::attribute
