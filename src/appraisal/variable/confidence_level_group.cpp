/*
 * Prints one confidence level as a block whose figures line up, the gap after each label making up
 * for the label's length.
 */
#include "appraisal/variable/confidence_level_group.h"

#include "appraisal/variable/report_texts.h"
#include "platform/format/number_picture.h"

namespace tolvane::appraisal::variable {

void writeConfidenceLevel(reports::ReportWriter& w, std::size_t level, const LevelFigures& f) {
    constexpr const char* kWhole = kReportWholePicture;
    w.tab(40).text(kLevelLines[level]).endLine();
    // The 11-character label from column 12 ends in 22; 22 blanks and a width of 15 reach column
    // 59.
    w.tab(12).text("LOWER LIMIT").spc(22).number(f.lower, kWhole, 15).endLine();
    w.tab(12).text("UPPER LIMIT").spc(22).number(f.upper, kWhole, 15).endLine();
    w.tab(12).text("PRECISION AMOUNT").spc(17).number(f.amount, kWhole, 15).endLine();
    // Ends in column 60: 28 + 14 + 18.
    w.tab(12).text("PRECISION PERCENT").spc(14).number(f.percent, f.percentPicture, 18).endLine();
    w.tab(12)
        .text(f.factorLabel)
        .field(platform::formatNumber(f.factor, "#.000000000000"), 36)
        .endLine();
    if (f.trailingEmptyLine) {
        w.endLine();
    }
}

} // namespace tolvane::appraisal::variable
