// A small SQLite database whose records keep the engine busy inside one step of its program:
// each record claims a Note of about 2 GB stored in an overflow chain whose one page names itself
// as the next, and its ItemNo and Amount lie past the Note, where only the chain leads.  Reading
// either goes round that page for the Note's claimed length (a few tenths of a second a record);
// the engine's progress handler is not called meanwhile.  The table's root page names one leaf of
// nine such records `leaves` times, so the table holds 9 * leaves records.  The file is sparse:
// 2 GB long (the engine follows a chain no longer than the file's pages), four pages written.
// Made as tests/fixtures/sqlite/make_endless_overflow.py makes it.
#pragma once

#include <cstdint>
#include <fstream>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace tolvane::test_support {

namespace endless_overflow {

constexpr std::size_t kPage = 512;
constexpr std::uint32_t kPages = 4 * 1024 * 1024; // 2 GB of 512-byte pages
// The least a cell of a 512-byte page keeps on the page: (512 - 12) * 32 / 255 - 23.
constexpr std::size_t kLeastLocal = 39;
constexpr std::uint32_t kLeaf = 3;
constexpr std::uint32_t kLoop = 4;
constexpr int kRecordsOnLeaf = 9;

inline std::string varint(std::uint64_t value) {
    if (value < 0x80)
        return std::string(1, static_cast<char>(value));
    std::vector<unsigned char> groups;
    for (; value != 0; value >>= 7)
        groups.insert(groups.begin(), static_cast<unsigned char>(value & 0x7f));
    std::string bytes;
    for (std::size_t i = 0; i < groups.size(); ++i)
        bytes += static_cast<char>(i + 1 < groups.size() ? groups[i] | 0x80 : groups[i]);
    return bytes;
}

inline std::string bigEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

// The record's header (Note BLOB of `note` bytes, ItemNo, Amount) and the record's whole length.
inline std::pair<std::string, std::uint64_t> record(std::uint64_t note) {
    const std::string types = varint(2 * note + 12) + varint(1) + varint(7);
    const std::string header = varint(types.size() + 1) + types;
    return {header, header.size() + note + 1 + 8};
}

// A b-tree page of `kind` holding `cells`, with its right child when it is an interior page.
inline std::string page(unsigned char kind, const std::vector<std::string>& cells,
                        std::uint32_t rightChild = 0) {
    std::string bytes(kPage, '\0');
    const std::size_t header = kind == 0x05 ? 12 : 8;
    std::size_t content = kPage;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        content -= cells[i].size();
        bytes.replace(content, cells[i].size(), cells[i]);
        bytes.replace(header + 2 * i, 2, bigEndian(content, 2));
    }
    if (header + 2 * cells.size() > content)
        throw std::logic_error("too many cells for one page");
    bytes.replace(0, 8,
                  std::string(1, static_cast<char>(kind)) + bigEndian(0, 2) +
                      bigEndian(cells.size(), 2) + bigEndian(content, 2) + std::string(1, '\0'));
    if (kind == 0x05)
        bytes.replace(8, 4, bigEndian(rightChild, 4));
    return bytes;
}

} // namespace endless_overflow

inline void writeEndlessOverflowDatabase(const std::string& path, int leaves) {
    using namespace endless_overflow;
    ::unlink(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA page_size = 512; CREATE TABLE Sample (Note BLOB, ItemNo INTEGER, "
                     "Amount REAL)",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("the database could not be made");
    sqlite3_close(db);
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (bytes.size() != 2 * kPage)
        throw std::runtime_error("the database was not made of two pages");
    // A claimed Note that leaves exactly kLeastLocal bytes of each record on its page.
    std::uint64_t note = 2'000'000'000;
    while ((record(note).second - kLeastLocal) % (kPage - 4) != 0)
        ++note;
    const auto [header, length] = record(note);
    std::vector<std::string> cells;
    for (int item = 1; item <= kRecordsOnLeaf; ++item)
        cells.push_back(varint(length) + varint(static_cast<std::uint64_t>(item)) + header +
                        std::string(kLeastLocal - header.size(), 'Z') + bigEndian(kLoop, 4));
    std::vector<std::string> children;
    for (int child = 1; child < leaves; ++child)
        children.push_back(bigEndian(kLeaf, 4) + varint(static_cast<std::uint64_t>(child) * 9));
    bytes.replace(kPage, kPage, page(0x05, children, kLeaf));
    bytes += page(0x0D, cells);
    bytes += bigEndian(kLoop, 4) + std::string(kPage - 4, '\0'); // the chain's page: itself next
    bytes.replace(28, 4, bigEndian(kPages, 4));
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    if (::truncate(path.c_str(), static_cast<off_t>(kPages) * kPage) != 0)
        throw std::runtime_error("the database could not be made sparse");
}

} // namespace tolvane::test_support
