#include "platform/database/names.h"

#include <algorithm>

namespace tolvane::platform::database {

namespace {
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool namesEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

bool isSystemTableName(std::string_view name) {
    return name.substr(0, 4) == "MSys";
}

bool isUsableName(std::string_view name) {
    return name.find('\0') == std::string_view::npos &&
           name.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

} // namespace tolvane::platform::database
