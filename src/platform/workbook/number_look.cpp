// How a cell's number format shows its number: a date, a time or a percentage is no plain
// number, however the cell stores it.
#include "platform/workbook/workbook.h"

namespace tolvane::platform::workbook {

namespace {

NumberLook builtInLook(int id) {
    if (id == 9 || id == 10) {
        return NumberLook::Percent;
    }
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
        (id >= 50 && id <= 58)) {
        return NumberLook::Date;
    }
    return NumberLook::Plain;
}

bool isDateLetter(char c) {
    switch (c | 0x20) { // lower case
    case 'd':
    case 'm':
    case 'y':
    case 'h':
    case 's':
        return true;
    default:
        return false;
    }
}

} // namespace

NumberLook numberLookOf(int id, std::string_view code) {
    if (code.empty()) {
        return builtInLook(id);
    }
    bool date = false;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '"') { // quoted text, shown as written
            const std::size_t end = code.find('"', at + 1);
            at = end == std::string_view::npos ? code.size() : end;
        } else if (c == '\\' || c == '_' || c == '*') { // an escaped, spaced or repeated character
            ++at;
        } else if (c == '[') {
            const std::size_t end = code.find(']', at + 1);
            const std::string_view inside =
                code.substr(at + 1, end == std::string_view::npos ? 0 : end - at - 1);
            // Elapsed time ([h], [mm], [ss]); any other bracket is a colour, a condition or a
            // currency's locale.
            date = date || (!inside.empty() &&
                            (inside.find_first_not_of("hHmMsS") == std::string_view::npos));
            at = end == std::string_view::npos ? code.size() : end;
        } else if (c == '%') {
            return NumberLook::Percent;
        } else if (isDateLetter(c)) {
            date = true;
        }
    }
    return date ? NumberLook::Date : NumberLook::Plain;
}

} // namespace tolvane::platform::workbook
