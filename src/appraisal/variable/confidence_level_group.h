// The group of one confidence level in the 80-column appraisal reports: the level's line at
// column 40, then the lower and upper limit, the precision amount, the precision percent and the
// t or z value used, each label at column 12 with its figure right-justified to column 59 (the
// percent sign in column 60), and an empty line: seven lines (six without the empty line).
#pragma once

#include "reports/report_writer.h"

#include <cstddef>

namespace tolvane::appraisal::variable {

struct LevelFigures {
    double lower = 0.0;
    double upper = 0.0;
    double amount = 0.0;
    double percent = 0.0; // a fraction: 0.25 prints as 25.00%
    const char* factorLabel = "T-VALUE USED";
    double factor = 0.0;
    const char* percentPicture = "###,###,###,###.00%";
    bool trailingEmptyLine = true; // false: the group ends with the factor's line (six lines)
};

// Writes the lines of level 0 (80), 1 (90) or 2 (95 percent).
void writeConfidenceLevel(reports::ReportWriter& writer, std::size_t level,
                          const LevelFigures& figures);

} // namespace tolvane::appraisal::variable
