// Cell values as text, and "A1" cell addresses.
#include "platform/workbook/cell_reference.h"

#include <charconv>

namespace tolvane::platform::workbook {

namespace {

// Up to 15 significant digits, as a spreadsheet shows a number of general format when the
// column is wide enough; plain notation unless the exponent is below -4 or above 14.
std::string generalNumberText(double value) {
    if (value == 0.0)
        return "0"; // also -0
    char buffer[64];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (error != std::errc())
        return {};
    std::string text(buffer, end);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

} // namespace

std::string CellValue::displayText() const {
    switch (kind) {
    case Kind::Empty:
        return {};
    case Kind::Number:
    case Kind::Date:
    case Kind::Percent:
        return generalNumberText(number);
    case Kind::Boolean:
        return number != 0.0 ? "TRUE" : "FALSE";
    case Kind::Text:
    case Kind::Error:
        return text;
    }
    return {};
}

std::optional<CellAddress> parseCellReference(std::string_view address) {
    std::size_t i = 0;
    const std::size_t n = address.size();
    if (i < n && address[i] == '$')
        ++i;
    long column = 0;
    const std::size_t lettersStart = i;
    // ASCII tests, not <cctype>: this runs for every cell of a sheet.
    while (i < n &&
           ((address[i] >= 'A' && address[i] <= 'Z') || (address[i] >= 'a' && address[i] <= 'z'))) {
        column = column * 26 + ((address[i] & ~0x20) - 'A' + 1);
        if (column > kMaxColumns)
            return std::nullopt;
        ++i;
    }
    if (i == lettersStart)
        return std::nullopt;
    if (i < n && address[i] == '$')
        ++i;
    const std::size_t digitsStart = i;
    long row = 0;
    while (i < n && address[i] >= '0' && address[i] <= '9') {
        row = row * 10 + (address[i] - '0');
        if (row > kMaxRows)
            return std::nullopt;
        ++i;
    }
    if (i == digitsStart || i != n || row < 1)
        return std::nullopt;
    return CellAddress{static_cast<int>(row), static_cast<int>(column)};
}

std::optional<CellAddress> parseA1(const std::string& address) {
    return parseCellReference(address);
}

std::string columnLetters(int column) {
    std::string letters;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

} // namespace tolvane::platform::workbook
