// The look at an .xls sheet's own records for the cells freexl reads as plain numbers or not at
// all: logical and error values, numbers shown as dates or percentages, formulas' results.  Each
// record is read only where it lies whole in the workbook stream, wherever it falls against the
// reader's windows of the stream; a place beyond the sheet's 256 columns is none; the cells
// come in the order of their places whatever the order of the records.
#include "platform/workbook/xls_globals.h"
#include "workbook_test_support.h"
#include "xls_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::platform::workbook {
namespace {

using testing::compoundFile;
using testing::put16;
using testing::put32;
using testing::record;
using testing::Sectors;
using testing::TemporaryFolder;
using Kind = XlsCellKind::Kind;

// The cell formats of every workbook here: XF 0 general, 1 a date (built-in 14), 2 a
// percentage (built-in 10).
constexpr unsigned kGeneral = 0;
constexpr unsigned kDate = 1;
constexpr unsigned kPercent = 2;

std::string beginning(unsigned int substream) {
    std::string data;
    for (const unsigned int part : {0x0600u, substream, 0x0DBBu, 0x07CCu})
        put16(data, part);
    put32(data, 0);
    put32(data, 6);
    return data;
}

// A cell's row, column and format, as every cell record begins.
std::string cellHead(unsigned row, unsigned column, unsigned format) {
    std::string data;
    for (const unsigned part : {row, column, format})
        put16(data, part);
    return data;
}

std::string boolErr(unsigned row, unsigned column, unsigned value, bool error) {
    std::string data = cellHead(row, column, kGeneral);
    data.push_back(static_cast<char>(value));
    data.push_back(error ? 1 : 0);
    return data;
}

std::string doubleBytes(double value) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}

// A FORMULA record's data: its place and format, its result's eight bytes, then flags, a
// reserved word and an empty expression.
std::string formula(unsigned row, unsigned column, unsigned format, const std::string& result) {
    return cellHead(row, column, format) + result + std::string(2 + 4 + 2, '\0');
}

// A formula's result that is no number: its kind (0 text, 1 logical, 2 error, 3 empty text)
// and value, marked by the last two bytes.
std::string otherResult(unsigned kind, unsigned value) {
    std::string result(8, '\0');
    result[0] = static_cast<char>(kind);
    result[2] = static_cast<char>(value);
    result[6] = result[7] = static_cast<char>(0xFF);
    return result;
}

// A workbook stream of one sheet whose records after its BOF are `cells` (the caller ends them
// with an EOF record, or not); its globals padded past the mini stream's cutoff by a record of
// `padding` bytes before the sheet's record, so that the stream lies in sectors of its own.
std::string workbookStream(const std::string& cells, std::size_t padding = 4096) {
    std::string globals;
    record(globals, 0x0809, beginning(0x0005));
    for (const unsigned format : {0u, 14u, 10u}) { // XF: font, format, then the rest
        std::string xf;
        put16(xf, 0);
        put16(xf, format);
        xf += std::string(16, '\0');
        record(globals, 0x00E0, xf);
    }
    record(globals, 0x005C, std::string(padding, ' ')); // a user's name, as padding
    const std::size_t sheetRecordAt = globals.size();
    std::string sheetRecord;
    put32(sheetRecord, 0); // the sheet's offset, set below
    put16(sheetRecord, 0); // a visible worksheet
    sheetRecord += std::string("\x04\x00", 2) + "Data";
    record(globals, 0x0085, sheetRecord);
    record(globals, 0x000A, "");
    for (std::size_t i = 0; i < 4; ++i)
        globals[sheetRecordAt + 4 + i] = static_cast<char>(globals.size() >> (8 * i) & 0xFF);
    std::string sheet;
    record(sheet, 0x0809, beginning(0x0010));
    return globals + sheet + cells;
}

