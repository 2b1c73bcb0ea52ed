/*
 * Writes the closing table of limits to the caller's report writer: a heading, two rows of
 * percentages, a blank line and two rows of totals, each array's three values standing under 80,
 * 90 and 95 percent in that order.
 */
#include "appraisal/attribute/proportion_limit_rows.h"

namespace tolvane::appraisal::attribute {

namespace {

// The caption's 26 characters, 7 blanks and a field of 9 end at column 42; each further 12 + 6
// ends 18 columns on, at 60 and 78.
void rateRow(reports::ReportWriter& w, const char* caption, const std::array<double, 3>& values) {
    w.text(caption).spc(7).number(values[0], "##0.00%", 9);
    w.spc(12).number(values[1], "##0.00%", 6);
    w.spc(12).number(values[2], "##0.00%", 6).endLine();
}

// Totals end in the same columns from a caption of 21 characters: 21 + 6 + 15 = 42, then steps of
// 3 + 15 = 18.
void totalRow(reports::ReportWriter& w, const char* caption, const std::array<double, 3>& values) {
    constexpr const char* kTotal = "###,###,###,###";
    w.text(caption).spc(6).number(values[0], kTotal, 15);
    w.spc(3).number(values[1], kTotal, 15);
    w.spc(3).number(values[2], kTotal, 15).endLine();
}

} // namespace

void writeProportionAndTotalLimits(reports::ReportWriter& w, const std::array<double, 3>& lowerRate,
                                   const std::array<double, 3>& upperRate,
                                   const std::array<double, 3>& lowerTotal,
                                   const std::array<double, 3>& upperTotal) {
    w.text("CONFIDENCE LEVEL")
        .spc(16)
        .text("80 PERCENT        90 PERCENT        95 PERCENT")
        .endLine();
    rateRow(w, "LOWER LIMIT FOR PROPORTION", lowerRate);
    rateRow(w, "UPPER LIMIT FOR PROPORTION", upperRate);
    w.endLine();
    totalRow(w, "LOWER LIMIT FOR TOTAL", lowerTotal);
    totalRow(w, "UPPER LIMIT FOR TOTAL", upperTotal);
}

} // namespace tolvane::appraisal::attribute
