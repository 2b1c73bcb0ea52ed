/*
 * Turns a three-stage sample into fixed-column text, once as a data file and once as a listing for
 * the printer. Both layouts share the padding helpers below, but the data file gives the primary
 * unit's figures in plain digits, while the listing shows that unit's identifier alone.
 * Identifiers and numbers are measured with reports::displayLength, and the columns line up only
 * while each text fits its width.
 */
#include "appraisal/attribute/three_stage/three_stage_data_listing.h"

#include "appraisal/attribute/data_file_text.h"
#include "platform/format/number_picture.h"
#include "reports/report_writer.h"

namespace tolvane::appraisal::attribute {

namespace {

// A field that is already full asks for a negative count, which becomes no blanks. Without the
// test, -1 would convert to a huge std::size_t and the string constructor would throw.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

// Text wider than the field is kept whole, so it pushes the rest of the line to the right.
std::string right(const std::string& text, int width) {
    return blanks(width - reports::displayLength(text)) + text;
}

// The identifier and the blanks that fill its column; one blank at least.
std::string identifierColumn(const std::string& id, int width) {
    // With width 29, a 10-character identifier gets 19 blanks; one of 29 still gets one, and the
    // fields after it start a column later.
    const int length = reports::displayLength(id);
    return id + blanks(length < width ? width - length : 1);
}

} // namespace

std::string formatThreeStageAttributeData(const ThreeStageAttributeSample& sample) {
    std::string text;
    for (const ThreeStagePrimaryUnit& u : sample) {
        text += identifierColumn(u.id, 29) + right(platform::formatGeneralNumber(u.universe), 13) +
                blanks(6) + right(std::to_string(u.sample), 7) + '\n';
        for (const ThreeStageSecondaryUnit& s : u.secondary) {
            text += blanks(3) + identifierColumn(s.id, 26) + right(std::to_string(s.universe), 13) +
                    blanks(5) + right(std::to_string(s.sample), 9) + blanks(1) +
                    right(std::to_string(s.items), 9) + '\n';
        }
    }
    return text;
}

Status writeThreeStageAttributeFile(const std::filesystem::path& path,
                                    const ThreeStageAttributeSample& sample) {
    return writeDataFileText(path, formatThreeStageAttributeData(sample));
}

std::vector<std::string> threeStageDataListing(const ThreeStageAttributeSample& sample) {
    std::vector<std::string> lines = {
        "First Stage                    Third Stage                 Meeting",
        "   Second Stage                   Universe   Sample Size  Criteria",
        "============================  ============   ===========  ========"};
    // The double is exact for integers up to 2^53, far more than the ten digits of the widest
    // picture used here.
    const auto grouped = [](std::int64_t value, const char* picture, int width) {
        return right(platform::formatNumber(static_cast<double>(value), picture), width);
    };
    for (const ThreeStagePrimaryUnit& u : sample) {
        lines.push_back(u.id);
        for (const ThreeStageSecondaryUnit& s : u.secondary) {
            // The longest identifier, 24 characters, leaves two blanks before the number field.
            lines.push_back(blanks(3) + s.id + blanks(26 - reports::displayLength(s.id)) +
                            grouped(s.universe, "#,###,###,###", 13) + blanks(5) +
                            grouped(s.sample, "#,###,###", 9) + blanks(1) +
                            grouped(s.items, "#,###,###", 9));
        }
    }
    return lines;
}

void printThreeStageDataListing(platform::PrinterSink& printer,
                                const ThreeStageAttributeSample& sample) {
    reports::setReportFont(printer);
    for (const std::string& line : threeStageDataListing(sample)) {
        printer.printLine(line);
    }
    printer.endDocument();
}

} // namespace tolvane::appraisal::attribute
