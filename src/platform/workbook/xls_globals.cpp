// Reads the compound file's "Workbook" stream: its sheet records (BOUNDSHEET), its window record
// (WINDOW1, whose itabCur is the active tab) and each sheet's DIMENSIONS record.  Every offset
// is checked against the file; anything unexpected gives no answer.
#include "platform/workbook/xls_globals.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace tolvane::platform::workbook {

namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
// Larger streams are not followed (freexl reads them on its own terms).
constexpr std::size_t kMaxStreamBytes = 256 * 1024 * 1024;

std::uint16_t u16(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t u32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

class CompoundFile {
public:
    explicit CompoundFile(const std::string& path) : file_(path, std::ios::binary) {
        file_.seekg(0, std::ios::end);
        fileSize_ = static_cast<std::uint64_t>(file_.tellg());
        file_.seekg(0);
    }

    // The start of the stream named `wanted` (ASCII), up to `limit` bytes.
    std::optional<std::vector<unsigned char>> stream(const std::string& wanted, std::size_t limit) {
        std::vector<unsigned char> header(512);
        if (!read(0, header))
            return std::nullopt;
        const unsigned shift = u16(header, 0x1E);
        if (shift != 9 && shift != 12)
            return std::nullopt;
        sectorSize_ = std::size_t{1} << shift;
        if (!readFat(header))
            return std::nullopt;
        const auto directory = chain(u32(header, 0x30), 1 << 20);
        if (!directory)
            return std::nullopt;
        const std::uint32_t miniCutoff = u32(header, 0x38);
        for (std::size_t entry = 0; entry + 128 <= directory->size(); entry += 128) {
            const std::uint16_t nameBytes = u16(*directory, entry + 0x40);
            if (nameBytes < 2 || nameBytes > 64 || (*directory)[entry + 0x42] != 2)
                continue;
            std::string name;
            for (std::size_t i = 0; i + 2 < nameBytes; i += 2)
                name += static_cast<char>((*directory)[entry + i]);
            if (name != wanted)
                continue;
            const std::uint32_t start = u32(*directory, entry + 0x74);
            const std::uint32_t size = u32(*directory, entry + 0x78);
            if (size < miniCutoff)
                return miniStream(header, *directory, start, std::min<std::size_t>(size, limit));
            auto bytes = chain(start, std::min<std::size_t>(size, limit));
            if (bytes)
                bytes->resize(std::min({bytes->size(), static_cast<std::size_t>(size), limit}));
            return bytes;
        }
        return std::nullopt;
    }

private:
    bool read(std::uint64_t offset, std::vector<unsigned char>& into) {
        if (offset + into.size() > fileSize_)
            return false;
        file_.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(file_.read(reinterpret_cast<char*>(into.data()),
                                            static_cast<std::streamsize>(into.size())));
    }

    bool readSector(std::uint32_t sector, std::vector<unsigned char>& into) {
        into.resize(sectorSize_);
        return read((static_cast<std::uint64_t>(sector) + 1) * sectorSize_, into);
    }

    // The FAT sectors named in the header (enough for any workbook up to 7 MB at 512-byte
    // sectors); larger files keep the rest in DIFAT sectors, followed here too.
    bool readFat(const std::vector<unsigned char>& header) {
        std::vector<std::uint32_t> fatSectors;
        const std::uint32_t count = u32(header, 0x2C);
        if (count > fileSize_ / sectorSize_ + 1)
            return false;
        for (std::size_t i = 0; i < 109 && fatSectors.size() < count; ++i)
            fatSectors.push_back(u32(header, 0x4C + 4 * i));
        std::uint32_t difat = u32(header, 0x44);
        std::vector<unsigned char> sector;
        for (std::size_t guard = 0; fatSectors.size() < count && guard < count; ++guard) {
            if (!readSector(difat, sector))
                return false;
            for (std::size_t i = 0; i + 4 < sectorSize_ && fatSectors.size() < count; i += 4)
                fatSectors.push_back(u32(sector, i));
            difat = u32(sector, sectorSize_ - 4);
        }
        for (std::uint32_t fatSector : fatSectors) {
            if (!readSector(fatSector, sector))
                return false;
            for (std::size_t i = 0; i < sectorSize_; i += 4)
                fat_.push_back(u32(sector, i));
        }
        return true;
    }

    // The sectors of a chain, at most `limit` bytes; a chain that loops or leaves the file
    // gives nothing.
    std::optional<std::vector<unsigned char>> chain(std::uint32_t start, std::size_t limit) {
        std::vector<unsigned char> bytes, sector;
        for (std::uint32_t at = start; at != kEndOfChain && bytes.size() < limit;) {
            if (at >= fat_.size() || bytes.size() / sectorSize_ > fat_.size() ||
                !readSector(at, sector))
                return std::nullopt;
            bytes.insert(bytes.end(), sector.begin(), sector.end());
            at = fat_[at];
        }
        return bytes;
    }

    std::optional<std::vector<unsigned char>>
    miniStream(const std::vector<unsigned char>& header,
               const std::vector<unsigned char>& directory, std::uint32_t start, std::size_t size) {
        // The shift comes from the file: only the one value the format allows is shifted by.
        if (u16(header, 0x20) != 6)
            return std::nullopt;
        constexpr std::size_t miniSize = 64;
        const auto miniFatBytes = chain(u32(header, 0x3C), 1 << 22);
        const auto container = chain(u32(directory, 0x74), 1 << 24); // the root's mini stream
        if (!miniFatBytes || !container)
            return std::nullopt;
        std::vector<unsigned char> bytes;
        std::size_t guard = 0;
        for (std::uint32_t at = start; at != kEndOfChain && bytes.size() < size; ++guard) {
            const std::size_t offset = static_cast<std::size_t>(at) * miniSize;
            if (4 * (static_cast<std::size_t>(at) + 1) > miniFatBytes->size() ||
                offset + miniSize > container->size() || guard > container->size() / miniSize)
                return std::nullopt;
            bytes.insert(bytes.end(), container->begin() + static_cast<std::ptrdiff_t>(offset),
                         container->begin() + static_cast<std::ptrdiff_t>(offset + miniSize));
            at = u32(*miniFatBytes, 4 * static_cast<std::size_t>(at));
        }
        bytes.resize(std::min(bytes.size(), size));
        return bytes;
    }

    std::ifstream file_;
    std::uint64_t fileSize_ = 0;
    std::size_t sectorSize_ = 512;
    std::vector<std::uint32_t> fat_;
};

} // namespace

