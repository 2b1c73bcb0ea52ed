/*
 * Reads sample values from a sheet by cell address: text such as B2 is resolved to a row and
 * column, a reader is built from the first cell and an optional second column, and readAllRecords
 * drains it into records and an error text. A run that ends at an empty first-value cell leaves
 * that text empty, while a refusal fills it with a full sentence. Sheets are built in memory so
 * that a case sets just the cells it needs; the last test opens a workbook fixture instead.
 */
#include "datasources/excel_cell_address_reader.h"

#include "platform/workbook/workbook.h"
#include "support/core/fixtures.h"
#include "support/core/memory_sheet.h"
#include "support/core/sample_records.h"

#include <gtest/gtest.h>

namespace {

using tolvane::datasources::ExcelCellAddressReader;
using tolvane::datasources::resolveCellAddress;
using tolvane::test_support::MemorySheet;
using tolvane::test_support::readAllRecords;

// Values in B2 down, second values in column D.
MemorySheet twoColumnSheet() {
    // Row 2 holds 200 and 199, row 5 holds 500 and 499; column C stays empty, so the two value
    // columns are not neighbours.
    MemorySheet sheet;
    for (int row = 2; row <= 5; ++row) {
        sheet.number(row, 2, 100.0 * row);
        sheet.number(row, 4, 100.0 * row - 1);
    }
    return sheet;
}

TEST(ExcelCellAddressReader, ReadsRowsDownToTheFirstEmptyFirstValueCell) {
    MemorySheet sheet = twoColumnSheet();
    // The second-value address D7 gives only its column.
    const auto first = resolveCellAddress("B2");
    const auto second = resolveCellAddress("D7");
    ASSERT_TRUE(first && second);
    // The starting row comes from B2 alone, so the 7 in the second address neither moves the start
    // nor extends the run past row 5.
    ExcelCellAddressReader reader(sheet, *first, second->column);
    const auto all = readAllRecords(reader);
    const std::vector<std::vector<double>> expected{{200, 199}, {300, 299}, {400, 399}, {500, 499}};
    EXPECT_EQ(all.records, expected);
    EXPECT_EQ(all.error, "");

    // Starting at row 3 without a second column leaves B3, B4 and B5, hence three records.
    ExcelCellAddressReader oneColumn(sheet, {3, 2}, std::nullopt);
    EXPECT_EQ(readAllRecords(oneColumn).records.size(), 3U);
}

TEST(ExcelCellAddressReader, NamesTheRowOrCellThatIsNotUsable) {
    const struct {
        int row;
        int column;
        bool text; // else emptied
        std::string message;
        bool emptySecond;
    } cases[] = {
        {3, 2, true,
         "A data value in spreadsheet line 3 is not a valid numeric value.  The cell B3 holds "
         "\"n/a\", which is not a number.",
         false},
        {4, 4, true,
         "A data value in spreadsheet line 4 is not a valid numeric value.  The cell D4 holds "
         "\"n/a\", which is not a number.",
         false},
        {5, 4, false,
         "The cell in row 5 and in column 4 is empty.  This is not compatible with your "
         "specified data format.",
         true},
    };
    for (const auto& c : cases) {
        MemorySheet sheet = twoColumnSheet();
        if (c.text) {
            sheet.text(c.row, c.column, "n/a");
        } else {
            sheet.text(c.row, c.column, "");
            sheet = MemorySheet();
            // Column B is filled on every row so that the reader reaches row 5 and meets the
            // missing second value there; a gap in B would end the run first.
            for (int row = 2; row <= 5; ++row) {
                sheet.number(row, 2, 100.0 * row);
                if (row != c.row) {
                    sheet.number(row, 4, 1.0);
                }
            }
        }
        ExcelCellAddressReader reader(sheet, {2, 2}, 4);
        const auto all = readAllRecords(reader);
        EXPECT_EQ(all.error, c.message);
        // The flag tells an empty second value from text that is no number, so it is true for D5
        // and false for B3 and D4.
        EXPECT_EQ(reader.failedOnEmptySecondValue(), c.emptySecond);
    }
}

TEST(ExcelCellAddressReader, AcceptsAnEmptySecondCellBesideAGroupMarker) {
    MemorySheet sheet;
    sheet.number(1, 1, 5);
    sheet.number(1, 2, 4);
    // The marker row has no cell in column B and gives a record of one value, not two; row 3 is
    // empty and ends the run.
    sheet.number(2, 1, 3e33);
    ExcelCellAddressReader reader(sheet, {1, 1}, 2);
    const auto all = readAllRecords(reader);
    EXPECT_EQ(all.error, "");
    const std::vector<std::vector<double>> expected{{5, 4}, {3e33}};
    EXPECT_EQ(all.records, expected);
}

TEST(ExcelCellAddressReader, ReadsNumbersStoredAsText) {
    MemorySheet sheet;
    sheet.text(1, 1, "12.5");
    // Surrounding spaces and the thousands comma are dropped, so this text gives 1000.
    sheet.text(1, 2, " 1,000 ");
    sheet.number(2, 1, 7);
    sheet.text(2, 2, "-3");
    ExcelCellAddressReader reader(sheet, {1, 1}, 2);
    const auto all = readAllRecords(reader);
    EXPECT_EQ(all.error, "");
    const std::vector<std::vector<double>> expected{{12.5, 1000}, {7, -3}};
    EXPECT_EQ(all.records, expected);
}

TEST(ExcelCellAddressReader, RefusesAnAddressThatIsNoCell) {
    for (const char* address : {"", "B", "2B", "A0", "sheet!A1"}) {
        const auto resolved = resolveCellAddress(address);
        ASSERT_FALSE(resolved) << address;
        EXPECT_EQ(resolved.error(), "\"" + std::string(address) +
                                        "\" is not a cell location of a spreadsheet (such as A1).");
    }
}

// A data sheet the layout names that the workbook does not hold: the sentence every workbook
// refusal begins with, then the reader's reason.
TEST(ExcelCellAddressReader, ASheetNotInTheWorkbookIsRefusedAsTheInputFile) {
    const std::string path = tolvane::test_support::fixturePath("ratio/examined-audited.xlsx");
    auto workbook = tolvane::platform::workbook::openWorkbook(path);
    ASSERT_TRUE(workbook) << workbook.error();
    const auto reader =
        tolvane::datasources::openDataSheetReader(**workbook, "Appraisal", "A1", std::nullopt);
    ASSERT_FALSE(reader);
    EXPECT_EQ(reader.error(), "The program cannot open your input file.  The workbook \"" + path +
                                  "\" has no sheet named \"Appraisal\".");
}

} // namespace
