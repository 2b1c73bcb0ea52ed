// The program's side of an .xls sheet's read: the rows a reader sends are taken straight into
// the sheet, each value checked as it comes; what no reader of a workbook sends (a value cut
// short, a tag no value has, more values than the columns asked for, a row out of order, a
// whole number as a cell, a text longer than a cell holds) is refused, and nothing of it is
// kept.  The frames are replayed as a reader would have written them.
#include "platform/isolation/child_stream.h"
#include "platform/workbook/stored_sheet.h"
#include "platform/workbook/xls_reader.h"
#include "platform/workbook/xml_part.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::platform::workbook {
namespace {

using isolation::ChildOutcome;
using isolation::PlainRecord;

const std::string kPath = "/data/book.xls";

// A record's values as the reader's encoder writes them, with nothing of its batch around them.
std::string valuesOf(const PlainRecord& record) {
    std::string frames;
    isolation::RecordEncoder encoder(frames);
    encoder.begin();
    for (const isolation::PlainValue& value : record)
        encoder.put(value);
    encoder.end();
    encoder.finish();
    return frames.substr(isolation::kFrameLengthBytes + 1 + isolation::kBatchCountBytes + 4);
}

// A record's values: the row's number, then numbers as an honest reader writes them.
std::string row(std::int64_t number, const std::vector<double>& cells) {
    PlainRecord record{number};
    for (const double cell : cells)
        record.emplace_back(cell);
    return valuesOf(record);
}

std::string wordOf(std::uint64_t value, std::size_t bytes) {
    std::string word(bytes, '\0');
    std::memcpy(word.data(), &value, bytes);
    return word;
}

// The records in a frame each, or in one batch (`lengths`: each record's length as the batch
// says it, the true one where not given), then the reader's last word, read all.
std::string framesOf(const std::vector<std::string>& records, bool batch,
                     const std::vector<std::uint64_t>& lengths = {}) {
    std::string frames;
    if (batch) {
        std::string payload = wordOf(records.size(), isolation::kBatchCountBytes);
        for (std::size_t i = 0; i < records.size(); ++i)
            payload += wordOf(i < lengths.size() ? lengths[i] : records[i].size(), 4) + records[i];
        isolation::appendFrame(frames, isolation::FrameKind::Records, payload);
    } else {
        for (const std::string& values : records)
            isolation::appendFrame(frames, isolation::FrameKind::Record, values);
    }
    isolation::appendFinishedFrame(frames, {});
    return frames;
}

struct Taken {
    std::optional<std::string> refusal;
    ChildOutcome::Kind outcome;
    std::uint64_t cells;
};

// The records taken for columns A to C, under the budget of a read of `budgetColumns`.
Taken take(const std::string& frames, ColumnRange budgetColumns = {1, 3}) {
    const ColumnRange columns{1, 3};
    auto stream = isolation::ChildStream::replay(frames, xlsSheetBudget(1 << 20, budgetColumns));
    StoredSheet sheet("S", nullptr);
    Taken taken;
    taken.refusal = takeXlsRows(*stream, sheet, kPath, columns);
    taken.outcome = stream->outcome().kind;
    taken.cells = sheet.cellCount();
    return taken;
}

TEST(XlsRows, HonestRowsAreTakenWhole) {
    const std::string texts =
        valuesOf({std::int64_t{3}, isolation::PlainValue(), std::string("two")});
    for (const bool batch : {false, true}) {
        const Taken taken = take(framesOf({row(1, {1.5, 2.5, 3.5}), row(2, {4.0}), texts}, batch));
        EXPECT_FALSE(taken.refusal);
        EXPECT_EQ(taken.outcome, ChildOutcome::Kind::Passed);
        EXPECT_EQ(taken.cells, 5u);
        // Numbers, then a text: the row's every cell.
        const std::string mixed = valuesOf({std::int64_t{4}, 1.5, 2.5, std::string("three")});
        const Taken both = take(framesOf({row(1, {1.5, 2.5, 3.5}), mixed}, batch));
        EXPECT_FALSE(both.refusal);
        EXPECT_EQ(both.cells, 6u);
        // A text as long as a number (its tag, length and four letters: nine bytes) after a
        // number, and before one.
        const std::string four = valuesOf({std::int64_t{5}, 1.5, std::string("four"), 2.5});
        const Taken asLong = take(framesOf({row(1, {1.5}), four}, batch));
        EXPECT_FALSE(asLong.refusal);
        EXPECT_EQ(asLong.outcome, ChildOutcome::Kind::Passed);
        EXPECT_EQ(asLong.cells, 4u);
    }
}

// A cell the reader tells by its kind (a NUL, the kind's letter, its number or error value) is
// kept as that kind.
TEST(XlsRows, CellsToldByTheirKindAreKeptAsSuch) {
    const std::string kinds = valuesOf({std::int64_t{1}, std::string("\0B1", 3),
                                        std::string("\0E#N/A", 6), std::string("\0D45306.5", 9)});
    const std::string percent = valuesOf({std::int64_t{2}, std::string("\0P0.156", 7)});
    auto stream = isolation::ChildStream::replay(framesOf({kinds, percent}, false),
                                                 xlsSheetBudget(1 << 20, {1, 3}));
    StoredSheet sheet("S", nullptr);
    EXPECT_FALSE(takeXlsRows(*stream, sheet, kPath, {1, 3}));
    sheet.finish();
    EXPECT_EQ(sheet.cell(1, 1).kind, CellValue::Kind::Boolean);
    EXPECT_EQ(sheet.cell(1, 1).number, 1.0);
    EXPECT_EQ(sheet.cell(1, 2).kind, CellValue::Kind::Error);
    EXPECT_EQ(sheet.cell(1, 2).text, "#N/A");
    EXPECT_EQ(sheet.cell(1, 3).kind, CellValue::Kind::Date);
    EXPECT_EQ(sheet.cell(1, 3).number, 45306.5);
    EXPECT_EQ(sheet.cell(2, 1).kind, CellValue::Kind::Percent);
    EXPECT_EQ(sheet.cell(2, 1).number, 0.156);
}

TEST(XlsRows, WhatNoReaderOfAWorkbookSendsIsRefused) {
    const std::string broken = "The workbook \"" + kPath +
                               "\" cannot be read (its reader sent an answer that no reader of "
                               "the file can give: the file may be crafted to take the reader "
                               "over, or the program's reader is damaged).";
    const std::string number = row(1, {2.0}).substr(0, 9) + "d";
    struct Case {
        const char* what;
        std::vector<std::string> records;
        std::optional<std::string> refusal; // what takeXlsRows says
        ChildOutcome::Kind outcome;         // how the stream ended
    };
    const Case cases[] = {
        {"a number cut short", {number + wordOf(7, 7)}, std::nullopt, ChildOutcome::Kind::Garbled},
        {"a row's number cut short",
         {"i" + wordOf(1, 4)},
         std::nullopt,
         ChildOutcome::Kind::Garbled},
        {"a text's length cut short",
         {row(1, {}) + "s" + wordOf(3, 2)},
         std::nullopt,
         ChildOutcome::Kind::Garbled},
        {"a text running past its record",
         {row(1, {}) + "s" + wordOf(9, 4) + "abc"},
         std::nullopt,
         ChildOutcome::Kind::Garbled},
        {"a tag no value has", {row(1, {}) + "x"}, std::nullopt, ChildOutcome::Kind::Garbled},
        {"a tag no value has, eight bytes after it as after a number's",
         {row(1, {2.0}) + "x" + wordOf(5, 8)},
         std::nullopt,
         ChildOutcome::Kind::Garbled},
        {"more values than a row of the columns asked for holds",
         {row(1, {1, 2, 3, 4})},
         std::nullopt,
         ChildOutcome::Kind::Overran},
        {"a row without its number", {row(1, {1.0}).substr(9)}, broken, ChildOutcome::Kind::Passed},
        {"a row's number as a number",
         {"d" + row(1, {}).substr(1)},
         broken,
         ChildOutcome::Kind::Passed},
        {"a row again", {row(1, {1.0}), row(1, {2.0})}, broken, ChildOutcome::Kind::Passed},
        {"a row before the last",
         {row(2, {1.0}), row(1, {2.0})},
         broken,
         ChildOutcome::Kind::Passed},
        {"a row beyond the format's", {row(65537, {1.0})}, broken, ChildOutcome::Kind::Passed},
        {"a whole number as a cell",
         {row(1, {}) + "i" + wordOf(5, 8)},
         broken,
         ChildOutcome::Kind::Passed},
        {"a cell of a kind no reader tells",
         {valuesOf({std::int64_t{1}, std::string("\0X1", 3)})},
         broken,
         ChildOutcome::Kind::Passed},
        {"a date without its number",
         {valuesOf({std::int64_t{1}, std::string("\0D", 2)})},
         broken,
         ChildOutcome::Kind::Passed},
        {"a percentage of no number",
         {valuesOf({std::int64_t{1}, std::string("\0P0.1x", 6)})},
         broken,
         ChildOutcome::Kind::Passed},
        {"a logical value not finite",
         {valuesOf({std::int64_t{1}, std::string("\0Binf", 5)})},
         broken,
         ChildOutcome::Kind::Passed},
        {"a lone NUL",
         {valuesOf({std::int64_t{1}, std::string("\0", 1)})},
         broken,
         ChildOutcome::Kind::Passed},
        {"a text longer than a cell holds",
         {row(1, {}) + "s" + wordOf(kMaxCellTextBytes + 1, 4) +
          std::string(kMaxCellTextBytes + 1, 'x')},
         "The workbook \"" + kPath + "\" cannot be read (" + kCellTextTooLong + ").",
         ChildOutcome::Kind::Passed},
    };
    for (const Case& c : cases)
        for (const bool batch : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (batch ? " in a batch" : ""));
            const Taken taken = take(framesOf(c.records, batch));
            EXPECT_EQ(taken.refusal, c.refusal);
            if (!c.refusal) {
                EXPECT_EQ(taken.outcome, c.outcome);
            }
        }
    // The program's own bound of a row, below any budget: no more cells than the columns asked.
    const Taken wide = take(framesOf({row(1, {1, 2, 3, 4})}, false), ColumnRange{1, 10});
    EXPECT_EQ(wide.refusal, broken);
    // A batch's record whose length runs past the batch, or cuts its count short.
    const Taken past = take(framesOf({row(1, {1.0})}, true, {100}));
    EXPECT_FALSE(past.refusal);
    EXPECT_EQ(past.outcome, ChildOutcome::Kind::Garbled);
    const Taken cut = take(framesOf({row(1, {1.0})}, true, {3}));
    EXPECT_EQ(cut.outcome, ChildOutcome::Kind::Garbled);
}