std::optional<XlsGlobals> readXlsGlobals(const std::string& path) {
    CompoundFile file(path);
    auto stream = file.stream("Workbook", kMaxStreamBytes);
    if (!stream)
        return std::nullopt;
    const std::vector<unsigned char>& bytes = *stream;
    // BOF record: type 0x0809, version 0x0600 (BIFF8), substream 0x0005 (the globals).
    if (bytes.size() < 8 || u16(bytes, 0) != 0x0809 || u16(bytes, 4) != 0x0600 ||
        u16(bytes, 6) != 0x0005)
        return std::nullopt;
    XlsGlobals globals;
    std::vector<std::uint32_t> sheetStarts;
    for (std::size_t at = 0; at + 4 <= bytes.size();) {
        const std::uint16_t type = u16(bytes, at);
        const std::uint16_t length = u16(bytes, at + 2);
        const std::size_t data = at + 4;
        if (data + length > bytes.size())
            break;
        if (type == 0x0085 && length >= 6) { // BOUNDSHEET: offset of the sheet, its type
            sheetStarts.push_back(u32(bytes, data));
            globals.isWorksheet.push_back(bytes[data + 5] == 0);
        } else if (type == 0x003D && length >= 12 && !globals.activeTab) { // WINDOW1
            globals.activeTab = u16(bytes, data + 10);
        } else if (type == 0x000A) { // EOF of the globals
            break;
        }
        at = data + length;
    }
    // Each sheet's DIMENSIONS (0x0200): first and last-plus-one row (4 bytes each), then the
    // columns (2 bytes each); it comes before the first cell.
    for (std::uint32_t start : sheetStarts) {
        for (std::size_t at = start; at + 4 <= bytes.size();) {
            const std::uint16_t type = u16(bytes, at);
            const std::uint16_t length = u16(bytes, at + 2);
            const std::size_t data = at + 4;
            if (data + length > bytes.size() || type == 0x000A)
                break;
            if (type == 0x0200 && length >= 12) {
                globals.declaredCells +=
                    static_cast<std::uint64_t>(u32(bytes, data + 4)) * u16(bytes, data + 10);
                break;
            }
            at = data + length;
        }
    }
    return globals;
}

std::optional<std::size_t> activeSheetIndex(const XlsGlobals& globals, std::size_t listed) {
    const auto& isWorksheet = globals.isWorksheet;
    const auto activeTab = globals.activeTab;
    if (!activeTab || *activeTab >= isWorksheet.size())
        return std::nullopt;
    // freexl may list every sheet or the worksheets only; count the way its list does.
    if (listed == isWorksheet.size())
        return *activeTab;
    if (!isWorksheet[*activeTab])
        return std::nullopt;
    std::size_t position = 0;
    for (std::size_t i = 0; i < *activeTab; ++i)
        position += isWorksheet[i] ? 1 : 0;
    return position < listed ? std::optional<std::size_t>(position) : std::nullopt;
}

} // namespace tolvane::platform::workbook
