/*
 * Writes one table line through the caller's ReportWriter; with the default layout the three
 * fields and their gaps take 3 x 15 + 2 x 6 = 57 columns after the blanks.
 */
#include "appraisal/variable/level_row.h"

namespace tolvane::appraisal::variable {

void writeLevelRow(reports::ReportWriter& writer, std::string_view label, int blanks,
                   const std::array<std::string, 3>& texts, const LevelRowLayout& layout) {
    writer.text(label).spc(blanks);
    for (std::size_t level = 0; level < texts.size(); ++level) {
        if (level > 0) {
            writer.spc(layout.gap);
        }
        writer.field(texts[level], layout.fieldWidth);
    }
    writer.endLine();
}

} // namespace tolvane::appraisal::variable
