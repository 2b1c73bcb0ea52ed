/*
 * Formats one results row as fixed-width columns and supplies the two heading lines for each unit
 * kind. Widths are counted in UTF-8 characters rather than bytes, so accented identifiers still
 * line up.
 */
#include "randomnumbers/rhc_results_list.h"

#include "platform/format/number_picture.h"

namespace tolvane::randomnumbers {

namespace {

// A UTF-8 continuation byte has the bits 10xxxxxx and is not counted, so a letter stored as C3 A9
// counts once.
std::size_t characters(std::string_view text) {
    std::size_t points = 0;
    for (const char c : text) {
        points += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return points;
}

// Text longer than the width is returned whole, which shifts later columns but loses no digits.
std::string inWidth(const std::string& text, std::size_t width) {
    const std::size_t length = characters(text);
    return (length < width ? std::string(width - length, ' ') : std::string()) + text;
}

std::string first20(const std::string& id) {
    std::string out;
    std::size_t points = 0;
    for (const char c : id) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            // Stopping at the first byte of character 21 leaves the twentieth with all its bytes.
            if (points == 20) {
                break;
            }
            ++points;
        }
        out.push_back(c);
    }
    // The loop holds points to 20 at most, so this subtraction cannot wrap around.
    return out + std::string(20 - points, ' ');
}

} // namespace

std::string rhcResultsListLine(const RhcSummaryEntry& entry) {
    // The picture is 17 characters wide, one less than its column of 18. A row whose figures fit
    // is 20 + 18 + 2 + 18 + 2 + 18 + 3 + 6 = 87 characters.
    constexpr const char* picture = "#,###,###,###,###";
    return first20(entry.id) + inWidth(platform::formatNumber(entry.subUnitCount, picture), 18) +
           "  " + inWidth(platform::formatNumber(entry.size, picture), 18) + "  " +
           inWidth(platform::formatNumber(entry.groupSize, picture), 18) + "   " +
           inWidth(platform::formatNumber(entry.unitsInGroup, "#,###"), 6);
}

std::string rhcResultsTopHeading(RhcUnitKind kind) {
    return kind == RhcUnitKind::Primary
               ? "                                                    Secondary                  "
                 "Primary Unit                           Group     Units In"
               : "                                                     3-rd Stage                  "
                 "  Secondary                          Group     Units In";
}

std::string rhcResultsBottomHeading(RhcUnitKind kind) {
    return kind == RhcUnitKind::Primary
               ? "  Primary Unit ID                               Universe                         "
                 "    Size                             Size        Group"
               : "  Secondary Unit ID                           Universe                      Unit "
                 "Size                             Size        Group";
}

} // namespace tolvane::randomnumbers