// The kinds read from the sheet of a workbook whose records after its BOF are `cells`, its
// globals padded by a record of `padding` bytes.
XlsCellKinds kindsOf(const std::string& cells, Sectors sectorsLie = Sectors::InOrder,
                     std::size_t padding = 4096) {
    const TemporaryFolder folder;
    const std::string path = folder.file("kinds.xls");
    std::ofstream(path, std::ios::binary)
        << compoundFile("Workbook", workbookStream(cells, padding), sectorsLie);
    const std::optional<XlsGlobals> globals = readXlsGlobals(path);
    EXPECT_TRUE(globals);
    if (!globals)
        return {};
    EXPECT_EQ(globals->formatLooks,
              (std::vector<NumberLook>{NumberLook::Plain, NumberLook::Date, NumberLook::Percent}));
    return readXlsCellKinds(path, *globals, 0);
}

struct Expected {
    unsigned row;
    unsigned column;
    Kind kind;
    double number;
    std::string text; // an error value's or a formula's text
};

void expectKinds(const XlsCellKinds& kinds, const std::vector<Expected>& expected) {
    ASSERT_EQ(kinds.cells.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const XlsCellKind& cell = kinds.cells[i];
        EXPECT_EQ(cell.place, expected[i].row * 256 + expected[i].column);
        EXPECT_EQ(cell.kind, expected[i].kind);
        EXPECT_EQ(cell.number, expected[i].number);
        if (cell.kind == Kind::Error || cell.kind == Kind::Text) {
            ASSERT_LT(cell.text, kinds.texts.size());
            EXPECT_EQ(kinds.texts[cell.text], expected[i].text);
        }
    }
}

TEST(XlsCellKinds, EachRecordGivesTheKindOfItsCell) {
    std::string cells;
    record(cells, 0x0205, boolErr(0, 0, 1, false));                     // TRUE
    record(cells, 0x0205, boolErr(0, 1, 0, false));                     // FALSE
    record(cells, 0x0205, boolErr(0, 2, 0x2A, true));                   // #N/A
    record(cells, 0x0205, boolErr(0, 3, 0x07, true));                   // #DIV/0!
    record(cells, 0x0203, cellHead(1, 0, kGeneral) + doubleBytes(2.5)); // plain: none
    record(cells, 0x0203, cellHead(1, 1, kDate) + doubleBytes(45306.0));
    record(cells, 0x0203, cellHead(1, 2, 7) + doubleBytes(3.0)); // an XF the workbook lacks
    std::string rk = cellHead(2, 0, kPercent);
    put32(rk, (7u << 2) | 3u); // 7 / 100, whole
    record(cells, 0x027E, rk);
    std::string mulrk = cellHead(3, 4, kDate).substr(0, 4); // row 3 from column 4
    for (const unsigned format : {kGeneral, kDate, kPercent}) {
        put16(mulrk, format);
        put32(mulrk, 0x3FD00000u); // 0.25, the high half of its double
    }
    put16(mulrk, 6); // the last column
    record(cells, 0x00BD, mulrk);
    record(cells, 0x0006, formula(4, 0, kGeneral, doubleBytes(-17.25)));
    record(cells, 0x0006, formula(4, 1, kDate, doubleBytes(45306.5)));
    record(cells, 0x0006, formula(4, 2, kGeneral, otherResult(1, 1)));    // TRUE
    record(cells, 0x0006, formula(4, 3, kGeneral, otherResult(2, 0x0F))); // #VALUE!
    record(cells, 0x0006, formula(4, 4, kGeneral, otherResult(3, 0)));    // ""
    record(cells, 0x0006, formula(5, 0, kGeneral, otherResult(0, 0)));    // its text follows
    record(cells, 0x0207, std::string("\x03\x00\x00", 3) + "abc");
    record(cells, 0x0207, std::string("\x03\x00\x00", 3) + "def");     // a second: none
    record(cells, 0x0006, formula(5, 1, kGeneral, otherResult(0, 0))); // its text not next
    record(cells, 0x0868, std::string(4, '\0'));
    record(cells, 0x0207, std::string("\x03\x00\x00", 3) + "xyz");
    record(cells, 0x000A, "");
    record(cells, 0x0205, boolErr(9, 0, 1, false)); // after the sheet's end: none
    expectKinds(kindsOf(cells), {
                                    {0, 0, Kind::Boolean, 1.0, ""},
                                    {0, 1, Kind::Boolean, 0.0, ""},
                                    {0, 2, Kind::Error, 0.0, "#N/A"},
                                    {0, 3, Kind::Error, 0.0, "#DIV/0!"},
                                    {1, 1, Kind::Date, 0.0, ""}, // freexl gives the number
                                    {2, 0, Kind::Percent, 0.0, ""},
                                    {3, 5, Kind::Date, 0.25, ""},
                                    {3, 6, Kind::Percent, 0.25, ""},
                                    {4, 0, Kind::Number, -17.25, ""},
                                    {4, 1, Kind::Date, 45306.5, ""},
                                    {4, 2, Kind::Boolean, 1.0, ""},
                                    {4, 3, Kind::Error, 0.0, "#VALUE!"},
                                    {4, 4, Kind::Text, 0.0, ""},
                                    {5, 0, Kind::Text, 0.0, "abc"},
                                });
}

