// An .xls workbook's texts are read in the code page it states wherever in the file the page is
// stated and however many pages the file names; a page the program cannot convert is told as
// such, never as damage.  The workbooks are the tests' fixture rewritten: its workbook stream
// moved behind free sectors (a megabyte of them, or one holding other pages' records), its
// code page changed.
#include "platform/workbook/workbook.h"
#include "workbook_test_support.h"
#include "xls_test_support.h"

#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tolvane::platform::workbook {
namespace {

using testing::compoundFile;
using testing::fixture;
using testing::put16;
using testing::put32;
using testing::record;
using testing::Sectors;

constexpr std::size_t kSector = 512; // the fixture's sectors
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::size_t kEntriesPerSector = kSector / 4;

std::uint32_t u32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.at(at + static_cast<std::size_t>(i)) = static_cast<char>(value >> (8 * i) & 0xFF);
}

std::size_t sectorAt(std::uint32_t sector) {
    return (std::size_t{sector} + 1) * kSector;
}

// A code page record: type 0x0042, length 2, the page.
std::string codePageRecord(unsigned int page) {
    return std::string("\x42\x00\x02\x00", 4) + static_cast<char>(page & 0xFF) +
           static_cast<char>(page >> 8);
}

// The fixture with its workbook stream moved to the end of the file behind `filler` free
// sectors, the first of which holds a code page record for each of `decoys`; its code page
// record stating `page`; its old place zeroed, so that the page is stated only there.
std::string rewritten(std::size_t filler, const std::vector<unsigned int>& decoys,
                      unsigned int page) {
    std::ifstream in(fixture("long-list-active-second-sheet.xls"), std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    std::string file = read.str();
    const std::uint32_t fatSectors = u32(file, 0x2C);
    std::vector<std::uint32_t> fat;
    for (std::uint32_t i = 0; i < fatSectors; ++i)
        for (std::size_t e = 0; e < kEntriesPerSector; ++e)
            fat.push_back(u32(file, sectorAt(u32(file, 0x4C + 4 * i)) + 4 * e));
    // The directory entry of the workbook stream, and the stream's sectors.
    std::size_t entry = 0;
    for (std::uint32_t s = u32(file, 0x30); s != kEndOfChain && entry == 0; s = fat.at(s))
        for (std::size_t at = sectorAt(s); at < sectorAt(s) + kSector; at += 128)
            if (file.compare(at, 16, std::string("W\0o\0r\0k\0b\0o\0o\0k\0", 16)) == 0)
                entry = at;
    EXPECT_NE(entry, 0u);
    EXPECT_GE(u32(file, entry + 0x78), 4096u) << "the stream is in sectors of its own";
    std::vector<std::uint32_t> chain;
    for (std::uint32_t s = u32(file, entry + 0x74); s != kEndOfChain; s = fat.at(s))
        chain.push_back(s);
    std::string stream;
    for (const std::uint32_t s : chain) {
        stream += file.substr(sectorAt(s), kSector);
        file.replace(sectorAt(s), kSector, std::string(kSector, '\0'));
        fat.at(s) = kFree;
    }
    const std::size_t record = stream.find(std::string("\x42\x00\x02\x00", 4));
    EXPECT_NE(record, std::string::npos);
    stream.replace(record, 6, codePageRecord(page));

    const auto sectors = static_cast<std::uint32_t>(file.size() / kSector - 1);
    std::string free(filler * kSector, '\0');
    for (std::size_t i = 0; i < decoys.size(); ++i)
        free.replace(6 * i, 6, codePageRecord(decoys[i]));
    file += free + stream;
    const auto first = static_cast<std::uint32_t>(sectors + filler);
    fat.resize(std::max<std::size_t>(fat.size(), first + chain.size()), kFree);
    for (std::size_t i = 0; i < chain.size(); ++i)
        fat[first + i] =
            i + 1 < chain.size() ? first + static_cast<std::uint32_t>(i) + 1 : kEndOfChain;
    put32(file, entry + 0x74, first);
    // More sectors of the allocation table, at the end, until it covers every sector.
    std::vector<std::uint32_t> fatPlaces;
    for (std::uint32_t i = 0; i < fatSectors; ++i)
        fatPlaces.push_back(u32(file, 0x4C + 4 * i));
    auto total = static_cast<std::uint32_t>(file.size() / kSector - 1);
    while (fatPlaces.size() * kEntriesPerSector < total) {
        fatPlaces.push_back(total++);
        file += std::string(kSector, '\0');
    }
    EXPECT_LE(fatPlaces.size(), 109u);
    fat.resize(fatPlaces.size() * kEntriesPerSector, kFree);
    for (std::size_t i = fatSectors; i < fatPlaces.size(); ++i)
        fat[fatPlaces[i]] = kFatSector;
    for (std::size_t i = 0; i < fatPlaces.size(); ++i) {
        put32(file, 0x4C + 4 * i, fatPlaces[i]);
        for (std::size_t e = 0; e < kEntriesPerSector; ++e)
            put32(file, sectorAt(fatPlaces[i]) + 4 * e, fat[i * kEntriesPerSector + e]);
    }
    put32(file, 0x2C, static_cast<std::uint32_t>(fatPlaces.size()));
    return file;
}

// The message of a workbook at `path` in code page `page`, which the program cannot convert.
std::string cannotConvert(const std::string& path, unsigned int page) {
    return "The workbook \"" + path + "\" cannot be read (its texts are written in code page " +
           std::to_string(page) + ", which the program cannot convert).";
}

std::string written(const test_support::TemporaryFolder& folder, const std::string& name,
                    const std::string& bytes) {
    const std::string path = folder.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The fixture's sheets, as any of its rewritings must list them.
std::vector<std::string> fixtureSheets() {
    auto workbook = openWorkbook(fixture("long-list-active-second-sheet.xls"));
    EXPECT_TRUE(workbook) << workbook.error();
    return workbook ? (*workbook)->sheetNames() : std::vector<std::string>();
}

TEST(XlsCodePage, APageStatedBeyondTheFirstMegabyteOrAfterManyOthersIsConverted) {
    const test_support::TemporaryFolder folder;
    const std::vector<std::string> sheets = fixtureSheets();
    ASSERT_EQ(sheets.size(), 2u);
    struct Case {
        const char* name;
        std::size_t filler;
        std::vector<unsigned int> decoys;
        unsigned int page;
    };
    const Case cases[] = {
        {"the page where it stood", 0, {}, 1251},
        {"the page after a megabyte", 2100, {}, 1251},
        {"the page after a megabyte, Japanese", 2100, {}, 932},
        {"the page after nine others", 1, {437, 737, 775, 850, 852, 855, 857, 858, 860}, 1251},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            written(folder, std::to_string(c.page) + "-" + std::to_string(c.filler) + ".xls",
                    rewritten(c.filler, c.decoys, c.page));
        auto workbook = openWorkbook(path);
        ASSERT_TRUE(workbook) << workbook.error();
        EXPECT_EQ((*workbook)->sheetNames(), sheets);
        auto sheet = (*workbook)->activeSheet();
        ASSERT_TRUE(sheet) << sheet.error();
    }
}

// A page freexl does not convert, or whose converter the C library lacks, is named with what it
// is: the workbook is not damaged.
TEST(XlsCodePage, APageThatCannotBeConvertedIsToldAsSuch) {
    const test_support::TemporaryFolder folder;
    for (const unsigned int page : {720u, 10000u, 21010u, 12345u}) {
        SCOPED_TRACE(page);
        const std::string path =
            written(folder, std::to_string(page) + ".xls", rewritten(0, {}, page));
        auto workbook = openWorkbook(path);
        ASSERT_FALSE(workbook);
        EXPECT_EQ(workbook.error(), cannotConvert(path, page));
    }
}

std::string biff5Beginning(unsigned int substream) {
    std::string data;
    put16(data, 0x0500);
    put16(data, substream);
    put16(data, 0x0DBB);
    put16(data, 0x07CC);
    return data;
}

// An older (BIFF5) workbook stream of one sheet named `sheet` whose cell A1 holds `text`, both
// in the bytes of code page `page`, which its code-page record states at `codePageAt` in the
// stream; padded past the mini stream's cutoff, so that it lies in sectors of its own.
std::string biff5Stream(unsigned int page, std::size_t codePageAt, const std::string& sheet,
                        const std::string& text) {
    std::string globals;
    record(globals, 0x0809, biff5Beginning(0x0005));
    // A user name record of the length that brings the code-page record where it is wanted.
    record(globals, 0x005C, std::string(codePageAt - globals.size() - 4, ' '));
    std::string pageData;
    put16(pageData, page);
    record(globals, 0x0042, pageData);
    std::string window(18, '\0');
    window[14] = 1; // one tab selected
    record(globals, 0x003D, window);
    for (int i = 0; i < 8; ++i)
        record(globals, 0x005C, std::string(512, ' '));
    const std::size_t sheetRecordAt = globals.size();
    std::string sheetRecord;
    put32(sheetRecord, 0); // the sheet's offset, set below
    put16(sheetRecord, 0); // visible worksheet
    sheetRecord.push_back(static_cast<char>(sheet.size()));
    sheetRecord += sheet;
    record(globals, 0x0085, sheetRecord);
    record(globals, 0x000A, "");
    for (std::size_t i = 0; i < 4; ++i)
        globals[sheetRecordAt + 4 + i] = static_cast<char>(globals.size() >> (8 * i) & 0xFF);
    std::string cells;
    record(cells, 0x0809, biff5Beginning(0x0010));
    std::string dimensions;
    for (const unsigned int part : {0u, 1u, 0u, 1u, 0u}) // rows 0 to 1, columns 0 to 1
        put16(dimensions, part);
    record(cells, 0x0200, dimensions);
    std::string label;
    for (const unsigned int part : {0u, 0u, 0u}) // row, column, format
        put16(label, part);
    put16(label, static_cast<unsigned int>(text.size()));
    record(cells, 0x0204, label + text);
    record(cells, 0x000A, "");
    return globals + cells;
}

// A code-page record split between two sectors that lie apart in the file is found as freexl
// finds it: a page the program converts is converted, one it cannot is told as such.
// "Лист" and "Привет" in Windows-1251.
const std::string kSheet1251("\xCB\xE8\xF1\xF2");
const std::string kText1251("\xCF\xF0\xE8\xE2\xE5\xF2");

// A workbook in code page 1251 whose page is stated at `at` of its stream, laid out as
// `sectorsLie`, reads its sheet's name and text converted.
void expectConverted(const test_support::TemporaryFolder& folder, std::size_t at,
                     Sectors sectorsLie) {
    const std::string path =
        written(folder, "1251-" + std::to_string(at) + ".xls",
                compoundFile("Book", biff5Stream(1251, at, kSheet1251, kText1251), sectorsLie));
    auto workbook = openWorkbook(path);
    ASSERT_TRUE(workbook) << workbook.error();
    EXPECT_EQ((*workbook)->sheetNames(), std::vector<std::string>{"Лист"});
    auto read = (*workbook)->activeSheet();
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ((*read)->cell(1, 1).text, "Привет");
}

TEST(XlsCodePage, APageStatedAcrossSectorsApartInTheFileIsFound) {
    const test_support::TemporaryFolder folder;
    const std::string& sheet = kSheet1251;
    const std::string& text = kText1251;
    for (const std::size_t at : {kSector - 2, kSector - 5, kSector - 1}) {
        SCOPED_TRACE(at);
        expectConverted(folder, at, Sectors::Apart);
    }
    for (const unsigned int page : {720u, 12345u}) {
        SCOPED_TRACE(page);
        const std::string path = written(
            folder, std::to_string(page) + "-apart.xls",
            compoundFile("Book", biff5Stream(page, kSector - 3, sheet, text), Sectors::Apart));
        auto workbook = openWorkbook(path);
        ASSERT_FALSE(workbook);
        EXPECT_EQ(workbook.error(), cannotConvert(path, page));
    }
}

// A code-page record across the 4 KiB border of the file where the program looks for the pages
// its reader needs, in sectors that follow one another, is found: its page's texts are
// converted.  The stream's byte 0 lies at the file's byte 1536, so the border is its byte 2560.
TEST(XlsCodePage, APageStatedAcrossTheBorderOfTheFilesFourKibibytesIsFound) {
    const test_support::TemporaryFolder folder;
    constexpr std::size_t kBorder = 4096 - 1536;
    // One to five of the record's six bytes before the border.
    for (std::size_t before = 1; before <= 5; ++before) {
        SCOPED_TRACE(before);
        expectConverted(folder, kBorder - before, Sectors::InOrder);
    }
}

} // namespace
} // namespace tolvane::platform::workbook
