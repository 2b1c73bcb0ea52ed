// Reads the compound file's "Workbook" stream in place, only the records it needs: the
// globals' sheet records (BOUNDSHEET), window record (WINDOW1, whose itabCur is the active tab)
// and table of shared texts (SST), and each sheet's DIMENSIONS record, which comes among its
// first records.  Records in between are stepped over by their length, never read.  Every
// offset is checked against the file; anything unexpected gives no answer.
#include "platform/workbook/xls_globals.h"

#include "platform/isolation/early_loads.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tolvane::platform::workbook {

namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
// Larger streams are not followed (freexl reads them on its own terms).
constexpr std::size_t kMaxStreamBytes = 256 * 1024 * 1024;
// How much of a stream is read at once as its records are walked: small enough that the window
// stays in the processor's cache and touches few fresh pages (in a reader started afresh each
// page touched for the first time costs more than reading it), large enough that a read costs
// little a record.  A record longer than this (at most 4 + 65,535 bytes) is read whole alone.
constexpr std::size_t kWindowBytes = 16 * 1024;

std::uint16_t u16(const unsigned char* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t u32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) |
           (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::uint16_t u16(const std::vector<unsigned char>& bytes, std::size_t at) {
    return u16(bytes.data() + at);
}

std::uint32_t u32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return u32(bytes.data() + at);
}

class OpenFile {
public:
    explicit OpenFile(const std::string& path)
        : descriptor_(::open(path.c_str(), O_RDONLY)), owned_(true) {
        measure();
    }
    // A descriptor the caller holds (read by offset only: its position is left as it is).
    explicit OpenFile(int descriptor) : descriptor_(descriptor), owned_(false) { measure(); }
    ~OpenFile() {
        if (owned_ && descriptor_ >= 0)
            ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::uint64_t size() const { return size_; }
    bool read(std::uint64_t offset, unsigned char* into, std::size_t count) const {
        if (descriptor_ < 0 || offset + count > size_)
            return false;
        std::size_t got = 0;
        while (got < count) {
            const ssize_t read =
                ::pread(descriptor_, into + got, count - got, static_cast<off_t>(offset + got));
            if (read <= 0)
                return false;
            got += static_cast<std::size_t>(read);
        }
        return true;
    }

private:
    void measure() {
        struct stat status {};
        if (descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0)
            size_ = static_cast<std::uint64_t>(status.st_size);
    }

    int descriptor_;
    bool owned_;
    std::uint64_t size_ = 0;
};

// A stream of the compound file, read where asked: from its sectors in the file, or from the
// copy of a small stream kept in the mini stream.
class Stream {
public:
    std::size_t size() const { return size_; }
    // `count` bytes from `at` into `into`; false past the stream's end or the file's.
    bool read(std::size_t at, unsigned char* into, std::size_t count) const {
        if (at + count > size_)
            return false;
        if (file_ == nullptr) {
            std::copy_n(small_.begin() + static_cast<std::ptrdiff_t>(at), count, into);
            return true;
        }
        while (count > 0) {
            const std::size_t sector = at / sectorSize_;
            const std::size_t within = at % sectorSize_;
            // Sectors that follow one another in the file too are read at once.
            std::size_t run = 1;
            while (sector + run < sectors_.size() && (run * sectorSize_ - within) < count &&
                   sectors_[sector + run] == sectors_[sector] + run)
                ++run;
            const std::size_t part = std::min(count, run * sectorSize_ - within);
            const std::uint64_t offset =
                (static_cast<std::uint64_t>(sectors_[sector]) + 1) * sectorSize_ + within;
            if (!file_->read(offset, into, part))
                return false;
            into += part;
            at += part;
            count -= part;
        }
        return true;
    }

    // Hands `look` each part of the stream that the file does not hold in the stream's order:
    // a stream kept in the mini stream whole, else the `reach` bytes on either side of each
    // border between two sectors of the stream that are not next to one another in the file.
    template <typename Look> void forEachPartApart(std::size_t reach, Look look) const {
        if (file_ == nullptr) {
            look(small_.data(), size_);
            return;
        }
        std::vector<unsigned char> part(2 * reach);
        for (std::size_t i = 0; i + 1 < sectors_.size(); ++i) {
            const std::size_t border = (i + 1) * sectorSize_;
            if (sectors_[i + 1] == sectors_[i] + 1 || border >= size_)
                continue;
            const std::size_t from = border - std::min(reach, border);
            const std::size_t count = std::min(border + reach, size_) - from;
            if (!read(from, part.data(), count))
                return;
            look(part.data(), count);
        }
    }

