// The program's side of a reading child's stream on any bytes: what a child taken over by a
// crafted file could write to its pipe, taken in as the program takes a child's frames (length,
// kind, values, last word, the read's budget) and, when the first byte says so, as the rows of
// an .xls sheet (order, columns, cells, texts).  Nothing the child writes may crash the program
// or make it hold more than the budget allows.
#include "platform/isolation/child_stream.h"
#include "platform/workbook/stored_sheet.h"
#include "platform/workbook/xls_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvane::platform;
    if (size < 3)
        return 0;
    const bool asSheet = (data[0] & 1) != 0;
    // The columns asked for, and a file size that sets the budget (small ones included).
    const workbook::ColumnRange columns{1 + data[1] % 8, 1 + data[1] % 8 + data[2] % 8};
    const std::int64_t fileSize = std::int64_t{data[0] >> 1} * 64;
    std::string frames(reinterpret_cast<const char*>(data) + 3, size - 3);
    const isolation::ReadBudget budget = workbook::xlsSheetBudget(fileSize, columns);
    auto stream = isolation::ChildStream::replay(std::move(frames), budget);
    if (asSheet) {
        workbook::StoredSheet sheet("Sheet1", nullptr);
        if (!workbook::takeXlsRows(*stream, sheet, "fuzz.xls", columns))
            sheet.finish();
        return 0;
    }
    std::uint64_t values = 0;
    while (const isolation::PlainRecord* record = stream->next())
        values += record->size();
    if (values > budget.values)
        __builtin_trap(); // more values taken in than the budget allows
    return 0;
}
