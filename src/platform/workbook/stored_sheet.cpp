#include "platform/workbook/stored_sheet.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace tolvane::platform::workbook {

StoredSheet::StoredSheet(std::string name, std::shared_ptr<const StringTable> shared)
    : name_(std::move(name)), shared_(std::move(shared)) {}

void StoredSheet::addBoolean(int row, int column, bool value) {
    noteKind(Stored::Boolean);
    append(row, column, Stored::Boolean, value ? 1 : 0);
}

StoredSheet::Stored StoredSheet::storedLook(NumberLook look) {
    switch (look) {
    case NumberLook::Date:
        return Stored::Date;
    case NumberLook::Percent:
        return Stored::Percent;
    case NumberLook::Plain:
        break;
    }
    return Stored::Number;
}

void StoredSheet::addLookingNumber(int row, int column, double value, NumberLook look) {
    const Stored kind = storedLook(look);
    noteKind(kind);
    append(row, column, kind, std::bit_cast<std::uint64_t>(value));
}

void StoredSheet::addLookingNumberInRow(int column, double value, NumberLook look) {
    const Stored kind = storedLook(look);
    noteKind(kind);
    appendInRow(column, kind, std::bit_cast<std::uint64_t>(value));
}

void StoredSheet::addBooleanInRow(int column, bool value) {
    noteKind(Stored::Boolean);
    appendInRow(column, Stored::Boolean, value ? 1 : 0);
}

void StoredSheet::addErrorInRow(int column, std::string_view text) {
    noteKind(Stored::Error);
    appendInRow(column, Stored::Error, own_.add(text));
}

void StoredSheet::addSharedText(int row, int column, std::uint64_t index) {
    noteKind(Stored::SharedText);
    append(row, column, Stored::SharedText, index);
}

void StoredSheet::addText(int row, int column, std::string_view text) {
    noteKind(Stored::OwnText);
    append(row, column, Stored::OwnText, own_.add(text));
}

void StoredSheet::addError(int row, int column, std::string_view text) {
    noteKind(Stored::Error);
    append(row, column, Stored::Error, own_.add(text));
}

void StoredSheet::addTextInRow(int column, std::string_view text) {
    noteKind(Stored::OwnText);
    appendInRow(column, Stored::OwnText, own_.add(text));
}

// A cell of `kind` is about to be put: the first that is not a number makes every cell's kind
// kept, those before it numbers.
void StoredSheet::noteKind(Stored kind) {
    if (!onlyNumbers_ || kind == Stored::Number)
        return;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        kinds_.push_back(Stored::Number);
    onlyNumbers_ = false;
}

void StoredSheet::finish() {
    pendingRow_ = 0;
    noteLastColumn();
    // Every row opened by openRow() and none by append(), in order: their shape was looked at
    // as they came, the last one's now.
    const bool shaped = inOrder_ && !rows_.empty() && shapedRows_ + 1 == rows_.size();
    if (shaped)
        noteRowShape();
    if (!inOrder_)
        sortCells();
    rowStart_.push_back(static_cast<std::uint32_t>(columns_.size()));
    own_.shrink();
    if (!shaped) {
        findRectangle();
    } else if (rectangular_) {
        width_ = shapeWidth_;
        height_ = rows_.size();
        top_ = rows_[0];
        left_ = columns_[0];
    } else {
        width_ = 0;
    }
    numbersWidth_ = onlyNumbers_ ? width_ : 0;
}

void StoredSheet::findRectangle() {
    width_ = 0;
    if (rows_.empty() || rows_.size() != rows_[rows_.size() - 1] - rows_[0] + 1)
        return;
    const std::uint32_t width = rowStart_[1];
    const std::uint16_t first = columns_[0];
    // Within a row the columns ascend, each once: a row of `width` cells whose last is `width` - 1
    // right of the first row's first fills the rectangle's row.
    const std::uint32_t last = first + width - 1;
    for (std::size_t r = 0, start = 0; r < rows_.size(); ++r) {
        const std::uint32_t end = rowStart_[r + 1];
        if (end - start != width || columns_[end - 1] != last)
            return;
        start = end;
    }
    width_ = width;
    height_ = rows_.size();
    top_ = rows_[0];
    left_ = first;
}

// Rare: a writer that put rows or cells out of order or twice.  Sort by (row, column), keeping
// the last value written for a cell.
void StoredSheet::sortCells() {
    std::vector<std::uint32_t> rowOfCell(columns_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const std::size_t end = r + 1 < rows_.size() ? rowStart_[r + 1] : columns_.size();
        std::fill(rowOfCell.begin() + rowStart_[r], rowOfCell.begin() + end, rows_[r]);
    }
    std::vector<std::uint32_t> order(columns_.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return rowOfCell[a] != rowOfCell[b] ? rowOfCell[a] < rowOfCell[b]
                                            : columns_[a] < columns_[b];
    });
    ChunkedArray<std::uint32_t> rows, rowStart;
    ChunkedArray<std::uint16_t> columns;
    ChunkedArray<Stored> kinds;
    ChunkedArray<std::uint64_t> payload;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::uint32_t cell = order[i];
        const bool replacedLater = i + 1 < order.size() &&
                                   rowOfCell[order[i + 1]] == rowOfCell[cell] &&
                                   columns_[order[i + 1]] == columns_[cell];
        if (replacedLater)
            continue;
        if (rows.empty() || rows.back() != rowOfCell[cell]) {
            rows.push_back(rowOfCell[cell]);
            rowStart.push_back(static_cast<std::uint32_t>(columns.size()));
        }
        columns.push_back(columns_[cell]);
        if (!onlyNumbers_)
            kinds.push_back(kinds_[cell]);
        payload.push_back(payload_[cell]);
    }
    rows_ = std::move(rows);
    rowStart_ = std::move(rowStart);
    columns_ = std::move(columns);
    kinds_ = std::move(kinds);
    payload_ = std::move(payload);
    inOrder_ = true;
}

