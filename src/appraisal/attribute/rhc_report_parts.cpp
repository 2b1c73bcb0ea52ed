/*
 * Holds the pieces that the RHC attribute reports share: the page end, the limit lines, the
 * percent and Z lines, and a helper that justifies text. The writing functions act only on the
 * writer they are given and keep no state. None of the line writers raises the line count, so a
 * caller that pages must add their lines itself.
 */
#include "appraisal/attribute/rhc_report_parts.h"

#include <algorithm>

namespace tolvane::appraisal::attribute {

namespace {
constexpr const char* kQuantityPicture = "###,###,###,###";
} // namespace

void endRhcReportPage(reports::ReportWriter& w) {
    w.pageEnd();
    // With fillToLine at 58, a count of 40 becomes 59 and a count of 61 becomes 62.
    w.setLineCount(std::max(w.lineCount(), w.layout().fillToLine) + 1);
}

void writeRhcLimitLines(reports::ReportWriter& w, double estimate,
                        const std::array<stats::ConfidenceLimits, 3>& limits) {
    w.text("CONFIDENCE LEVEL").spc(15);
    w.text("80 PERCENT        90 PERCENT        95 PERCENT").endLine();
    // Label and blanks must add up to 26, as 11 + 15 and 16 + 10 do, or the values no longer stand
    // under the percent headings.
    const auto line = [&](const char* label, int blanks, auto value) {
        w.text(label).spc(blanks);
        for (std::size_t i = 0; i < 3; ++i) {
            if (i > 0) {
                w.spc(3);
            }
            w.number(value(limits[i]), kQuantityPicture, 15);
        }
        w.endLine();
    };
    line("LOWER LIMIT", 15,
         [&](const stats::ConfidenceLimits& l) { return estimate - l.precision; });
    line("UPPER LIMIT", 15,
         [&](const stats::ConfidenceLimits& l) { return estimate + l.precision; });
    line("PRECISION AMOUNT", 10, [](const stats::ConfidenceLimits& l) { return l.precision; });
}

void writeRhcPercentAndZLines(reports::ReportWriter& w, double estimate,
                              const std::array<stats::ConfidenceLimits, 3>& limits,
                              const RhcPercentLayout& layout) {
    w.text("PRECISION PERCENT").spc(layout.blanksAfterLabel);
    // The test keeps a zero estimate from being a divisor. The value handed on is a ratio: a
    // precision of 150 on an estimate of 1,000 goes out as 0.15.
    if (estimate > 0.0 && (!layout.needsPrecision || limits[0].precision > 0.0)) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (i > 0) {
                w.spc(layout.gap);
            }
            w.number(limits[i].precision / estimate, layout.picture, layout.width);
        }
    } else {
        w.spc(1);
    }
    w.endLine();
    w.text("Z-VALUE USED").spc(15);
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            w.spc(4);
        }
        w.number(stats::kNormalZ[i], "#.000000000000", 8);
    }
    w.endLine();
    w.endLine();
}

std::string rightJustified(std::string_view text, std::size_t width) {
    const auto length = static_cast<std::size_t>(reports::displayLength(text));
    // The lengths are unsigned, so the comparison must come before the subtraction, which would
    // wrap for a text wider than the field.
    std::string out(length < width ? width - length : 0, ' ');
    out += text;
    return out;
}

} // namespace tolvane::appraisal::attribute