// The rows of a batch after its first are checked together, as the first is checked alone: a
// value cut short, a tag no value has, more values than a row holds, more values than the read
// has left, a batch that counts more records than it holds or holds bytes after the last it
// counts end the read as a broken or overrunning reader.  The rows before are taken.
TEST(XlsRows, RowsAfterABatchsFirstAreCheckedAsTheFirstIs) {
    const std::string honest = row(1, {1.5, 2.5});
    // The batch's count of records (its records' number where 0), then its records' bytes.
    const auto batch = [](std::uint32_t count, const std::vector<std::string>& records) {
        std::string payload =
            wordOf(count != 0 ? count : records.size(), isolation::kBatchCountBytes);
        for (const std::string& values : records)
            payload += wordOf(values.size(), 4) + values;
        std::string frames;
        isolation::appendFrame(frames, isolation::FrameKind::Records, payload);
        isolation::appendFinishedFrame(frames, {});
        return frames;
    };
    struct Case {
        const char* what;
        std::string frames;
        isolation::ReadBudget budget;
        ChildOutcome::Kind outcome;
        std::uint64_t cells; // those taken before the read ended
    };
    const isolation::ReadBudget sheet = xlsSheetBudget(1 << 20, {1, 3});
    const isolation::ReadBudget sixValues{6, sheet.bytes, sheet.valuesPerRecord};
    const Case cases[] = {
        {"honest rows", batch(0, {honest, row(2, {3.0}), row(3, {4.0, 5.0, 6.0})}), sheet,
         ChildOutcome::Kind::Passed, 6},
        {"a number cut short", batch(0, {honest, row(2, {2.0}).substr(0, 15)}), sheet,
         ChildOutcome::Kind::Garbled, 2},
        {"a tag no value has", batch(0, {honest, row(2, {}) + "x"}), sheet,
         ChildOutcome::Kind::Garbled, 2},
        {"a tag no value has, eight bytes after it as after a number's",
         batch(0, {honest, row(2, {1.0}) + "x" + wordOf(5, 8)}), sheet, ChildOutcome::Kind::Garbled,
         2},
        {"a text running past its record",
         batch(0, {honest, row(2, {}) + "s" + wordOf(9, 4) + "abc"}), sheet,
         ChildOutcome::Kind::Garbled, 2},
        {"more values than a row of the columns asked for holds",
         batch(0, {honest, row(2, {1, 2, 3, 4})}), sheet, ChildOutcome::Kind::Overran, 2},
        {"more values than the read has left", batch(0, {honest, row(2, {1, 2, 3})}), sixValues,
         ChildOutcome::Kind::Overran, 2},
        {"a batch counting a record more than it holds", batch(3, {honest, row(2, {1.0})}), sheet,
         ChildOutcome::Kind::Garbled, 2},
        {"bytes after the last record a batch counts",
         batch(2, {honest, row(2, {1.0}), row(3, {1.0})}), sheet, ChildOutcome::Kind::Garbled, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stream = isolation::ChildStream::replay(c.frames, c.budget);
        StoredSheet taken("S", nullptr);
        EXPECT_FALSE(takeXlsRows(*stream, taken, kPath, {1, 3}));
        EXPECT_EQ(stream->outcome().kind, c.outcome);
        EXPECT_EQ(taken.cellCount(), c.cells);
    }
}

} // namespace
} // namespace tolvane::platform::workbook
