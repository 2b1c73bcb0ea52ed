// "CONTINUE" of the stratified cluster attribute appraisal: the report checked, the counts
// appraised, the report written, and the figures handed to the results form.
#pragma once

#include "appraisal/attribute/stratified_cluster/cluster_attribute_report.h"
#include "state/program_state.h"

namespace tolvane::appraisal::attribute {

struct ClusterAttributeRequest {
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    ClusterAttributeReportNames names;
    std::vector<AttributeClusterStratum> strata;
};

// A failure is the message to show; the state then keeps the previous run's figures.
Result<ClusterAttributeResults>
runStratifiedClusterAttribute(const ClusterAttributeRequest& request,
                              platform::PrinterSink* printer, state::ProgramState& state);

} // namespace tolvane::appraisal::attribute
