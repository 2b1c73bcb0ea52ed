// The reasons an .xls reader gives are worded only when its job can give them, with numbers in
// their range: anything else is a reader that says what it cannot.
#include "platform/workbook/xls_child.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace tolvane::platform::workbook::xls_child {
namespace {

// Each row of the table is one reason put to possibleReason by itself, so the rows need no order
// and a new code or limit is covered by adding rows on both sides of it.
TEST(XlsReason, OnlyAReasonTheJobCanGiveIsPossible) {
    struct Case {
        const char* what;
        XlsReason code;
        // Slots a row leaves out are zero. A code that uses no number is possible only with zeros
        // here: NoWorkbook with {1, 0, 0} is refused.
        std::array<std::int64_t, 3> numbers;
        // The same code can change its answer with this alone: Protected is possible only before
        // the names, CellUnreadable only after them.
        bool afterNames;
        bool possible;
    };
    // Signed, as a reason's numbers are. The limit itself is still read, so the smallest count
    // that TooManyCells can give is cells + 1.
    const auto cells = static_cast<std::int64_t>(kMaxDeclaredCells);
    // INT64_MIN stands beside the near misses because it has no positive counterpart in 64 bits: a
    // check that negated the number, or cut it to a narrower type, could go wrong there alone.
    const Case cases[] = {
        {"a protected workbook", XlsReason::Protected, {}, false, true},
        {"a protected workbook after its names", XlsReason::Protected, {}, true, false},
        {"a cell unreadable in the sheet", XlsReason::CellUnreadable, {}, true, true},
        {"a cell unreadable before the names", XlsReason::CellUnreadable, {}, false, false},
        {"a sheet unreadable in the sheet", XlsReason::SheetUnreadable, {}, true, true},
        {"a number where none is used", XlsReason::NoWorkbook, {1, 0, 0}, false, false},
        {"freexl's invalid header (-7)", XlsReason::NotReadable, {-7, 0, 0}, false, true},
        {"freexl's crafted file (-26)", XlsReason::NotReadable, {-26, 0, 0}, false, true},
        {"no error of freexl (0)", XlsReason::NotReadable, {0, 0, 0}, false, false},
        {"beyond freexl's errors (-27)", XlsReason::NotReadable, {-27, 0, 0}, false, false},
        {"freexl's missing file, told by a reason of its own (-1)",
         XlsReason::NotReadable,
         {-1, 0, 0},
         false,
         false},
        {"the lowest number", XlsReason::NotReadable, {INT64_MIN, 0, 0}, false, false},
        {"the first sheet without a name", XlsReason::SheetWithoutName, {1, 0, 0}, false, true},
        {"sheet 0", XlsReason::SheetWithoutName, {0, 0, 0}, false, false},
        {"a negative sheet", XlsReason::SheetWithoutName, {-1, 0, 0}, false, false},
        {"a sheet beyond those a workbook names",
         XlsReason::SheetWithoutName,
         {65537, 0, 0},
         false,
         false},
        {"one cell beyond those read", XlsReason::TooManyCells, {cells + 1, 0, 0}, false, true},
        {"as many cells as are read", XlsReason::TooManyCells, {cells, 0, 0}, false, false},
        {"a negative count of cells", XlsReason::TooManyCells, {-1, 0, 0}, false, false},
        {"the code of a read that passed", XlsReason::Read, {}, false, false},
        {"a code no reader gives", static_cast<XlsReason>(999), {}, false, false},
    };
    for (const Case& c : cases) {
        // The reason is built from a bare 16-bit code, so a value with no enumerator, such as 999,
        // reaches the check unchanged.
        const isolation::ChildReason reason{static_cast<std::uint16_t>(c.code), c.numbers};
        // EXPECT rather than ASSERT lets the rows after a failing one still run; the row's words
        // tell which failed.
        EXPECT_EQ(possibleReason(reason, c.afterNames), c.possible) << c.what;
    }
}

} // namespace
} // namespace tolvane::platform::workbook::xls_child
