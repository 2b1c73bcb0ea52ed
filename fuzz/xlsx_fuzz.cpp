// The .xlsx reader on any bytes: open, then every sheet.  The limits are kept small so that a
// run spends its time on the parsing, not on large legal sheets.
#include "fuzz_input_file.h"
#include "platform/workbook/xlsx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvane::platform::workbook;
    const ReadLimits limits{std::uint64_t{4} << 20, 100'000, std::uint64_t{4} << 20};
    auto workbook = openXlsx(tolvane::fuzz::inputFile(data, size), limits);
    if (!workbook)
        return 0;
    for (const std::string& name : (*workbook)->sheetNames())
        if (auto sheet = (*workbook)->sheet(name))
            for (int row = 1; row <= std::min((*sheet)->lastRow(), 50); ++row)
                for (int column = 1; column <= std::min((*sheet)->lastColumn(), 50); ++column)
                    (void)(*sheet)->cell(row, column).displayText();
    return 0;
}
