// A sheet read into memory: the cells that hold something, row by row, in a compact form
// (about eleven bytes a cell, ten in a sheet of numbers only, and eight a row), whatever format the
// workbook came from.
#pragma once

#include "platform/workbook/chunked_array.h"
#include "platform/workbook/string_table.h"
#include "platform/workbook/workbook.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane::platform::workbook {

class StoredSheet final : public Sheet {
public:
    // `shared` holds the workbook's shared texts that addSharedText() refers to (may be null).
    StoredSheet(std::string name, std::shared_ptr<const StringTable> shared);

    const std::string& name() const override { return name_; }
    CellValue cell(int row, int column) const override;
    int lastRow() const override { return lastRow_; }
    int lastColumn() const override { return lastColumn_; }
    std::uint64_t cellCount() const { return columns_.size(); }
    // The characters of the texts the sheet holds itself (inline and error texts).
    std::uint64_t ownTextBytes() const { return own_.bytes(); }

    // Building, for the readers: rows 1..kMaxRows, columns 1..kMaxColumns, checked by the caller.
    // Cells may come in any order; a later value for the same cell replaces an earlier one.
    void addNumber(int row, int column, double value);
    // A number its format shows otherwise (NumberLook), Plain being addNumber.
    void addLookingNumber(int row, int column, double value, NumberLook look);
    void addBoolean(int row, int column, bool value);
    void addSharedText(int row, int column, std::uint64_t index); // index < shared->size()
    void addText(int row, int column, std::string_view text);
    void addError(int row, int column, std::string_view text);
    // The same row by row, for a reader that hands rows over in order and each row's cells from
    // left to right (the .xls reader): the cells after beginRow() are that row's, each in a
    // column right of the one before, so no cell's place is looked at.  A row of no cell
    // holds nothing.
    void beginRow(int row);
    void addNumberInRow(int column, double value);
    // The row's `count` cells from `firstColumn` on, as addNumberInRow() for each, when each is
    // a number: `nextNumber(double&)` gives the next one, or false when it is none.  False, with
    // nothing put, when a cell is no number (or the row is put more cheaply cell by cell).
    template <typename NextNumber>
    bool addNumbersInRow(int firstColumn, std::size_t count, NextNumber nextNumber);
    void addTextInRow(int column, std::string_view text);
    void addLookingNumberInRow(int column, double value, NumberLook look);
    void addBooleanInRow(int column, bool value);
    void addErrorInRow(int column, std::string_view text);
    // Ends the building: puts the cells in order and frees spare capacity.
    void finish();

private:
    enum class Stored : std::uint8_t { Number, Boolean, SharedText, OwnText, Error, Date, Percent };
    static Stored storedLook(NumberLook look);
    void append(int row, int column, Stored kind, std::uint64_t payload);
    void appendInRow(int column, Stored kind, std::uint64_t payload);
    void openRow();
    void noteRowShape();
    void noteLastColumn();
    void noteKind(Stored kind);
    void sortCells();
    void findRectangle();
    std::optional<std::size_t> placeOf(int row, int column) const;
    CellValue valueAt(std::size_t place) const;
    [[gnu::noinline]] CellValue cellLookedFor(int row, int column) const;

    std::string name_;
    std::shared_ptr<const StringTable> shared_;
    StringTable own_;                      // inline texts and error texts
    ChunkedArray<std::uint32_t> rows_;     // row numbers holding cells, ascending after finish()
    ChunkedArray<std::uint32_t> rowStart_; // first cell of each row; one more entry at the end
    ChunkedArray<std::uint16_t> columns_;  // column - 1 of each cell, ascending within a row
    ChunkedArray<Stored> kinds_;           // none while every cell holds a number
    ChunkedArray<std::uint64_t> payload_;  // the number's bits, or a text index
    bool inOrder_ = true;
    // Whether every cell holds a number: no cell's kind is then kept, nor looked at.
    bool onlyNumbers_ = true;
    // The row begun by beginRow() whose first cell has not come yet, else 0.
    std::uint32_t pendingRow_ = 0;
    int lastRow_ = 0;
    int lastColumn_ = 0;
    // Once finished, when the cells fill a rectangle (every row from the first to the last holds
    // the same columns, one beside the other, as most sheets read for data do): its width, else 0,
    // so that a cell is found at its place at once.
    std::uint32_t width_ = 0;
    std::size_t height_ = 0;
    std::uint32_t top_ = 0;  // its first row
    std::uint32_t left_ = 0; // its first column - 1
    // Its width when every cell holds a number, else 0: what a cell looks at first, once.
    std::uint32_t numbersWidth_ = 0;
    // Whether the rows opened by openRow() fill a rectangle so far, looked at as each ends, so
    // that finish() need not look at them again: the rows looked at, and the first one's width
    // and last column - 1.
    bool rectangular_ = true;
    std::uint32_t shapedRows_ = 0;
    std::uint32_t shapeWidth_ = 0;
    std::uint32_t shapeLast_ = 0;
};

