// The 80-column report of the stratified cluster variable appraisal: a row per stratum (with
// every sampled cluster and the stratum's totals in the complete form), the strata and cluster
// totals, the overall estimate and its standard error, and the limits, precision amounts and
// precision percents at 80, 90 and 95 percent.
#pragma once

#include "appraisal/variable/stratified/stratified_report.h"
#include "appraisal/variable/stratified_cluster/cluster_expansion.h"
#include "reports/report_run.h"

#include <string>

namespace tolvane::appraisal::variable {

inline constexpr const char* kStratifiedClusterReportTitle =
    "STRATIFIED CLUSTER VARIABLE APPRAISAL";

// The body after the heading, to either destination, with the page control of each.
void writeStratifiedClusterReportBody(reports::ReportWriter& writer, const ClusterSample& sample,
                                      const ClusterExpansion& estimate, ReportExtent extent);

// The heading: the appraisal heading with the three column head lines of the extent.
reports::ReportHeader stratifiedClusterReportHeader(const std::string& auditName,
                                                    const std::string& dataFileName,
                                                    ReportExtent extent);

} // namespace tolvane::appraisal::variable
