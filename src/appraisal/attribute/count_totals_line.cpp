/*
 * Feeds the chosen columns of each unit's line to running totals and remembers the first line that
 * equals them, for the message to name later.
 */
#include "appraisal/attribute/count_totals_line.h"

namespace tolvane::appraisal::attribute {

void CountTotalsLine::see(std::span<const double> counts, std::size_t line) {
    std::vector<double> summed;
    summed.reserve(summed_.size());
    for (const std::size_t column : summed_) {
        summed.push_back(counts[column]);
    }
    // Testing before adding compares a line with the sums of earlier lines only, never with its
    // own counts.
    if (totals_.areSums(summed)) {
        // The sums start again after a totals line, as a subtotal's would.
        line_ = line_ == 0 ? line : line_;
        totals_.restart();
        return;
    }
    totals_.add(summed);
}

std::string CountTotalsLine::sentence(const std::string& units) const {
    if (line_ == 0) {
        return {};
    }
    return "  Line " + std::to_string(line_) + " holds the sums of the " + units +
           " before it: a totals line perhaps, which is not one of the " + units +
           "; leave totals and subtotals out of the data file.";
}

} // namespace tolvane::appraisal::attribute
