// A row of a report's confidence table: a label, blanks, then one figure per confidence level
// (80, 90, 95 percent), each right-justified in its field with a fixed gap between the fields.
#pragma once

#include "reports/report_writer.h"

#include <array>
#include <string>
#include <string_view>

namespace tolvane::appraisal::variable {

struct LevelRowLayout {
    int fieldWidth = 15;
    int gap = 6;
};

// Writes label, `blanks` blanks and the three texts, and ends the line.
void writeLevelRow(reports::ReportWriter& writer, std::string_view label, int blanks,
                   const std::array<std::string, 3>& texts, const LevelRowLayout& layout);

} // namespace tolvane::appraisal::variable
