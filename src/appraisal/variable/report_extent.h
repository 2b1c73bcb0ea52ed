// Complete or summary output of the appraisal reports that have a stratum block per stratum:
// the summary leaves the stratum blocks out and keeps the overall block.
#pragma once

namespace tolvane::appraisal::variable {

enum class ReportExtent { Complete, Summary };

} // namespace tolvane::appraisal::variable
