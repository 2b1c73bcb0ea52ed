// The report "THREE STAGE RHC ATTRIBUTE APPRAISAL": the sampled units, the point estimates per
// secondary and primary unit, the variance components per primary unit, the combined components
// and the summary with the limits.  The text file is one block under one heading; the printed
// copy starts its sections on new pages under five headings of its own.
#pragma once

#include "appraisal/attribute/rhc_report_parts.h"
#include "appraisal/attribute/rhc_three_stage/rhc_three_stage_attribute.h"
#include "platform/result.h"
#include "reports/report_run.h"

namespace tolvane::appraisal::attribute {

reports::ReportRequest rhcThreeStageReportRequest(const RhcAttributeReportRequest& request);

// The body after the first heading, with the page rules of the printed copy.
void writeRhcThreeStageReportBody(reports::ReportWriter& w,
                                  const RhcThreeStageAttributeAppraisal& a,
                                  const RhcAttributeReportRequest& request);

// Checks the destinations, then writes the report: the text file first, then the printer.
Status writeRhcThreeStageReport(const RhcAttributeReportRequest& request,
                                const RhcThreeStageAttributeAppraisal& appraisal);

} // namespace tolvane::appraisal::attribute
