// The user guide has one chapter per item of the main menu that opens a method, in menu order:
// its .MENUITEM lines name the same menu paths as the main menu's table.
#include "shell/main_menu_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

using tolvane::shell::MainMenuEntry;

const std::filesystem::path guideSources = std::filesystem::path(TOLVANE_SOURCE_DIR) / "guide/src";

std::string withoutAccessKey(std::string_view caption) {
    std::string text;
    for (const char c : caption) {
        if (c != '&') {
            text += c;
        }
    }
    return text;
}

// Every menu item that opens a form, as the path of captions from its menu down.
std::vector<std::string> menuPaths() {
    std::vector<std::string> paths;
    std::vector<std::string> parents;
    for (const MainMenuEntry& entry : tolvane::shell::mainMenuTable()) {
        parents.resize(std::size_t(entry.level - 1));
        parents.push_back(withoutAccessKey(entry.caption));
        if (!entry.opens.empty()) {
            std::string path;
            for (const std::string& caption : parents) {
                path += (path.empty() ? "" : " > ") + caption;
            }
            paths.push_back(path);
        }
    }
    return paths;
}

// The .MENUITEM chapters of the guide, in the order guide.ms includes its files.
std::vector<std::string> guideChapters() {
    std::vector<std::string> chapters;
    std::ifstream master(guideSources / "guide.ms");
    std::string line;
    const std::regex include(R"(^\.so (\S+\.ms)$)");
    const std::regex argument(R"X("([^"]*)")X");
    while (std::getline(master, line)) {
        std::smatch file;
        if (!std::regex_match(line, file, include) ||
            !std::filesystem::exists(guideSources / file[1].str())) {
            continue;
        }
        std::ifstream chapter(guideSources / file[1].str());
        std::string text;
        while (std::getline(chapter, text)) {
            if (!text.starts_with(".MENUITEM ")) {
                continue;
            }
            std::string path;
            for (std::sregex_iterator it(text.begin(), text.end(), argument), end; it != end;
                 ++it) {
                path += (path.empty() ? "" : " > ") + (*it)[1].str();
            }
            chapters.push_back(path);
        }
    }
    return chapters;
}

TEST(UserGuide, HasAChapterForEveryMenuItemInMenuOrder) {
    const std::vector<std::string> paths = menuPaths();
    ASSERT_EQ(paths.size(), 29U) << "the main menu's items that open a method";
    EXPECT_EQ(paths.front(), "Random Numbers > Single Stage Random Numbers");
    EXPECT_EQ(guideChapters(), paths);
}

// The guide shows files with LF line ends (troff reads a CR as a character); these copies of
// fixtures that other tests read with CRLF line ends must hold the same lines.
TEST(UserGuide, ExampleFilesAreCopiesOfTheFixturesOtherTestsRead) {
    const std::filesystem::path fixtures = TOLVANE_FIXTURES_DIR;
    const std::pair<const char*, const char*> copies[] = {
        {"guide/attribute-three-strata.txt", "attribute/three-strata-crlf.txt"},
        {"guide/attribute-two-stage-three-units.txt", "attribute/two-stage-three-units-crlf.txt"},
        {"guide/rhc_attribute-two_stage_summary.txt", "rhc_attribute/two_stage_summary.txt"},
        {"guide/rhc_two_stage-primary_units.txt", "rhc_two_stage/primary_units.txt"},
        {"guide/rhc_two_stage-items.txt", "rhc_two_stage/items.txt"},
        {"guide/multistage-two-strata.txt", "multistage/two-strata-crlf.txt"},
        {"guide/multistage_attribute-two-strata.txt",
         "multistage_attribute/two-strata-worked-example-crlf.txt"},
    };
    const auto withoutCr = [](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::erase(text, '\r');
        return text;
    };
    for (const auto& [copy, original] : copies) {
        const std::string shown = withoutCr(fixtures / copy);
        EXPECT_FALSE(shown.empty()) << copy;
        EXPECT_EQ(shown, withoutCr(fixtures / original)) << copy;
    }
}

} // namespace
