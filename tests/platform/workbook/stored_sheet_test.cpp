// A stored sheet finds every cell where it was put, whatever the shape of its cells: a full
// rectangle (found at its place at once) and every shape a little short of one, each checked
// against a plain map of the cells put.
#include "platform/workbook/stored_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::platform::workbook {
namespace {

using Cells = std::map<std::pair<int, int>, double>; // (row, column) -> number

// Every cell of rows `top`..`bottom` and columns `left`..`right`.
Cells rectangle(int top, int bottom, int left, int right) {
    Cells cells;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            cells[{row, column}] = row * 1000.0 + column;
    return cells;
}

// Every cell around the cells put, checked against them.
void expectCells(const StoredSheet& sheet, const Cells& cells) {
    int lastRow = 0, lastColumn = 0;
    for (const auto& [place, value] : cells) {
        lastRow = std::max(lastRow, place.first);
        lastColumn = std::max(lastColumn, place.second);
    }
    for (int row = 0; row <= lastRow + 2; ++row)
        for (int column = 0; column <= lastColumn + 2; ++column) {
            const auto put = cells.find({row, column});
            const CellValue value = sheet.cell(row, column);
            if (put == cells.end()) {
                EXPECT_TRUE(value.isEmpty()) << row << "," << column;
            } else {
                EXPECT_TRUE(value.isNumber()) << row << "," << column;
                EXPECT_EQ(value.number, put->second) << row << "," << column;
            }
        }
}

TEST(StoredSheet, FindsEveryCellOfEveryShape) {
    struct Case {
        const char* name;
        Cells cells;
    };
    std::vector<Case> cases;
    cases.push_back({"a rectangle from A1", rectangle(1, 40, 1, 3)});
    cases.push_back({"a rectangle from C5", rectangle(5, 40, 3, 7)});
    cases.push_back({"one cell", rectangle(7, 7, 4, 4)});
    Cells gap = rectangle(1, 30, 1, 4);
    gap.erase({9, 3});
    cases.push_back({"a row with a gap", gap});
    Cells gapInARow = rectangle(1, 30, 1, 4);
    gapInARow.erase({12, 2});
    gapInARow[{12, 5}] = 5.5; // as many cells as the others, one column further
    cases.push_back({"a row with a gap and as many cells", gapInARow});
    Cells shifted = rectangle(1, 30, 1, 4);
    shifted.erase({20, 1});
    shifted[{20, 5}] = 7.5; // the row starts a column later
    cases.push_back({"a row starting a column later", shifted});
    Cells shorter = rectangle(1, 30, 1, 4);
    shorter.erase({30, 4});
    cases.push_back({"a shorter last row", shorter});
    Cells longer = rectangle(1, 30, 1, 4);
    longer[{3, 5}] = 1.25;
    cases.push_back({"a longer row", longer});
    Cells missingRow = rectangle(1, 30, 1, 4);
    for (int column = 1; column <= 4; ++column)
        missingRow.erase({17, column});
    cases.push_back({"a row missing", missingRow});
    cases.push_back({"rows far apart", [] {
                         Cells cells = rectangle(2, 2, 1, 3);
                         const Cells far = rectangle(900, 900, 1, 3);
                         cells.insert(far.begin(), far.end());
                         return cells;
                     }()});
    // Put cell by cell, and row by row as the .xls reader puts them.
    for (const bool byRows : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (byRows ? ", by rows" : ""));
            StoredSheet sheet("S", nullptr);
            int lastRow = 0, lastColumn = 0, begun = 0;
            for (const auto& [place, value] : c.cells) {
                if (!byRows) {
                    sheet.addNumber(place.first, place.second, value);
                } else {
                    if (place.first != begun)
                        sheet.beginRow(begun = place.first);
                    sheet.addNumberInRow(place.second, value);
                }
                lastRow = std::max(lastRow, place.first);
                lastColumn = std::max(lastColumn, place.second);
            }
            sheet.finish();
            EXPECT_EQ(sheet.lastRow(), lastRow);
            EXPECT_EQ(sheet.lastColumn(), lastColumn);
            expectCells(sheet, c.cells);
        }
    }
}

// Rows of numbers put at once, as the .xls reader puts them, through the arrays' block ends: the
// same sheet as cell by cell.  A row whose cells turn out not all numbers puts nothing, and is
// put cell by cell after; a row begun that puts nothing holds nothing.
TEST(StoredSheet, RowsOfNumbersPutAtOnceAreFoundAsCellByCell) {
    const Cells cells = rectangle(1, 3000, 2, 4); // 9000 cells, past a block of 4096
    StoredSheet sheet("S", nullptr);
    int runs = 0;
    for (int row = 1; row <= 3000; ++row) {
        sheet.beginRow(row);
        const bool refused = row % 7 == 0;
        int column = 2;
        const bool put = sheet.addNumbersInRow(2, 3, [&](double& number) {
            if (refused && column == 3)
                return false;
            number = row * 1000.0 + column++;
            return true;
        });
        EXPECT_FALSE(refused && put) << row;
        runs += put ? 1 : 0;
        if (!put)
            for (int c = 2; c <= 4; ++c)
                sheet.addNumberInRow(c, row * 1000.0 + c);
    }
    sheet.beginRow(3001);
    EXPECT_FALSE(sheet.addNumbersInRow(2, 1, [](double&) { return false; }));
    EXPECT_FALSE(sheet.addNumbersInRow(2, 0, [](double&) { return true; })); // a row of no cell
    sheet.finish();
    EXPECT_GT(runs, 2000); // most rows went at once
    EXPECT_EQ(sheet.cellCount(), 9000u);
    EXPECT_EQ(sheet.lastRow(), 3000);
    EXPECT_EQ(sheet.lastColumn(), 4);
    expectCells(sheet, cells);
}

