/*
 * Checks whole-file writes on real folders under the system's temporary directory, one per test.
 * Each test writes, looks at what the target holds, then counts the folder's entries to catch a
 * leftover temporary file.
 */
#include "platform/basic/whole_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using tolvane::platform::writeWholeFile;

namespace {

// Binary mode keeps line ends untranslated, so the comparison sees the bytes on disk.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Empties what an earlier run left under the same name, since the tests count entries; two tests
// sharing a name would delete each other's files.
fs::path freshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("tolvane_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

} // namespace

TEST(WholeFileWriter, ReplacesTheFileAndLeavesNoTemporary) {
    const fs::path folder = freshFolder("whole_file_writer");
    const fs::path target = folder / "data.txt";
    ASSERT_TRUE(writeWholeFile(target, "old\n").ok());
    ASSERT_TRUE(writeWholeFile(target, "new\n").ok());
    EXPECT_EQ(contentOf(target), "new\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(WholeFileWriter, AFailureLeavesTheTargetAsItWas) {
    const fs::path folder = freshFolder("whole_file_writer_fail");
    // A folder in the way of the target: the rename fails and nothing is left behind.
    fs::create_directories(folder / "busy" / "inside");
    EXPECT_FALSE(writeWholeFile(folder / "busy", "text").ok());
    EXPECT_TRUE(fs::is_directory(folder / "busy" / "inside"));
    EXPECT_FALSE(writeWholeFile(folder / "missing" / "data.txt", "text").ok());
    EXPECT_FALSE(writeWholeFile("", "text").ok());
    // Only "busy" remains: neither a temporary file nor the folder "missing" was created.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}