// Made part of each reader: a sheet of millions of cells is appended to cell by cell.
inline void StoredSheet::append(int row, int column, Stored kind, std::uint64_t payload) {
    const auto storedRow = static_cast<std::uint32_t>(row);
    const auto storedColumn = static_cast<std::uint16_t>(column - 1);
    if (rows_.empty() || rows_.back() != storedRow) {
        if (!rows_.empty() && storedRow < rows_.back())
            inOrder_ = false;
        rows_.push_back(storedRow);
        rowStart_.push_back(static_cast<std::uint32_t>(columns_.size()));
    } else if (storedColumn <= columns_.back()) {
        inOrder_ = false;
    }
    columns_.push_back(storedColumn);
    if (!onlyNumbers_)
        kinds_.push_back(kind);
    payload_.push_back(payload);
    lastRow_ = std::max(lastRow_, row);
    lastColumn_ = std::max(lastColumn_, column);
}

inline void StoredSheet::addNumber(int row, int column, double value) {
    append(row, column, Stored::Number, std::bit_cast<std::uint64_t>(value));
}

inline void StoredSheet::beginRow(int row) {
    pendingRow_ = static_cast<std::uint32_t>(row);
}

// The row begun takes its place at its first cell, as append() places a cell's row.
[[gnu::always_inline]] inline void StoredSheet::openRow() {
    const std::uint32_t row = std::exchange(pendingRow_, 0);
    noteLastColumn();
    if (rows_.empty() || rows_.back() != row) {
        if (!rows_.empty()) {
            noteRowShape();
            if (row < rows_.back())
                inOrder_ = false;
            else if (row != rows_.back() + 1)
                rectangular_ = false;
        }
        rows_.push_back(row);
        rowStart_.push_back(static_cast<std::uint32_t>(columns_.size()));
    } else {
        inOrder_ = false; // the same row again: its cells may go back or repeat
    }
    lastRow_ = std::max(lastRow_, static_cast<int>(row));
}

// The last row holds all its cells: whether it has the first row's shape (the first row's
// cells being one beside the other).
inline void StoredSheet::noteRowShape() {
    const std::uint32_t cells = static_cast<std::uint32_t>(columns_.size()) - rowStart_.back();
    const std::uint32_t last = columns_.back();
    if (shapedRows_++ == 0) {
        shapeWidth_ = cells;
        shapeLast_ = columns_[rowStart_.back()] + cells - 1;
    }
    if (cells != shapeWidth_ || last != shapeLast_)
        rectangular_ = false;
}

// The sheet's last column counts the last cell put, which ends its row when it came by rows.
inline void StoredSheet::noteLastColumn() {
    if (!columns_.empty())
        lastColumn_ = std::max(lastColumn_, columns_.back() + 1);
}

// A row's place and the sheet's last row and column are set once a row, not for each cell.
inline void StoredSheet::appendInRow(int column, Stored kind, std::uint64_t payload) {
    if (pendingRow_ != 0)
        openRow();
    columns_.push_back(static_cast<std::uint16_t>(column - 1));
    if (!onlyNumbers_)
        kinds_.push_back(kind);
    payload_.push_back(payload);
}

inline void StoredSheet::addNumberInRow(int column, double value) {
    appendInRow(column, Stored::Number, std::bit_cast<std::uint64_t>(value));
}

// A row of numbers, the most common, written in runs: each array's room is looked at once, and
// the row opened once its cells are known to be numbers.
template <typename NextNumber>
bool StoredSheet::addNumbersInRow(int firstColumn, std::size_t count, NextNumber nextNumber) {
    std::uint16_t* columns = columns_.runOf(count);
    std::uint64_t* payload = payload_.runOf(count);
    if (count == 0 || columns == nullptr || payload == nullptr || !onlyNumbers_)
        return false;
    const auto first = static_cast<std::uint16_t>(firstColumn - 1);
    for (std::size_t i = 0; i < count; ++i) {
        double number = 0.0;
        if (!nextNumber(number))
            return false;
        columns[i] = static_cast<std::uint16_t>(first + i);
        payload[i] = std::bit_cast<std::uint64_t>(number);
    }
    if (pendingRow_ != 0)
        openRow();
    columns_.appendRun(count);
    payload_.appendRun(count);
    return true;
}

} // namespace tolvane::platform::workbook