    static Stream inSectors(const OpenFile& file, std::vector<std::uint32_t> sectors,
                            std::size_t sectorSize, std::size_t size) {
        Stream stream;
        stream.file_ = &file;
        stream.sectorSize_ = sectorSize;
        stream.size_ = std::min(size, sectors.size() * sectorSize);
        stream.sectors_ = std::move(sectors);
        return stream;
    }
    static Stream inMemory(std::vector<unsigned char> bytes) {
        Stream stream;
        stream.size_ = bytes.size();
        stream.small_ = std::move(bytes);
        return stream;
    }

private:
    const OpenFile* file_ = nullptr;
    std::vector<std::uint32_t> sectors_;
    std::size_t sectorSize_ = 512;
    std::size_t size_ = 0;
    std::vector<unsigned char> small_;
};

class CompoundFile {
public:
    explicit CompoundFile(const OpenFile& file) : file_(file) {}

    // The stream named `wanted` (ASCII), up to `limit` bytes.  The file's header, allocation
    // table and directory are read once, for every stream asked for.
    std::optional<Stream> stream(const std::string& wanted, std::size_t limit) {
        if (!opened_) {
            opened_ = true;
            readable_ = open();
        }
        if (!readable_)
            return std::nullopt;
        const std::uint32_t miniCutoff = u32(header_, 0x38);
        for (std::size_t entry = 0; entry + 128 <= directory_.size(); entry += 128) {
            const std::uint16_t nameBytes = u16(directory_, entry + 0x40);
            if (nameBytes < 2 || nameBytes > 64 || directory_[entry + 0x42] != 2)
                continue;
            std::string name;
            for (std::size_t i = 0; i + 2 < nameBytes; i += 2)
                name += static_cast<char>(directory_[entry + i]);
            if (name != wanted)
                continue;
            const std::uint32_t start = u32(directory_, entry + 0x74);
            const std::uint32_t size = u32(directory_, entry + 0x78);
            if (size < miniCutoff) {
                auto bytes =
                    miniStream(header_, directory_, start, std::min<std::size_t>(size, limit));
                if (!bytes)
                    return std::nullopt;
                return Stream::inMemory(std::move(*bytes));
            }
            auto sectors = chain(start, std::min<std::size_t>(size, limit));
            if (!sectors)
                return std::nullopt;
            return Stream::inSectors(file_, std::move(*sectors), sectorSize_,
                                     std::min<std::size_t>(size, limit));
        }
        return std::nullopt;
    }

private:
    // The header, the allocation table and the directory; false when they cannot be followed.
    bool open() {
        header_.resize(512);
        if (!file_.read(0, header_.data(), header_.size()))
            return false;
        const unsigned shift = u16(header_, 0x1E);
        if (shift != 9 && shift != 12)
            return false;
        sectorSize_ = std::size_t{1} << shift;
        if (!readFat(header_))
            return false;
        auto directory = chainBytes(u32(header_, 0x30), 1 << 20);
        if (!directory)
            return false;
        directory_ = std::move(*directory);
        return true;
    }

    bool readSector(std::uint32_t sector, std::vector<unsigned char>& into) const {
        into.resize(sectorSize_);
        return file_.read((static_cast<std::uint64_t>(sector) + 1) * sectorSize_, into.data(),
                          sectorSize_);
    }

    // The FAT sectors named in the header (enough for any workbook up to 7 MB at 512-byte
    // sectors); larger files keep the rest in DIFAT sectors, followed here too.
    bool readFat(const std::vector<unsigned char>& header) {
        std::vector<std::uint32_t> fatSectors;
        const std::uint32_t count = u32(header, 0x2C);
        if (count > file_.size() / sectorSize_ + 1)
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
        fat_.reserve(fatSectors.size() * (sectorSize_ / 4));
        // FAT sectors that follow one another in the file (most files keep them so) are read
        // together, a window's worth at most: one read instead of one a sector.
        const std::size_t mostSectorsARead = std::max<std::size_t>(1, kWindowBytes / sectorSize_);
        for (std::size_t i = 0; i < fatSectors.size();) {
            std::size_t run = 1;
            while (run < mostSectorsARead && i + run < fatSectors.size() &&
                   fatSectors[i + run] == std::uint64_t{fatSectors[i]} + run)
                ++run;
            sector.resize(run * sectorSize_);
            if (!file_.read((std::uint64_t{fatSectors[i]} + 1) * sectorSize_, sector.data(),
                            sector.size()))
                return false;
            for (std::size_t at = 0; at < sector.size(); at += 4)
                fat_.push_back(u32(sector, at));
            i += run;
        }
        return true;
    }

