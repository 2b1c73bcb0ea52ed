#include "datasources/numeric_text.h"

#include "datasources/written_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tolvane::datasources {

std::optional<double> parseNumericText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    std::string cleaned;
    cleaned.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            cleaned.push_back('-');
        }
        ++i;
    }
    if (i < text.size() && text[i] == '$') {
        ++i;
    }
    bool previousDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // A comma counts only as a thousands separator between digits; one between digits that
        // does not separate thousands ("12,5", a decimal comma) makes the text no number.
        if (c == ',' && previousDigit && i + 1 < text.size() && text[i + 1] >= '0' &&
            text[i + 1] <= '9') {
            if (!separatesThousands(text, i, ",")) {
                return std::nullopt;
            }
            continue;
        }
        previousDigit = c >= '0' && c <= '9';
        cleaned.push_back(c);
    }
    if (cleaned.empty() || cleaned == "-") {
        return std::nullopt;
    }
    double value = 0.0;
    const char* first = cleaned.data();
    const char* last = first + cleaned.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> cellNumber(const platform::workbook::CellValue& cell) {
    if (cell.isNumber()) {
        return cell.number;
    }
    if (cell.kind == platform::workbook::CellValue::Kind::Text) {
        return parseNumericText(cell.text);
    }
    return std::nullopt;
}

} // namespace tolvane::datasources
