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

std::vector<std::size_t> chosenFieldPositions(const std::vector<std::string>& fieldNames,
                                              const std::vector<std::string>& wanted) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < fieldNames.size(); ++i) {
        if (std::any_of(wanted.begin(), wanted.end(),
                        [&](const std::string& name) { return namesEqual(fieldNames[i], name); })) {
            positions.push_back(i);
        }
    }
    return positions;
}

} // namespace tolvane::platform::database