    // The sectors of a chain, enough for `limit` bytes; a chain that loops or leaves the file
    // gives nothing.
    std::optional<std::vector<std::uint32_t>> chain(std::uint32_t start, std::size_t limit) const {
        std::vector<std::uint32_t> sectors;
        const std::uint64_t inFile = file_.size() / sectorSize_;
        for (std::uint32_t at = start; at != kEndOfChain && sectors.size() * sectorSize_ < limit;) {
            if (at >= fat_.size() || at >= inFile || sectors.size() > fat_.size())
                return std::nullopt;
            sectors.push_back(at);
            at = fat_[at];
        }
        return sectors;
    }

    std::optional<std::vector<unsigned char>> chainBytes(std::uint32_t start,
                                                         std::size_t limit) const {
        const auto sectors = chain(start, limit);
        if (!sectors)
            return std::nullopt;
        std::vector<unsigned char> bytes, sector;
        for (const std::uint32_t at : *sectors) {
            if (!readSector(at, sector))
                return std::nullopt;
            bytes.insert(bytes.end(), sector.begin(), sector.end());
        }
        return bytes;
    }

    std::optional<std::vector<unsigned char>>
    miniStream(const std::vector<unsigned char>& header,
               const std::vector<unsigned char>& directory, std::uint32_t start,
               std::size_t size) const {
        // The shift comes from the file: only the one value the format allows is shifted by.
        if (u16(header, 0x20) != 6)
            return std::nullopt;
        constexpr std::size_t miniSize = 64;
        const auto miniFatBytes = chainBytes(u32(header, 0x3C), 1 << 22);
        const auto container = chainBytes(u32(directory, 0x74), 1 << 24); // the root's stream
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

    const OpenFile& file_;
    bool opened_ = false;
    bool readable_ = false;
    std::vector<unsigned char> header_;
    std::vector<unsigned char> directory_;
    std::size_t sectorSize_ = 512;
    std::vector<std::uint32_t> fat_;
};

// Hands `look` each record of `stream` from `at` on that `wanted` picks by its type (its type,
// its offset in the stream, its data and their length), where it lies in a window of the
// stream, never copied out of it, until `look` returns false or a record does not lie whole in
// the stream.  Records `wanted` does not pick cost one test of their type.
template <typename Wanted, typename Look>
void forEachRecordFrom(const Stream& stream, std::size_t at, Wanted wanted, Look look) {
    std::unique_ptr<unsigned char[]> window;
    std::size_t room = 0;
    std::size_t reach = kWindowBytes;
    while (at < stream.size()) {
        const std::size_t filled = std::min(reach, stream.size() - at);
        if (room < filled) {
            window = std::make_unique_for_overwrite<unsigned char[]>(filled);
            room = filled;
        }
        if (!stream.read(at, window.get(), filled))
            return;
        const unsigned char* record = window.get();
        const unsigned char* const end = record + filled;
        // Each record that lies whole in the window; the first that does not begins the next.
        while (end - record >= 4) {
            const std::size_t length = u16(record + 2);
            if (static_cast<std::size_t>(end - record) - 4 < length)
                break;
            const unsigned type = u16(record);
            if (wanted(type) && !look(type, at + static_cast<std::size_t>(record - window.get()),
                                      record + 4, length))
                return;
            record += 4 + length;
        }
        if (record == window.get()) {
            // The record here runs past the stream's end, or past the window: then it is read
            // whole alone.
            if (filled == stream.size() - at)
                return;
            reach = 4 + std::size_t{u16(record + 2)};
            continue;
        }
        at += static_cast<std::size_t>(record - window.get());
        reach = kWindowBytes;
    }
}

template <typename Look> void forEachRecordFrom(const Stream& stream, std::size_t at, Look look) {
    forEachRecordFrom(
        stream, at, [](unsigned) { return true; }, look);
}

// A recent workbook's stream, else an older one's (BIFF5, "Book").
std::optional<Stream> workbookStream(CompoundFile& compound) {
    std::optional<Stream> stream = compound.stream("Workbook", kMaxStreamBytes);
    if (!stream)
        stream = compound.stream("Book", kMaxStreamBytes);
    return stream;
}

// The code of a FORMAT record of `length` bytes of data, its characters' high bytes dropped: enough
// to tell how it shows a number.  BIFF8 spells it as a count of characters, a flags byte (bit 0:
// two bytes a character) and the characters; BIFF5 as a count byte and the characters.
std::string formatCode(const unsigned char* data, std::size_t length, bool biff5) {
    std::size_t count = biff5 || length < 4 ? data[2] : u16(data + 2);
    std::size_t from = biff5 ? 3 : 5;
    const std::size_t width = !biff5 && length >= 5 && (data[4] & 1) != 0 ? 2 : 1;
    std::string code;
    for (; count > 0 && from + width <= length; --count, from += width)
        code.push_back(static_cast<char>(width == 2 && data[from + 1] != 0 ? '?' : data[from]));
    return code;
}

// An error value's text by its code.
std::string errorText(unsigned code) {
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    case 0x2A:
        return "#N/A";
    default:
        return "#GETTING_DATA";
    }
}

// A STRING record's text (a formula's result), in UTF-8: BIFF8 a count of characters, a flags
// byte (bit 0: UTF-16) and the characters; BIFF5 a count and bytes, taken as Latin-1.
std::string stringRecordText(const unsigned char* data, std::size_t length, bool biff5) {
    if (length < 3)
        return {};
    std::size_t count = u16(data);
    std::size_t from = biff5 ? 2 : 3;
    const bool wide = !biff5 && (data[2] & 1) != 0;
    std::string text;
    for (; count > 0 && from + (wide ? 2 : 1) <= length; --count, from += wide ? 2 : 1) {
        const unsigned c = wide ? u16(data + from) : data[from];
        // Surrogates are not paired up: a formula's text of such characters is refused anyway.
        if (c < 0x80) {
            text.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            text.push_back(static_cast<char>(0xC0 | (c >> 6)));
            text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            text.push_back(static_cast<char>(0xE0 | (c >> 12)));
            text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return text;
}

// An RK value's number: a whole number or the high bits of a double, divided by 100 or not.
double rkNumber(std::uint32_t rk) {
    double number = 0.0;
    if ((rk & 2U) != 0) {
        number = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        number = std::bit_cast<double>(static_cast<std::uint64_t>(rk & 0xFFFFFFFCU) << 32);
    }
    return (rk & 1U) != 0 ? number / 100 : number;
}

// A set of record types no two of which share their low byte, as the types that tell a cell's
// kind do: a type is in it when the entry of its low byte holds it.  Made when the program is
// compiled, so that two types of one low byte do not compile.
class RecordTypes {
public:
    constexpr RecordTypes(std::initializer_list<unsigned> types) {
        // An entry no type of its low byte can equal.
        for (unsigned low = 0; low < kEntries; ++low)
            held_[low] = static_cast<std::uint16_t>((low + 1) % kEntries);
        for (const unsigned type : types) {
            if (type > 0xFFFF || held_[type % kEntries] != (type + 1) % kEntries)
                throw std::invalid_argument("two record types of one low byte");
            held_[type % kEntries] = static_cast<std::uint16_t>(type);
        }
    }
    bool has(unsigned type) const { return held_[type % kEntries] == type; }

private:
    static constexpr unsigned kEntries = 256;
    std::array<std::uint16_t, kEntries> held_{};
};

// Whether any cell format shows a number as a date, a time or a percentage: else no cell that
// holds a number alone (NUMBER, RK, MULRK) needs a look.
bool anyNumberLooks(const std::vector<NumberLook>& looks) {
    return std::any_of(looks.begin(), looks.end(),
                       [](NumberLook look) { return look != NumberLook::Plain; });
}

} // namespace

XlsCellKinds readXlsCellKinds(const std::string& path, const XlsGlobals& globals,
                              std::size_t sheet) {
    XlsCellKinds kinds;
    if (sheet >= globals.sheetStarts.size())
        return kinds;
    const OpenFile file(path);
    CompoundFile compound(file);
    const std::optional<Stream> whole = workbookStream(compound);
    if (!whole)
        return kinds;
    const bool numbersLook = anyNumberLooks(globals.formatLooks);
    const auto lookOf = [&](std::uint16_t format) {
        return format < globals.formatLooks.size() ? globals.formatLooks[format]
                                                   : NumberLook::Plain;
    };
    // Whether the cells come in the order of their places, as a sheet's records keep them.
    bool inOrder = true;
    const auto add = [&](unsigned row, unsigned column, XlsCellKind::Kind kind, double number,
                         std::string text = {}) {
        if (row >= 65536 || column >= 256)
            return;
        XlsCellKind cell{static_cast<std::uint32_t>(row * 256 + column), kind, number, 0};
        if (kind == XlsCellKind::Kind::Error || kind == XlsCellKind::Kind::Text) {
            cell.text = static_cast<std::uint32_t>(kinds.texts.size());
            kinds.texts.push_back(std::move(text));
        }
        if (!kinds.cells.empty() && kinds.cells.back().place > cell.place)
            inOrder = false;
        kinds.cells.push_back(cell);
    };
    const auto lookedNumber = [&](unsigned row, unsigned column, std::uint16_t format,
                                  double number, bool always) {
        switch (lookOf(format)) {
        case NumberLook::Date:
            add(row, column, XlsCellKind::Kind::Date, number);
            break;
        case NumberLook::Percent:
            add(row, column, XlsCellKind::Kind::Percent, number);
            break;
        case NumberLook::Plain:
            if (always)
                add(row, column, XlsCellKind::Kind::Number, number);
            break;
        }
    };
    // A formula whose text result comes in the STRING record right after it: that record's
    // offset (none is at the largest), and the formula's place.
    std::size_t textAt = SIZE_MAX;
    unsigned textRow = 0;
    unsigned textColumn = 0;
    const auto look = [&](unsigned type, std::size_t offset, const unsigned char* data,
                          std::size_t length) {
        switch (type) {
        case 0x000A: // EOF of the sheet
            return false;
        case 0x0207: // STRING: the text of the formula before it
            if (offset == textAt)
                add(textRow, textColumn, XlsCellKind::Kind::Text, 0.0,
                    stringRecordText(data, length, globals.biff5));
            break;
        case 0x0205: // BOOLERR
            if (length < 8)
                break;
            if (data[7] == 0)
                add(u16(data), u16(data + 2), XlsCellKind::Kind::Boolean, data[6] != 0 ? 1.0 : 0.0);
            else
                add(u16(data), u16(data + 2), XlsCellKind::Kind::Error, 0.0, errorText(data[6]));
            break;
        case 0x0203: // NUMBER
            if (numbersLook && length >= 14)
                lookedNumber(u16(data), u16(data + 2), u16(data + 4), 0.0, false);
            break;
        case 0x027E: // RK
            if (numbersLook && length >= 10)
                lookedNumber(u16(data), u16(data + 2), u16(data + 4), 0.0, false);
            break;
        case 0x00BD: // MULRK: a row, its first column, then a format and a number a column
            if (!numbersLook || length < 6)
                break;
            for (std::size_t i = 4; i + 6 + 2 <= length; i += 6)
                lookedNumber(u16(data), u16(data + 2) + static_cast<unsigned>((i - 4) / 6),
                             u16(data + i), rkNumber(u32(data + i + 2)), false);
            break;
        case 0x0006: { // FORMULA: its result
            if (length < 14)
                break;
            const unsigned row = u16(data);
            const unsigned column = u16(data + 2);
            const unsigned char* result = data + 6;
            if (result[6] != 0xFF || result[7] != 0xFF) {
                double number = 0.0;
                std::memcpy(&number, result, sizeof number);
                lookedNumber(row, column, u16(data + 4), number, true);
            } else if (result[0] == 0) {
                textAt = offset + 4 + length;
                textRow = row;
                textColumn = column;
            } else if (result[0] == 1) {
                add(row, column, XlsCellKind::Kind::Boolean, result[2] != 0 ? 1.0 : 0.0);
            } else if (result[0] == 2) {
                add(row, column, XlsCellKind::Kind::Error, 0.0, errorText(result[2]));
            } else if (result[0] == 3) {
                add(row, column, XlsCellKind::Kind::Text, 0.0);
            }
            break;
        }
        default: // no cell of a kind of its own
            break;
        }
        return true;
    };
    // The records that can tell a cell's kind, and the sheet's end: every other record (most of
    // a sheet, its texts and, where no format shows a number otherwise, its numbers) is passed
    // over with one test of its type.
    static constexpr RecordTypes kKindsAndEnd{0x000A, 0x0207, 0x0205, 0x0006};
    static constexpr RecordTypes kKindsNumbersAndEnd{0x000A, 0x0207, 0x0205, 0x0006,
                                                     0x0203, 0x027E, 0x00BD};
    const RecordTypes& telling = numbersLook ? kKindsNumbersAndEnd : kKindsAndEnd;
    forEachRecordFrom(
        *whole, globals.sheetStarts[sheet], [&](unsigned type) { return telling.has(type); }, look);
    if (!inOrder)
        std::stable_sort(
            kinds.cells.begin(), kinds.cells.end(),
            [](const XlsCellKind& a, const XlsCellKind& b) { return a.place < b.place; });
    return kinds;
}

std::optional<XlsGlobals> readXlsGlobals(const std::string& path) {
    const OpenFile file(path);
    CompoundFile compound(file);
    const std::optional<Stream> stream = workbookStream(compound);
    if (!stream)
        return std::nullopt;
    XlsGlobals globals;
    std::vector<std::uint32_t>& sheetStarts = globals.sheetStarts;
    std::map<unsigned, std::string> formatCodes;
    std::vector<unsigned> cellFormats;
    // The stream's first record is the globals' BOF: type 0x0809, version 0x0600 (BIFF8) or
    // 0x0500 (BIFF5), substream 0x0005 (the globals).
    bool begun = false;
    forEachRecordFrom(
        *stream, 0, [&](unsigned type, std::size_t, const unsigned char* data, std::size_t length) {
            if (!begun) {
                begun = type == 0x0809 && length >= 4 &&
                        (u16(data) == 0x0600 || u16(data) == 0x0500) && u16(data + 2) == 0x0005;
                globals.biff5 = begun && u16(data) == 0x0500;
                return begun;
            }
            if (type == 0x041E && length >= 3) { // FORMAT: its number and its code
                formatCodes[u16(data)] = formatCode(data, length, globals.biff5);
            } else if (type == 0x00E0 && length >= 4) { // XF: its format's number
                cellFormats.push_back(u16(data + 2));
            } else if (type == 0x0085 && length >= 6) { // BOUNDSHEET: offset, type
                sheetStarts.push_back(u32(data));
                globals.isWorksheet.push_back(data[5] == 0);
            } else if (type == 0x003D && length >= 12 && !globals.activeTab) {
                globals.activeTab = u16(data + 10); // WINDOW1
            } else if (type == 0x00FC) {            // SST
                globals.hasSharedTexts = true;
            } else if (type == 0x0042 && length >= 2 && !globals.codePage) {
                globals.codePage = u16(data); // CODEPAGE
            }
            return type != 0x000A; // the EOF of the globals
        });
    if (!begun)
        return std::nullopt;
    globals.formatLooks.reserve(cellFormats.size());
    for (const unsigned id : cellFormats) {
        const auto code = formatCodes.find(id);
        globals.formatLooks.push_back(numberLookOf(
            static_cast<int>(id),
            code == formatCodes.end() ? std::string_view() : std::string_view(code->second)));
    }
    // Each sheet's DIMENSIONS (0x0200): first and last-plus-one row (4 bytes each; 2 in BIFF5),
    // then the columns (2 bytes each).  It comes among a sheet's first records, before its
    // cells; a crafted file that puts it later is followed to it all the same.
    const bool biff5 = globals.biff5;
    for (const std::uint32_t start : sheetStarts) {
        forEachRecordFrom(
            *stream, start,
            [&](unsigned type, std::size_t, const unsigned char* data, std::size_t length) {
                if (type == 0x0200 && biff5 && length >= 8) {
                    globals.declaredCells +=
                        static_cast<std::uint64_t>(u16(data + 2)) * u16(data + 6);
                    return false;
                }
                if (type == 0x0200 && !biff5 && length >= 12) {
                    globals.declaredCells +=
                        static_cast<std::uint64_t>(u32(data + 4)) * u16(data + 10);
                    return false;
                }
                return type != 0x000A;
            });
    }
    return globals;
}

void addCodePagesOfWorkbookStreams(int descriptor, std::set<unsigned int>& pages) {
    const OpenFile file(descriptor);
    // A stream longer than its file repeats sectors: no more of it is read.
    const auto limit =
        static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), kMaxStreamBytes));
    // A code-page record's bytes, less one: a record across a border has at least one byte on
    // either side of it, and at most this many.
    constexpr std::size_t kReach = 5;
    CompoundFile compound(file);
    for (const char* name : {"Workbook", "Book"}) {
        if (const auto stream = compound.stream(name, limit))
            stream->forEachPartApart(kReach, [&](const unsigned char* bytes, std::size_t count) {
                isolation::addCodePagesNamedIn(bytes, count, pages);
            });
    }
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
