// A sheet read into memory: the cells that hold something, row by row, in a compact form
// (about eleven bytes a cell and eight a row), whatever format the workbook came from.
#pragma once

#include "platform/workbook/chunked_array.h"
#include "platform/workbook/string_table.h"
#include "platform/workbook/workbook.h"

#include <cstdint>
#include <memory>
#include <string_view>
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
    void addBoolean(int row, int column, bool value);
    void addSharedText(int row, int column, std::uint64_t index); // index < shared->size()
    void addText(int row, int column, std::string_view text);
    void addError(int row, int column, std::string_view text);
    // Ends the building: puts the cells in order and frees spare capacity.
    void finish();

private:
    enum class Stored : std::uint8_t { Number, Boolean, SharedText, OwnText, Error };
    void append(int row, int column, Stored kind, std::uint64_t payload);
    void sortCells();

    std::string name_;
    std::shared_ptr<const StringTable> shared_;
    StringTable own_;                      // inline texts and error texts
    ChunkedArray<std::uint32_t> rows_;     // row numbers holding cells, ascending after finish()
    ChunkedArray<std::uint32_t> rowStart_; // first cell of each row; one more entry at the end
    ChunkedArray<std::uint16_t> columns_;  // column - 1 of each cell, ascending within a row
    ChunkedArray<Stored> kinds_;
    ChunkedArray<std::uint64_t> payload_; // the number's bits, or a text index
    bool inOrder_ = true;
    int lastRow_ = 0;
    int lastColumn_ = 0;
};

} // namespace tolvane::platform::workbook
