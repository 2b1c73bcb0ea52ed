// What the appraisals that take a number of strata (stratified, poststratified, stratified
// cluster) read alike off their computing form for CONTINUE.
#pragma once

#include "appraisal/variable/report_extent.h"
#include "state/codes.h"

#include <string>

namespace tolvane::appraisal::variable {

struct StrataRunRequest {
    std::string strataText; // the Number of Strata box
    std::string auditName;
    ReportExtent extent = ReportExtent::Complete;
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string reportFileName; // the Save dialog's answer
    bool dataFileChosen = false;
};

} // namespace tolvane::appraisal::variable