// The place of the cell at `row`, `column` (within the sheet's last row and column) among the
// cells, looked for: nothing when it holds nothing.
std::optional<std::size_t> StoredSheet::placeOf(int row, int column) const {
    const auto wantedRow = static_cast<std::uint32_t>(row);
    // Most sheets have a row for every row number: try the direct place first.
    std::size_t r = wantedRow - rows_[0];
    if (wantedRow < rows_[0] || r >= rows_.size() || rows_[r] != wantedRow) {
        std::size_t low = 0;
        std::size_t high = rows_.size();
        while (low < high) { // the first row at or below the wanted one
            const std::size_t middle = low + (high - low) / 2;
            if (rows_[middle] < wantedRow)
                low = middle + 1;
            else
                high = middle;
        }
        if (low == rows_.size() || rows_[low] != wantedRow)
            return std::nullopt;
        r = low;
    }
    const auto wanted = static_cast<std::uint16_t>(column - 1);
    const std::size_t begin = rowStart_[r];
    const std::size_t end = rowStart_[r + 1];
    // Most rows hold a cell in every column from their first: try the direct place first.
    std::size_t i = end;
    if (const std::uint16_t first = columns_[begin]; wanted >= first) {
        const std::size_t place = begin + (wanted - first);
        if (place < end && columns_[place] == wanted)
            i = place;
    }
    if (i == end) {
        std::size_t low = begin;
        std::size_t high = end;
        while (low < high) { // the first cell of the row at or right of the wanted column
            const std::size_t middle = low + (high - low) / 2;
            if (columns_[middle] < wanted)
                low = middle + 1;
            else
                high = middle;
        }
        if (low == end || columns_[low] != wanted)
            return std::nullopt;
        i = low;
    }
    return i;
}

CellValue StoredSheet::cell(int row, int column) const {
    // A sheet of numbers that fills its rectangle, the most common read for data: the cell's
    // place is its row and column, and only its number is looked at.
    if (numbersWidth_ != 0) {
        const std::uint32_t r = static_cast<std::uint32_t>(row) - top_;
        const std::uint32_t c = static_cast<std::uint32_t>(column) - 1u - left_;
        CellValue value;
        if (r < height_ && c < numbersWidth_) {
            value.kind = CellValue::Kind::Number;
            value.number = std::bit_cast<double>(payload_[std::size_t{r} * numbersWidth_ + c]);
        }
        return value;
    }
    return cellLookedFor(row, column);
}

// Any other sheet's cell.
CellValue StoredSheet::cellLookedFor(int row, int column) const {
    std::size_t i = 0;
    if (width_ != 0) {
        // The rectangle is the sheet's used range: a row or column outside it, below 1 too,
        // is one outside the rectangle.
        const std::uint32_t r = static_cast<std::uint32_t>(row) - top_;
        const std::uint32_t c = static_cast<std::uint32_t>(column) - 1u - left_;
        if (r >= height_ || c >= width_)
            return {};
        i = std::size_t{r} * width_ + c;
    } else {
        if (row < 1 || column < 1 || row > lastRow_ || column > lastColumn_)
            return {};
        const auto found = placeOf(row, column);
        if (!found)
            return {};
        i = *found;
    }
    // Numbers, the most common, without the texts' work.
    if (onlyNumbers_ || kinds_[i] == Stored::Number) {
        CellValue value;
        value.kind = CellValue::Kind::Number;
        value.number = std::bit_cast<double>(payload_[i]);
        return value;
    }
    return valueAt(i);
}

CellValue StoredSheet::valueAt(std::size_t i) const {
    CellValue value;
    switch (kinds_[i]) {
    case Stored::Number:
        value.kind = CellValue::Kind::Number;
        value.number = std::bit_cast<double>(payload_[i]);
        break;
    case Stored::Boolean:
        value.kind = CellValue::Kind::Boolean;
        value.number = payload_[i] != 0 ? 1.0 : 0.0;
        break;
    case Stored::SharedText:
        value.kind = CellValue::Kind::Text;
        value.text = shared_->at(payload_[i]);
        break;
    case Stored::OwnText:
        value.kind = CellValue::Kind::Text;
        value.text = own_.at(payload_[i]);
        break;
    case Stored::Error:
        value.kind = CellValue::Kind::Error;
        value.text = own_.at(payload_[i]);
        break;
    case Stored::Date:
        value.kind = CellValue::Kind::Date;
        value.number = std::bit_cast<double>(payload_[i]);
        break;
    case Stored::Percent:
        value.kind = CellValue::Kind::Percent;
        value.number = std::bit_cast<double>(payload_[i]);
        break;
    }
    return value;
}

} // namespace tolvane::platform::workbook
