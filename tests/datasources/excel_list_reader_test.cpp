/*
 * Covers reading a list whose shape is told beforehand: an ExcelListLayout says whether there are
 * labels and line numbers and how many rows to read, and a flag asks for one value column or two.
 * The readAll helper turns a sheet and layout into records and a message, which stays empty when
 * the rows asked for were all read. Fewer filled rows than asked for is an error here, not a
 * normal end. A separate check, checkExcelOneColumnLayout, refuses a sheet with a filled cell
 * beside the single value column.
 */
#include "datasources/excel_list_reader.h"

#include "support/core/memory_sheet.h"
#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using tolvane::datasources::checkExcelOneColumnLayout;
using tolvane::datasources::ExcelColumnReader;
using tolvane::datasources::ExcelListLayout;
using tolvane::datasources::SampleRecord;
using tolvane::platform::workbook::CellValue;
using tolvane::platform::workbook::Sheet;

using tolvane::test_support::MemorySheet;

// Labels in row 1, line numbers in column A, examined in B and audited in C.
MemorySheet labelledTwoColumnSheet() {
    // Item i lies in row i + 1 because of the labels: row 2 holds 1, 100 and 99, and row 5 holds
    // 4, 400 and 396.
    MemorySheet sheet;
    sheet.text(1, 1, "LINE");
    sheet.text(1, 2, "EXAM");
    sheet.text(1, 3, "AUD");
    for (int i = 1; i <= 4; ++i) {
        sheet.number(i + 1, 1, i);
        sheet.number(i + 1, 2, 100.0 * i);
        sheet.number(i + 1, 3, 100.0 * i - i);
    }
    return sheet;
}

std::pair<std::vector<std::vector<double>>, std::string>
readAll(const Sheet& sheet, ExcelListLayout layout, bool twoColumns) {
    ExcelColumnReader reader(sheet, layout, twoColumns);
    auto all = tolvane::test_support::readAllRecords(reader);
    return {std::move(all.records), std::move(all.error)};
}

TEST(ExcelColumnReader, ReadsNRowsBelowTheLabels) {
    const MemorySheet sheet = labelledTwoColumnSheet();
    const auto [records, error] = readAll(sheet, {true, true, 3}, true);
    EXPECT_EQ(error, "");
    const std::vector<std::vector<double>> expected{{100, 99}, {200, 198}, {300, 297}};
    EXPECT_EQ(records, expected); // row 5 is not read
}

TEST(ExcelColumnReader, MarkerRowMayLeaveTheSecondCellEmpty) {
    MemorySheet sheet = labelledTwoColumnSheet();
    // The marker is written as text with a capital E and still reads as 3e33; it takes the place
    // of 400 and counts as one of the four rows.
    sheet.text(5, 2, "3E33");
    sheet.text(5, 3, "");
    const auto [records, error] = readAll(sheet, {true, true, 4}, true);
    EXPECT_EQ(error, "");
    // Stops the test before records[3] could reach past the end.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[3], std::vector<double>{3e33});
}

TEST(ExcelColumnReader, Messages) {
    MemorySheet sheet = labelledTwoColumnSheet();
    sheet.text(3, 2, "n/a");
    EXPECT_EQ(readAll(sheet, {true, true, 4}, true).second,
              "A data value in spreadsheet line 3 is not a valid numeric value.  The cell B3 holds "
              "\"n/a\", which is not a number.");

    MemorySheet gap = labelledTwoColumnSheet();
    // The first value of this row is the ordinary number 300, not a marker, so an empty second
    // cell is refused.
    gap.text(4, 3, "");
    EXPECT_EQ(readAll(gap, {true, true, 4}, true).second,
              "The cell in row 4 and in column 3 is empty.  This is not compatible with your "
              "specified data format.");

    // More rows asked for than filled: the first empty value cell ends the run, and the message
    // says that the cell is empty.
    EXPECT_EQ(readAll(labelledTwoColumnSheet(), {true, true, 6}, true).second,
              "A data value in spreadsheet line 6 is not a valid numeric value.  The cell in row 6 "
              "and in column 2 is empty.");
}

