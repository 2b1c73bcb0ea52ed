#include "datasources/numeric_text.h"

#include "datasources/value_reading.h"
#include "datasources/written_number.h"

namespace tolvane::datasources {

std::optional<double> parseNumericText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    // One token read as every text reader reads an amount: a blank inside makes it two.
    if (text.find_first_of(" \t") != std::string_view::npos) {
        return std::nullopt;
    }
    const TokenReading reading = readToken(text, CommaUse::Thousands);
    if (reading.kind != TokenKind::Amount) {
        return std::nullopt;
    }
    return reading.value;
}

std::optional<double> cellNumber(const platform::workbook::CellValue& cell) {
    if (cell.isNumber()) {
        return cell.number;
    }
    return readCell(cell).number;
}

} // namespace tolvane::datasources
