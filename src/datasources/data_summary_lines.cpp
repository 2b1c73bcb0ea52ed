/*
 * Words a sentence saying how many sample items came from how many lines, and adds a second one
 * when a crowded line is recorded.
 */
#include "datasources/data_summary_lines.h"

#include "platform/format/number_picture.h"

namespace tolvane::datasources {

std::string dataSummaryLinesText(const state::VariableResultsState& figures) {
    if (figures.SampleLines == 0) {
        return {};
    }
    const auto count = [](long n, const char* one, const char* many) {
        return platform::formatNumber(static_cast<double>(n), "###,###,##0") + " " +
               (n == 1 ? one : many);
    };
    std::string text = count(figures.SampleSize, "item", "items") + " from " +
                       count(figures.SampleLines, "line", "lines") + ".";
    // Zero means that no such line was recorded; line numbers here start at 1.
    if (figures.FirstCrowdedLine != 0) {
        text += "  Line " + std::to_string(figures.FirstCrowdedLine) +
                " gave more items than the data file format takes from a line.";
    }
    return text;
}

} // namespace tolvane::datasources
