// A stored sheet finds every cell where it was put, whatever the shape of its cells: a full
// rectangle (found at its place at once) and every shape a little short of one, each checked
// against a plain map of the cells put.
#include "platform/workbook/stored_sheet.h"

#include <gtest/gtest.h>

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredSheet sheet("S", nullptr);
        int lastRow = 0, lastColumn = 0;
        for (const auto& [place, value] : c.cells) {
            sheet.addNumber(place.first, place.second, value);
            lastRow = std::max(lastRow, place.first);
            lastColumn = std::max(lastColumn, place.second);
        }
        sheet.finish();
        for (int row = 0; row <= lastRow + 2; ++row)
            for (int column = 0; column <= lastColumn + 2; ++column) {
                const auto put = c.cells.find({row, column});
                const CellValue value = sheet.cell(row, column);
                if (put == c.cells.end()) {
                    EXPECT_TRUE(value.isEmpty()) << row << "," << column;
                } else {
                    EXPECT_TRUE(value.isNumber()) << row << "," << column;
                    EXPECT_EQ(value.number, put->second) << row << "," << column;
                }
            }
    }
}

} // namespace
} // namespace tolvane::platform::workbook
