/*
 * Turns unit counts into fixed-column text, one line per unit in vector order, and passes that
 * text to the shared data file writer, whose status is returned unchanged.
 */
#include "appraisal/attribute/unit_counts_file.h"

#include "appraisal/attribute/data_file_text.h"

namespace tolvane::appraisal::attribute {

std::string formatUnitCountsData(const std::vector<UnitCounts>& units) {
    std::string text;
    for (const UnitCounts& u : units) {
        const std::int32_t values[3] = {u.universe, u.sample, u.items};
        std::string line;
        for (int zone = 0; zone < 3; ++zone) {
            // Each number starts a 14-column zone: its sign position, digits and a blank.
            line.resize(static_cast<std::size_t>(zone) * 14, ' ');
            // Widened to 64 bits so that negating the smallest 32-bit value cannot overflow. The
            // longest number takes 12 columns, so the resize never cuts one off.
            const std::int64_t v = values[zone];
            line += v < 0 ? "-" : " ";
            line += std::to_string(v < 0 ? -v : v);
            line += ' ';
        }
        text += line;
        text += '\n';
    }
    return text;
}

Status writeUnitCountsFile(const std::filesystem::path& path,
                           const std::vector<UnitCounts>& units) {
    return writeDataFileText(path, formatUnitCountsData(units));
}

} // namespace tolvane::appraisal::attribute
