// The menu bar of the main menu: five menus and the 29 items that open the methods, top to
// bottom, as a table the main menu form is built from.
#pragma once

#include <span>
#include <string_view>

namespace tolvane::shell {

struct MainMenuEntry {
    int level;                // 1 a menu of the bar, 2 its entry, 3 and 4 entries of submenus
    std::string_view name;    // object name of the menu or item
    std::string_view caption; // "-" for a separator line; "&" before the access key
    std::string_view opens;   // the form the item shows; empty for menus, submenus, separators
                              // and the Help items
};

// The whole table, in menu order.
std::span<const MainMenuEntry> mainMenuTable();

// True for a separator line.
inline bool isSeparator(const MainMenuEntry& entry) {
    return entry.caption == "-";
}

} // namespace tolvane::shell