// A record whose length runs past the stream's end is not read, nor anything after it; the
// record before it is.
TEST(XlsCellKinds, ARecordCutShortByTheStreamsEndIsNotRead) {
    for (const Sectors sectorsLie : {Sectors::InOrder, Sectors::Apart}) {
        SCOPED_TRACE(sectorsLie == Sectors::Apart ? "apart" : "in order");
        std::string cells;
        record(cells, 0x0205, boolErr(0, 0, 1, false));
        // Its place and format, but not its value: the bytes after it are the file's padding.
        std::string cut;
        put16(cut, 0x0205);
        put16(cut, 8);
        cut += cellHead(1, 0, kGeneral);
        expectKinds(kindsOf(cells + cut, sectorsLie), {{0, 0, Kind::Boolean, 1.0, ""}});
        // A header alone, then two bytes of one.
        expectKinds(kindsOf(cells + cut.substr(0, 4), sectorsLie),
                    {{0, 0, Kind::Boolean, 1.0, ""}});
        expectKinds(kindsOf(cells + cut.substr(0, 2), sectorsLie),
                    {{0, 0, Kind::Boolean, 1.0, ""}});
    }
}

// The stream is read 16 KiB at a time from the sheet's start (a megabyte at a time before): a
// record that begins before such a border and ends after it, or begins or ends on it, is read
// whole.
TEST(XlsCellKinds, ARecordAcrossTheBorderOfTheReadersWindowIsReadWhole) {
    constexpr std::size_t kBof = 4 + 16; // the sheet's BOF record, where the window begins
    constexpr std::size_t kBoolErr = 4 + 8;
    // The bytes of the cells' records before the border: one to eleven of the first one's,
    // none (it begins on the border), all twelve (it ends on it).
    for (const std::size_t window : {std::size_t{16} << 10, std::size_t{1} << 20})
        for (std::size_t before = 0; before <= kBoolErr; ++before) {
            SCOPED_TRACE(std::to_string(window) + " " + std::to_string(before));
            std::string cells;
            // Padding records (an unknown type) up to the border less `before`.
            std::size_t left = window - kBof - before;
            while (left > 0) {
                const std::size_t length = std::min<std::size_t>(left - 4, 8000);
                const std::size_t next = left - 4 - length;
                // No padding record shorter than its header is left for the end.
                const std::size_t take = next > 0 && next < 4 ? length - 4 : length;
                record(cells, 0x0868, std::string(take, '\0'));
                left -= 4 + take;
            }
            record(cells, 0x0205, boolErr(7, 1, 1, false));
            record(cells, 0x0205, boolErr(8, 2, 0x24, true)); // #NUM!
            record(cells, 0x000A, "");
            expectKinds(kindsOf(cells),
                        {{7, 1, Kind::Boolean, 1.0, ""}, {8, 2, Kind::Error, 0.0, "#NUM!"}});
        }
}

