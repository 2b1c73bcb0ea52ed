// "Print Input Data" of the RHC attribute forms: the sample as read, under three heading lines,
// printed as one document with no pages of its own (printInputListing).
#pragma once

#include "appraisal/attribute/rhc_attribute_files.h"
#include "appraisal/attribute/rhc_two_stage/rhc_two_stage_attribute.h"

#include <string>
#include <vector>

namespace tolvane::appraisal::attribute {

// Per primary unit: its identifier in 25 columns, the secondary units in its universe and in its
// sample, and the sampled units meeting the criteria.
std::vector<std::string> rhcTwoStageInputLines(const std::vector<RhcTwoStageAttributeUnit>& units);

// Per primary unit its identifier on a line of its own, then per secondary unit its identifier
// (indented, in 36 columns), its third-stage universe, its sample and the units meeting the
// criteria; record k belongs to secondary unit k (missing records print as blanks).
std::vector<std::string> rhcThreeStageInputLines(const RhcThreeStageUnits& units,
                                                 const std::vector<RhcCountRecord>& records);

} // namespace tolvane::appraisal::attribute
