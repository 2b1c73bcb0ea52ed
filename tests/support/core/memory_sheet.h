// A worksheet held in memory, its cells given as numbers or texts, for the workbook readers'
// tests.
#pragma once

#include "platform/workbook/workbook.h"

#include <map>
#include <string>
#include <utility>

namespace tolvane::test_support {

// A cell of any kind: its number (Number, Date, Percent, Boolean) and its text (Text, Error).
inline platform::workbook::CellValue cellOf(platform::workbook::CellValue::Kind kind, double number,
                                            std::string text = {}) {
    platform::workbook::CellValue cell;
    cell.kind = kind;
    cell.number = number;
    cell.text = std::move(text);
    return cell;
}

class MemorySheet : public platform::workbook::Sheet {
public:
    void number(int row, int column, double value) {
        platform::workbook::CellValue cell;
        cell.kind = platform::workbook::CellValue::Kind::Number;
        cell.number = value;
        cells_[{row, column}] = cell;
    }
    void text(int row, int column, std::string value) {
        platform::workbook::CellValue cell;
        cell.kind = platform::workbook::CellValue::Kind::Text;
        cell.text = std::move(value);
        cells_[{row, column}] = cell;
    }
    // A cell of any kind (a logical or error value, a number shown as a date ...).
    void put(int row, int column, platform::workbook::CellValue cell) {
        cells_[{row, column}] = std::move(cell);
    }
    const std::string& name() const override { return name_; }
    platform::workbook::CellValue cell(int row, int column) const override {
        auto it = cells_.find({row, column});
        return it == cells_.end() ? platform::workbook::CellValue{} : it->second;
    }
    int lastRow() const override { return 100; }
    int lastColumn() const override { return 3; }

private:
    std::string name_ = "Sheet1";
    std::map<std::pair<int, int>, platform::workbook::CellValue> cells_;
};

} // namespace tolvane::test_support
