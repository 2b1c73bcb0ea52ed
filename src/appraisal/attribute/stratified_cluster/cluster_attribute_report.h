// The 80-column report of the stratified cluster attribute appraisal: per stratum its row, its
// cluster rows and its totals with the stratum's rate and projected quantity; then the strata
// and cluster totals, the overall rate and quantity with their standard errors, and the limits
// for the proportion and the total at 80, 90 and 95 percent.
#pragma once

#include "appraisal/attribute/stratified_cluster/cluster_attribute_appraisal.h"
#include "reports/report_run.h"

#include <string>

namespace tolvane::appraisal::attribute {

inline constexpr const char* kClusterAttributeReportTitle =
    "STRATIFIED CLUSTER ATTRIBUTE APPRAISAL";

struct ClusterAttributeReportNames {
    std::string auditName;
    std::string inputFileName;  // the data file read
    std::string outputFileName; // the report file
};

// The request for the report channel: the heading of each copy (the printed one names the
// report file only when the report goes to the file as well) and the page layout.
reports::ReportRequest clusterAttributeReportRequest(state::OutputDeviceLetter device,
                                                     platform::PrinterSink* printer,
                                                     const ClusterAttributeReportNames& names);

void writeClusterAttributeReportBody(reports::ReportWriter& writer,
                                     const std::vector<AttributeClusterStratum>& strata,
                                     const ClusterAttributeResults& results);

} // namespace tolvane::appraisal::attribute
