// Zip packages that unpack to far more than they hold, made in milliseconds: one part is a
// head, a unit repeated many times and a tail, deflated once each.  A full flush before every
// unit makes each repeat's compressed bytes the same, so they are copied instead of compressed
// again; the CRC of the whole is combined from the pieces' (zlib's crc32_combine).
#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::platform::workbook::testing {

struct RepeatedPart {
    std::string name;
    std::string head;
    std::string unit;
    std::uint64_t repeats = 0;
    std::string tail;
};

namespace amplified_detail {

inline void put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

inline void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Raw deflate of `input` ending with `flush` (Z_FULL_FLUSH or Z_FINISH).
inline std::string deflatePiece(z_stream& stream, const std::string& input, int flush) {
    std::string out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    char buffer[1 << 16];
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        if (deflate(&stream, flush) == Z_STREAM_ERROR)
            throw std::runtime_error("deflate failed");
        out.append(buffer, sizeof buffer - stream.avail_out);
    } while (stream.avail_out == 0);
    return out;
}

struct Entry {
    std::string name;
    std::uint16_t method = 0; // 0 stored, 8 deflated
    std::uint32_t crc = 0;
    std::uint32_t packed = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

} // namespace amplified_detail

// Writes a zip of the small `parts` (stored) and `big` (deflated, repeated); the unpacked size
// of `big` must stay below 4 GB.
inline void writeAmplifiedZip(const std::string& path,
                              const std::vector<std::pair<std::string, std::string>>& parts,
                              const RepeatedPart& big) {
    using namespace amplified_detail;
    std::string zip;
    std::vector<Entry> entries;
    const auto addEntry = [&](Entry entry, const std::string& data) {
        entry.offset = static_cast<std::uint32_t>(zip.size());
        put32(zip, 0x04034b50);
        put16(zip, 20);
        put16(zip, 0);
        put16(zip, entry.method);
        put16(zip, 0);
        put16(zip, 0x21);
        put32(zip, entry.crc);
        put32(zip, entry.packed);
        put32(zip, entry.size);
        put16(zip, static_cast<std::uint32_t>(entry.name.size()));
        put16(zip, 0);
        zip += entry.name;
        zip += data;
        entries.push_back(std::move(entry));
    };
    for (const auto& [name, content] : parts) {
        const auto crc = static_cast<std::uint32_t>(crc32(
            0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
        addEntry({name, 0, crc, static_cast<std::uint32_t>(content.size()),
                  static_cast<std::uint32_t>(content.size()), 0},
                 content);
    }
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    const std::string head = deflatePiece(stream, big.head, Z_FULL_FLUSH);
    const std::string unit = deflatePiece(stream, big.unit, Z_FULL_FLUSH);
    if (deflatePiece(stream, big.unit, Z_FULL_FLUSH) != unit)
        throw std::runtime_error("a repeated unit did not deflate to the same bytes");
    const std::string tail = deflatePiece(stream, big.tail, Z_FINISH);
    deflateEnd(&stream);
    const auto crcOf = [](const std::string& text) {
        return crc32(0, reinterpret_cast<const Bytef*>(text.data()),
                     static_cast<uInt>(text.size()));
    };
    // The stream holds the unit repeats times: once from above, the rest copied.
    uLong crc = crcOf(big.head);
    const uLong unitCrc = crcOf(big.unit);
    std::string data = head;
    for (std::uint64_t i = 0; i < big.repeats; ++i) {
        crc = crc32_combine(crc, unitCrc, static_cast<z_off_t>(big.unit.size()));
        data += unit;
    }
    crc = crc32_combine(crc, crcOf(big.tail), static_cast<z_off_t>(big.tail.size()));
    data += tail;
    const std::uint64_t size = big.head.size() + big.unit.size() * big.repeats + big.tail.size();
    if (size >= (std::uint64_t{1} << 32))
        throw std::runtime_error("the repeated part is too large for a plain zip");
    addEntry({big.name, 8, static_cast<std::uint32_t>(crc), static_cast<std::uint32_t>(data.size()),
              static_cast<std::uint32_t>(size), 0},
             data);
    const auto directoryStart = static_cast<std::uint32_t>(zip.size());
    for (const Entry& entry : entries) {
        put32(zip, 0x02014b50);
        put16(zip, 20);
        put16(zip, 20);
        put16(zip, 0);
        put16(zip, entry.method);
        put16(zip, 0);
        put16(zip, 0x21);
        put32(zip, entry.crc);
        put32(zip, entry.packed);
        put32(zip, entry.size);
        put16(zip, static_cast<std::uint32_t>(entry.name.size()));
        put16(zip, 0);
        put16(zip, 0);
        put16(zip, 0);
        put16(zip, 0);
        put32(zip, 0);
        put32(zip, entry.offset);
        zip += entry.name;
    }
    const auto directorySize = static_cast<std::uint32_t>(zip.size()) - directoryStart;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, static_cast<std::uint32_t>(entries.size()));
    put16(zip, static_cast<std::uint32_t>(entries.size()));
    put32(zip, directorySize);
    put32(zip, directoryStart);
    put16(zip, 0);
    std::ofstream(path, std::ios::binary) << zip;
}

} // namespace tolvane::platform::workbook::testing
