/*
 * Turns the strata into fixed-width lines and sends them to a printer. The text is built apart
 * from the printing, so printInputListing can also print a listing made elsewhere.
 */
#include "appraisal/attribute/grid_data_print.h"

#include "platform/format/number_picture.h"
#include "reports/report_writer.h"

namespace tolvane::appraisal::attribute {

std::string rightAligned(const std::string& text, int width) {
    // Worked out in int because size() is unsigned: a text longer than the field would wrap to a
    // huge count instead of going negative.
    const int blanks = width - static_cast<int>(text.size());
    return std::string(blanks > 0 ? blanks : 0, ' ') + text;
}

std::vector<std::string> gridDataPrintLines(const std::vector<AttributeStratum>& strata) {
    std::vector<std::string> lines = {"Universe Size    Sample Size    Number with Characteristic"};
    for (const AttributeStratum& s : strata) {
        const std::string a = platform::formatNumber(s.universe, "###,###,###");
        const std::string b = platform::formatNumber(s.sample, "###,###,###");
        const std::string c = platform::formatNumber(s.items, "###,###");
        // Fields of 13, 15 and 30 end at columns 13, 28 and 58, the last letters of the three
        // headings. A changed heading needs new widths.
        lines.push_back(rightAligned(a, 13) + rightAligned(b, 15) + rightAligned(c, 30));
    }
    return lines;
}

void printGridData(platform::PrinterSink& printer, const std::vector<AttributeStratum>& strata) {
    printInputListing(printer, gridDataPrintLines(strata));
}

void printInputListing(platform::PrinterSink& printer, const std::vector<std::string>& lines) {
    // The font is set before the first line so that it applies to the whole list.
    reports::setReportFont(printer);
    for (const std::string& line : lines) {
        printer.printLine(line);
    }
    printer.endDocument();
}

} // namespace tolvane::appraisal::attribute
