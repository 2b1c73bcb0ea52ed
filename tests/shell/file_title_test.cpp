// The file title rules: the last point anywhere in the path cuts the extension, then the text
// after the last "\", "/" or ":" is the title; no separator gives no value.
#include "shell/file_title.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using tolvane::shell::FileTitle;

struct TitleCase {
    const char* path;
    std::optional<std::string> title;
};

TEST(FileTitle, WindowsStylePaths) {
    const TitleCase cases[] = {
        {R"(C:\DATA\SAMPLE.TXT)", "SAMPLE"},
        {R"(C:\DATA\SAMPLE.TAR.GZ)", "SAMPLE.TAR"},
        {R"(C:\DATA\SAMPLE)", "SAMPLE"},
        {R"(C:\OLD.DIR\SAMPLE)", "OLD"},
        {"A:SAMPLE.DAT", "SAMPLE"},
        {"SAMPLE.TXT", std::nullopt},
        {R"(C:\DATA\)", ""},
        {"", std::nullopt},
        {"C:/DATA/SAMPLE.TXT", "SAMPLE"},
    };
    for (const TitleCase& c : cases) {
        EXPECT_EQ(FileTitle(c.path), c.title) << c.path;
    }
}

TEST(FileTitle, LinuxStylePaths) {
    const TitleCase cases[] = {
        {"/home/ann/audits/sample.txt", "sample"},
        {"/home/ann/audits/sample", "sample"},
        {"/home/ann/audits/inventory 2026.dat", "inventory 2026"},
        {"/home/ann/.config/data.csv", "data"},
        {"/home/ann/v1.2/sample", "v1"},
        {"/sample.txt", "sample"},
        {"/home/ann/", ""},
        {"sample", std::nullopt},
    };
    for (const TitleCase& c : cases) {
        EXPECT_EQ(FileTitle(c.path), c.title) << c.path;
    }
}

} // namespace