// A value cell that holds nothing, of every kind (no cell, an empty text, a gap in the list, the
// first row, a list without labels or line numbers), is said to be empty; a cell holding a word
// is not.
TEST(ExcelColumnReader, AnEmptyValueCellIsSaidToBeEmpty) {
    struct Case {
        const char* what;
        ExcelListLayout layout;
        bool twoColumns;
        std::function<void(MemorySheet&)> change;
        std::string message;
    };
    // An empty value cell and a word both give this sentence first; the sentence after it tells
    // them apart.
    const auto notNumeric = [](int row) {
        return "A data value in spreadsheet line " + std::to_string(row) +
               " is not a valid numeric value.";
    };
    const auto empty = [](int row, int column) {
        return "  The cell in row " + std::to_string(row) + " and in column " +
               std::to_string(column) + " is empty.";
    };
    const Case cases[] = {
        {"past the list", {true, true, 5}, true, [](MemorySheet&) {}, notNumeric(6) + empty(6, 2)},
        {"an empty text",
         {true, true, 4},
         false,
         [](MemorySheet& s) { s.text(3, 2, ""); },
         notNumeric(3) + empty(3, 2)},
        {"the first row",
         {true, true, 4},
         true,
         [](MemorySheet& s) { s.text(2, 2, ""); },
         notNumeric(2) + empty(2, 2)},
        {"no labels, no line numbers",
         {false, false, 3},
         false,
         [](MemorySheet& s) {
             // Replaces the whole labelled sheet: values now start in A1, and with three rows
             // asked for, A3 is the first empty cell.
             s = MemorySheet();
             s.number(1, 1, 10);
             s.number(2, 1, 20);
         },
         notNumeric(3) + empty(3, 1)},
        {"a word",
         {true, true, 4},
         true,
         [](MemorySheet& s) { s.text(4, 2, "none"); },
         notNumeric(4) + "  The cell B4 holds \"none\", which is not a number."},
    };
    for (const Case& c : cases) {
        // Each case changes its own fresh sheet, so one case's edit cannot reach the next.
        MemorySheet sheet = labelledTwoColumnSheet();
        c.change(sheet);
        EXPECT_EQ(readAll(sheet, c.layout, c.twoColumns).second, c.message) << c.what;
    }
}

TEST(ExcelColumnReader, NumericTextCountsAsANumber) {
    MemorySheet sheet;
    // Without labels or line numbers the values start at A1; the spaces and the comma are dropped,
    // which gives 1250.5.
    sheet.text(1, 1, " 1,250.50 ");
    sheet.number(2, 1, -7);
    const auto [records, error] = readAll(sheet, {false, false, 2}, false);
    EXPECT_EQ(error, "");
    const std::vector<std::vector<double>> expected{{1250.5}, {-7}};
    EXPECT_EQ(records, expected);
}

TEST(ExcelOneColumnLayout, CellRightOfTheValuesMustBeEmpty) {
    MemorySheet sheet;
    sheet.number(1, 1, 10);
    sheet.number(1, 2, 20);
    const auto status = checkExcelOneColumnLayout(sheet, {false, false, 3});
    EXPECT_EQ(status.error(), "The cell in row 1 and in column 2 is not empty.  This is not "
                              "compatible with your specified data format.");
    // Columns A to C are all filled, so the one value column has a filled neighbour under this
    // layout too.
    EXPECT_TRUE(checkExcelOneColumnLayout(labelledTwoColumnSheet(), {true, false, 3}).ok() ==
                false);
    MemorySheet single;
    // B1 is empty, so a lone value in A1 passes.
    single.number(1, 1, 10);
    EXPECT_TRUE(checkExcelOneColumnLayout(single, {false, false, 1}).ok());
}

} // namespace
