/*
 * Turns the sample as read into plain text lines for the two input listings. Both functions start
 * from three fixed heading lines and append lines whose fields are cut or filled to set widths, so
 * each column stays under its heading. The two-stage listing takes one line from one unit, while
 * the three-stage listing walks the primary units and moves a single running index through the
 * secondary units and the records. Nothing is checked or changed here.
 */
#include "appraisal/attribute/rhc_input_listings.h"

#include "appraisal/attribute/rhc_report_parts.h"
#include "platform/format/number_picture.h"

namespace tolvane::appraisal::attribute {

namespace {

std::string numberIn(double value, const char* picture, std::size_t width) {
    return rightJustified(platform::formatNumber(value, picture), width);
}

// The first `width` characters of text (a UTF-8 character is never split), filled with blanks.
std::string fitted(const std::string& text, std::size_t width) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only the others are counted. The
    // loop stops at the first byte of the character after the last one wanted, which lets the last
    // kept character finish: with width 2, "aéb" gives "aé". The count then stands at 3, above the
    // width, so no blanks are added.
    std::string out;
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0U) != 0x80U && points++ == width) {
            break;
        }
        out += text[i];
    }
    if (points < width) {
        out.append(width - points, ' ');
    }
    return out;
}

} // namespace

std::vector<std::string> rhcTwoStageInputLines(const std::vector<RhcTwoStageAttributeUnit>& units) {
    std::vector<std::string> lines = {
        "                              Secondary     Secondary       Meeting",
        "Primary Unit ID                Universe        Sample      Criteria",
        "========================= ============= ============= ============="};
    for (const RhcTwoStageAttributeUnit& u : units) {
        lines.push_back(fitted(u.id, 25) +
                        numberIn(static_cast<double>(u.secondaryUniverse), "##,###,###,###", 14) +
                        numberIn(u.sample, "##,###", 14) + std::string(6, ' ') +
                        numberIn(u.items, "##,###,##0", 8));
    }
    return lines;
}

std::vector<std::string> rhcThreeStageInputLines(const RhcThreeStageUnits& units,
                                                 const std::vector<RhcCountRecord>& records) {
    std::vector<std::string> lines = {
        "     **** Sampled Units ****        Third Stage  Sample       Meeting",
        "Primary / Secondary Identification     Universe    Size      Criteria",
        "==================================  ===========  ======  ============"};
    std::size_t k = 0;
    for (const RhcPrimaryUnitEntry& pu : units.primaries) {
        lines.push_back(pu.id);
        // The second condition ends the walk when the primary units announce more secondary units
        // than the list holds.
        for (std::int64_t j = 0; j < pu.sampledSecondary && k < units.secondaries.size();
             ++j, ++k) {
            const RhcSecondaryUnitEntry& su = units.secondaries[k];
            std::string line = "    " + fitted(su.id, 32);
            line += numberIn(static_cast<double>(su.thirdUniverse), "###,###,###", 11) + "   ";
            if (k < records.size()) {
                line += numberIn(records[k].sample, "#,###", 5) + "   ";
                line += numberIn(records[k].items, "###,###,##0", 11);
            }
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace tolvane::appraisal::attribute
