// A named pipe chosen as a workbook is refused at once with its reason, never waited on.
#include "platform/workbook/workbook.h"
#include "platform/workbook/xlsx_reader.h"

#include "support/core/named_pipe.h"

#include <gtest/gtest.h>

namespace tolvane::platform::workbook {
namespace {

TEST(WorkbookPipe, APipeIsRefusedWithoutWaitingForAWriter) {
    const test_support::NamedPipe pipe("book.xlsx");
    const std::string expected =
        "The file \"" + pipe.path() + "\" is a pipe, a socket or a device, not a workbook.";
    const auto any = openWorkbook(pipe.path());
    ASSERT_FALSE(any.ok());
    EXPECT_EQ(any.error(), expected);
    // The .xlsx reader judges the descriptor it reads, whatever was looked at before.
    const auto xlsx = openXlsx(pipe.path());
    ASSERT_FALSE(xlsx.ok());
    EXPECT_EQ(xlsx.error(), expected);
}

} // namespace
} // namespace tolvane::platform::workbook
