// Helpers of the .xls tests: a workbook stream's records, and a compound file that holds a stream.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::platform::workbook::testing {

inline void put16(std::string& out, unsigned int value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8 & 0xFF));
}

inline void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// A record: its type, its length, its data.
inline void record(std::string& out, unsigned int type, const std::string& data) {
    put16(out, type);
    put16(out, static_cast<unsigned int>(data.size()));
    out += data;
}

// How a compound file's stream lies in it.
enum class Sectors {
    Apart,   // backwards, a free sector between each two: none next to its neighbour in the file
    InOrder, // one after the other after the allocation table and the directory (stream byte 0
             // at 1536 for a stream of up to 126 sectors, whose table takes one sector)
};

// `stream`, named `name`, in a compound file of 512-byte sectors laid out as `sectorsLie`; a
// stream shorter than 4,096 bytes would belong in the mini stream, which this file has not.
inline std::string compoundFile(const std::string& name, const std::string& stream,
                                Sectors sectorsLie) {
    constexpr std::size_t kSector = 512;
    constexpr std::size_t kEntriesPerSector = kSector / 4;
    constexpr std::uint32_t kFree = 0xFFFFFFFF;
    constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
    constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
    const auto streamSectors = static_cast<std::uint32_t>((stream.size() + kSector - 1) / kSector);
    const bool apart = sectorsLie == Sectors::Apart;
    const std::uint32_t spread = apart ? 2 * streamSectors - 1 : streamSectors;
    // Enough sectors of the allocation table for itself, the directory and the stream.
    std::uint32_t fatSectors = 1;
    while (fatSectors * kEntriesPerSector < fatSectors + 1 + spread)
        ++fatSectors;
    EXPECT_LE(fatSectors, 109u) << "the header names at most 109 sectors of the table";
    const std::uint32_t directory = fatSectors;
    const std::uint32_t first = directory + 1;
    const auto placeOf = [&](std::uint32_t i) {
        return apart ? first + 2 * (streamSectors - 1 - i) : first + i;
    };

    std::string header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header += std::string(16, '\0');
    for (const unsigned int part : {0x003Eu, 0x0003u, 0xFFFEu, 9u, 6u})
        put16(header, part);
    header += std::string(6, '\0');
    for (const std::uint32_t part :
         {0u, fatSectors, directory, 0u, 4096u, kEndOfChain, 0u, kEndOfChain, 0u})
        put32(header, part);
    for (std::uint32_t i = 0; i < 109; ++i)
        put32(header, i < fatSectors ? i : kFree);

    std::vector<std::uint32_t> fat(fatSectors * kEntriesPerSector, kFree);
    std::fill_n(fat.begin(), fatSectors, kFatSector);
    fat[directory] = kEndOfChain;
    for (std::uint32_t i = 0; i < streamSectors; ++i)
        fat[placeOf(i)] = i + 1 < streamSectors ? placeOf(i + 1) : kEndOfChain;
    std::string fatBytes;
    for (const std::uint32_t entry : fat)
        put32(fatBytes, entry);

    const auto entry = [&](const std::string& entryName, char type, std::uint32_t child,
                           std::uint32_t start, std::uint32_t size) {
        std::string data;
        for (const char letter : entryName)
            put16(data, static_cast<unsigned char>(letter));
        data.resize(64, '\0');
        put16(data, static_cast<unsigned int>(2 * (entryName.size() + 1)));
        data.push_back(type);
        data.push_back(1); // black
        for (const std::uint32_t link : {kFree, kFree, child})
            put32(data, link);
        data += std::string(16 + 4 + 16, '\0');
        for (const std::uint32_t part : {start, size, 0u})
            put32(data, part);
        return data;
    };
    std::string entries =
        entry("Root Entry", 5, 1, kEndOfChain, 0) +
        entry(name, 2, kFree, placeOf(0), static_cast<std::uint32_t>(stream.size()));
    entries.resize(kSector, '\0');
    std::string sectors(std::size_t{spread} * kSector, '\0');
    for (std::uint32_t i = 0; i < streamSectors; ++i)
        sectors.replace(std::size_t{placeOf(i) - first} * kSector,
                        std::min(kSector, stream.size() - i * kSector),
                        stream.substr(i * kSector, kSector));
    return header + fatBytes + entries + sectors;
}

} // namespace tolvane::platform::workbook::testing