// A record longer than the piece of the stream read at once (16 KiB), up to the longest a record
// can be (65,535 bytes of data), is read whole, and the records after it are read: in a sheet
// and in the globals before the sheet's record.  One that the stream ends inside ends the look.
TEST(XlsCellKinds, ARecordLongerThanTheReadersWindowIsReadWhole) {
    constexpr std::size_t kWindow = std::size_t{16} << 10;
    constexpr std::size_t kBof = 4 + 16;
    // Its data's length: the record ends a byte before the first window's end, on it, a byte
    // past it; the window's own length; well past it; the longest a record can be.
    for (const std::size_t length : {kWindow - kBof - 5, kWindow - kBof - 4, kWindow - kBof - 3,
                                     kWindow, std::size_t{40000}, std::size_t{65535}}) {
        SCOPED_TRACE(length);
        std::string cells;
        record(cells, 0x0868, std::string(length, '\0'));
        record(cells, 0x0205, boolErr(3, 4, 1, false));
        record(cells, 0x000A, "");
        expectKinds(kindsOf(cells), {{3, 4, Kind::Boolean, 1.0, ""}});
        std::string inGlobals;
        record(inGlobals, 0x0205, boolErr(5, 6, 0, false));
        record(inGlobals, 0x000A, "");
        expectKinds(kindsOf(inGlobals, Sectors::InOrder, length), {{5, 6, Kind::Boolean, 0.0, ""}});
    }
    // A record of 65,535 bytes of which the stream holds 30,000: not read, nor anything after.
    std::string cut;
    record(cut, 0x0205, boolErr(0, 0, 1, false));
    put16(cut, 0x0205);
    put16(cut, 65535);
    cut += cellHead(1, 0, kGeneral) + std::string(30000 - 6, '\0');
    expectKinds(kindsOf(cut), {{0, 0, Kind::Boolean, 1.0, ""}});
}

// A sheet has 256 columns: a record's place beyond them is no cell (it would alias a cell of the
// next row), nor are the numbers of a MULRK record that run beyond them.
TEST(XlsCellKinds, APlaceBeyondTheSheetsColumnsIsNone) {
    std::string cells;
    record(cells, 0x0205, boolErr(0, 255, 1, false));
    record(cells, 0x0205, boolErr(0, 256, 0, false));
    record(cells, 0x0205, boolErr(1, 0xFFFF, 0x2A, true));
    std::string mulrk = cellHead(2, 254, 0).substr(0, 4);
    for (int i = 0; i < 4; ++i) {
        put16(mulrk, kDate);
        put32(mulrk, (static_cast<std::uint32_t>(i) << 2) | 2u); // whole numbers 0 to 3
    }
    put16(mulrk, 257);
    record(cells, 0x00BD, mulrk);
    record(cells, 0x0006, formula(3, 300, kGeneral, doubleBytes(1.0)));
    record(cells, 0x000A, "");
    expectKinds(kindsOf(cells), {
                                    {0, 255, Kind::Boolean, 1.0, ""},
                                    {2, 254, Kind::Date, 0.0, ""},
                                    {2, 255, Kind::Date, 1.0, ""},
                                });
}

// Cells whose records come out of order are put in the order of their places; two records of
// one place keep the order they came in (the reader takes the last).
TEST(XlsCellKinds, CellsComeInTheOrderOfTheirPlaces) {
    std::string cells;
    record(cells, 0x0205, boolErr(5, 0, 1, false));
    record(cells, 0x0205, boolErr(1, 3, 0, false));
    record(cells, 0x0205, boolErr(5, 0, 0x17, true)); // #REF!
    record(cells, 0x0205, boolErr(0, 9, 1, false));
    record(cells, 0x000A, "");
    expectKinds(kindsOf(cells), {
                                    {0, 9, Kind::Boolean, 1.0, ""},
                                    {1, 3, Kind::Boolean, 0.0, ""},
                                    {5, 0, Kind::Boolean, 1.0, ""},
                                    {5, 0, Kind::Error, 0.0, "#REF!"},
                                });
}

} // namespace
} // namespace tolvane::platform::workbook
