// Memory running out while a workbook is opened or a sheet read refuses the file with a message,
// for both kinds of workbook; the program goes on.
#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/workbook.h"

#include "support/allocation/failing_allocation.h"
#include "support/core/fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane::platform::workbook {
namespace {

using test_support::FailingAllocations;
using test_support::fixturePath;

struct WorkbookCase {
    const char* fixture;
    // The allocations that fail: those of at least `failFrom` bytes, the first `times` of them.
    std::size_t failFrom;
    std::size_t times;
};

class WorkbookAllocation : public ::testing::TestWithParam<WorkbookCase> {};

TEST_P(WorkbookAllocation, OpeningIsRefused) {
    const std::string path = fixturePath(GetParam().fixture);
    const FailingAllocations failing(GetParam().failFrom, GetParam().times);
    auto workbook = openWorkbook(path);
    ASSERT_FALSE(workbook);
    EXPECT_EQ(workbook.error(), unreadableMessage(path, kNotEnoughMemory));
}

TEST_P(WorkbookAllocation, ReadingTheSheetIsRefused) {
    const std::string path = fixturePath(GetParam().fixture);
    auto workbook = openWorkbook(path);
    ASSERT_TRUE(workbook) << workbook.error();
    {
        const FailingAllocations failing(GetParam().failFrom, GetParam().times);
        auto sheet = (*workbook)->activeSheet();
        EXPECT_GT(failing.failures(), 0u);
        ASSERT_FALSE(sheet);
        EXPECT_EQ(sheet.error(), unreadableMessage(path, kNotEnoughMemory));
    }
    auto again = (*workbook)->activeSheet(); // with memory back, the sheet reads
    ASSERT_TRUE(again) << again.error();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WorkbookAllocation,
    ::testing::Values(WorkbookCase{"workbook/list-layout-resaved-by-libreoffice.xlsx", 4096,
                                   static_cast<std::size_t>(-1)},
                      WorkbookCase{"workbook/list-layout-saved-by-libreoffice.xls", 32, 1}),
    [](const auto& info) {
        return std::string(std::string_view(info.param.fixture).ends_with(".xls") ? "Xls" : "Xlsx");
    });

} // namespace
} // namespace tolvane::platform::workbook
