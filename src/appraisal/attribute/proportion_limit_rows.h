// The closing rows of the attribute reports that give limits for a proportion and a total:
//   CONFIDENCE LEVEL                80 PERCENT        90 PERCENT        95 PERCENT
//   LOWER LIMIT FOR PROPORTION    ...      (values ending in columns 42, 60 and 78)
//   UPPER LIMIT FOR PROPORTION    ...
//
//   LOWER LIMIT FOR TOTAL         ...
//   UPPER LIMIT FOR TOTAL         ...
#pragma once

#include "reports/report_writer.h"

#include <array>

namespace tolvane::appraisal::attribute {

// The proportions as fractions (0.25 prints as 25.00%), the totals as counts.  Writes the six
// lines; the caller counts them.
void writeProportionAndTotalLimits(reports::ReportWriter& w, const std::array<double, 3>& lowerRate,
                                   const std::array<double, 3>& upperRate,
                                   const std::array<double, 3>& lowerTotal,
                                   const std::array<double, 3>& upperTotal);

} // namespace tolvane::appraisal::attribute
