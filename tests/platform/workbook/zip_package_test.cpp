// The open archive of a workbook is the program's own: no program it starts later (the guide's
// viewer, a print command) inherits the workbook's descriptor.
#include "platform/workbook/zip_package.h"
#include "workbook_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>

namespace tolvane::platform::workbook {
namespace {

using namespace testing;

TEST(ZipPackage, TheArchivesDescriptorIsClosedOnExec) {
    TemporaryFolder folder;
    const std::string path = folder.file("book.xlsx");
    writeZip(path, singleSheetParts("<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>"));
    const auto package = ZipPackage::open(path);
    ASSERT_TRUE(package) << package.error();
    // Every descriptor of this process that reaches the workbook, as the kernel lists them.
    const std::filesystem::path workbook = std::filesystem::canonical(path);
    int reaching = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        if (error || target != workbook)
            continue;
        ++reaching;
        const int descriptor = std::stoi(entry.path().filename().string());
        EXPECT_NE(::fcntl(descriptor, F_GETFD) & FD_CLOEXEC, 0) << "descriptor " << descriptor;
    }
    EXPECT_GE(reaching, 1);
}

} // namespace
} // namespace tolvane::platform::workbook