// Rows put row by row in any order, a row begun twice, rows begun with no cell: the sheet holds
// the last value put in each cell, and rows of no cell hold nothing.
TEST(StoredSheet, RowsPutInAnyOrderAreFound) {
    struct Row {
        int row;
        std::vector<std::pair<int, double>> cells; // column, number: left to right
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"in order", {{1, {{1, 1.0}, {2, 2.0}}}, {2, {{1, 3.0}, {2, 4.0}}}}},
        {"backwards", {{3, {{1, 1.0}, {2, 2.0}}}, {2, {{1, 3.0}, {2, 4.0}}}, {1, {{2, 5.0}}}}},
        {"a row again", {{1, {{1, 1.0}, {2, 2.0}}}, {2, {{2, 3.0}}}, {2, {{1, 4.0}, {2, 5.0}}}}},
        {"the last row again", {{1, {{1, 1.0}}}, {2, {{2, 2.0}, {3, 3.0}}}, {2, {{1, 6.0}}}}},
        {"rows of no cell", {{1, {}}, {2, {{2, 2.0}}}, {3, {}}, {4, {{1, 1.0}}}, {5, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredSheet sheet("S", nullptr);
        Cells cells;
        int lastRow = 0, lastColumn = 0;
        for (const Row& row : c.rows) {
            sheet.beginRow(row.row);
            for (const auto& [column, number] : row.cells) {
                sheet.addNumberInRow(column, number);
                cells[{row.row, column}] = number;
                lastRow = std::max(lastRow, row.row);
                lastColumn = std::max(lastColumn, column);
            }
        }
        sheet.finish();
        EXPECT_EQ(sheet.cellCount(), cells.size());
        EXPECT_EQ(sheet.lastRow(), lastRow);
        EXPECT_EQ(sheet.lastColumn(), lastColumn);
        expectCells(sheet, cells);
    }
}

// A sheet of numbers keeps no kinds until its first cell of another kind: every cell keeps its
// own kind and value, whichever came first, whether the cells came in order or not.
TEST(StoredSheet, EachCellKeepsItsKindWhicheverKindCameFirst) {
    using Put = std::pair<std::pair<int, int>, CellValue>;
    const auto number = [](double x) {
        CellValue value;
        value.kind = CellValue::Kind::Number;
        value.number = x;
        return value;
    };
    const auto text = [](const char* t, CellValue::Kind kind = CellValue::Kind::Text) {
        CellValue value;
        value.kind = kind;
        value.text = t;
        return value;
    };
    CellValue yes;
    yes.kind = CellValue::Kind::Boolean;
    yes.number = 1.0;
    const std::vector<std::vector<Put>> orders = {
        {{{1, 1}, number(1)}, {{1, 2}, number(2)}, {{2, 1}, text("a")}, {{2, 2}, number(4)}},
        {{{1, 1}, text("a")}, {{1, 2}, number(2)}, {{2, 1}, number(3)}},
        {{{1, 1}, number(1)}, {{2, 2}, number(2)}, {{3, 1}, yes}, {{3, 2}, number(5)}},
        {{{1, 1}, number(1)},
         {{1, 2}, text("#DIV/0!", CellValue::Kind::Error)},
         {{2, 1}, number(3)}},
        {{{3, 1}, number(1)}, {{1, 1}, number(2)}, {{2, 2}, text("b")}, {{1, 2}, number(7)}},
    };
    for (std::size_t o = 0; o < std::size(orders); ++o) {
        SCOPED_TRACE(o);
        StoredSheet sheet("S", nullptr);
        for (const auto& [place, value] : orders[o]) {
            const auto [row, column] = place;
            switch (value.kind) {
            case CellValue::Kind::Number:
                sheet.addNumber(row, column, value.number);
                break;
            case CellValue::Kind::Boolean:
                sheet.addBoolean(row, column, value.number != 0.0);
                break;
            case CellValue::Kind::Error:
                sheet.addError(row, column, value.text);
                break;
            default:
                sheet.addText(row, column, value.text);
                break;
            }
        }
        sheet.finish();
        for (const auto& [place, value] : orders[o]) {
            const CellValue found = sheet.cell(place.first, place.second);
            EXPECT_EQ(found.kind, value.kind) << place.first << "," << place.second;
            EXPECT_EQ(found.number, value.number) << place.first << "," << place.second;
            EXPECT_EQ(found.text, value.text) << place.first << "," << place.second;
        }
    }
}

} // namespace
} // namespace tolvane::platform::workbook
