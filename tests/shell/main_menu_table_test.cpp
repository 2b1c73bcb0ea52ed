// The main menu's table: five menus, 29 method items, every name once.
#include "shell/main_menu_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace tolvane::shell;

TEST(MainMenuTable, FiveMenusAndTwentyNineMethodItems) {
    int menus = 0;
    int methodItems = 0;
    std::set<std::string_view> names;
    std::set<std::string_view> forms;
    for (const MainMenuEntry& entry : mainMenuTable()) {
        // The second member of insert's result is false for a name already in the set, so a
        // duplicate is reported with its name in the same pass that counts.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        menus += entry.level == 1 ? 1 : 0;
        // An entry counts as a method item by naming a form to open. Entries without one are
        // skipped here, but their names must still be unique.
        if (!entry.opens.empty()) {
            ++methodItems;
            EXPECT_TRUE(forms.insert(entry.opens).second) << entry.opens;
            EXPECT_FALSE(isSeparator(entry));
        }
    }
    EXPECT_EQ(menus, 5);
    EXPECT_EQ(methodItems, 29);
    EXPECT_EQ(mainMenuTable().front().name, "mnurandom");
    EXPECT_EQ(mainMenuTable().back().name, "About");
}

} // namespace
