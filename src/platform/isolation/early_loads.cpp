#include "platform/isolation/early_loads.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iconv.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace tolvane::platform::isolation {

namespace {

// Where a workbook states its code page: a record of type 0x0042 and length 2, then the page.
constexpr std::array<unsigned char, 4> kCodePageRecord = {0x42, 0x00, 0x02, 0x00};
constexpr std::size_t kLookedAtBytes = std::size_t{1} << 20;
constexpr std::size_t kPieceBytes = 16 * 1024;
// A crafted file may name many: a few are loaded, the rest stay out (a read in such a page is
// then refused by its library, as a page it cannot convert).
constexpr std::size_t kMostPagesLoaded = 8;

// The converter's name of a Windows code page ("" where the C library holds it built in or it
// names none).
std::string converterOf(unsigned int page) {
    switch (page) {
    case 367:   // ASCII
    case 1200:  // UTF-16 (loaded always)
    case 21010: // the same, as older workbooks say it
        return "";
    case 1361:
        return "JOHAB";
    case 10000:
    case 32768:
        return "MACINTOSH";
    case 32769:
        return "CP1252";
    default:
        return page >= 437 && page <= 1258 ? "CP" + std::to_string(page) : "";
    }
}

// The code pages named where a workbook would state one, in the file's first megabyte: a
// plain look at bytes, nothing in the file is followed.  Read a piece at a time into a small
// buffer: every read starts a reader, and a megabyte of fresh memory costs more to touch than
// the look itself.
std::set<unsigned int> codePagesNamedIn(int input) {
    std::set<unsigned int> pages;
    if (input < 0)
        return pages;
    std::array<unsigned char, kPieceBytes> piece;
    constexpr std::size_t kRecordBytes = kCodePageRecord.size() + 2;
    for (std::size_t offset = 0; offset + kRecordBytes <= kLookedAtBytes;) {
        const std::size_t wanted = std::min(piece.size(), kLookedAtBytes - offset);
        const ssize_t got = ::pread(input, piece.data(), wanted, static_cast<off_t>(offset));
        if (got < static_cast<ssize_t>(kRecordBytes))
            break;
        // The places a record may start in this piece; the last few bytes start the next one.
        const unsigned char* const last = piece.data() + got - kRecordBytes;
        for (const unsigned char* at = piece.data(); at <= last; ++at) {
            at = static_cast<const unsigned char*>(
                std::memchr(at, kCodePageRecord[0], static_cast<std::size_t>(last - at) + 1));
            if (at == nullptr)
                break;
            if (std::equal(kCodePageRecord.begin(), kCodePageRecord.end(), at)) {
                pages.insert(at[4] | at[5] << 8U);
                if (pages.size() == kMostPagesLoaded)
                    return pages;
            }
        }
        if (static_cast<std::size_t>(got) < wanted)
            break;
        offset += static_cast<std::size_t>(got) - (kRecordBytes - 1);
    }
    return pages;
}

// Opened once and kept: the C library keeps a converter's code loaded while one is open.
void keepConverter(const std::string& name) {
    static std::vector<iconv_t> kept;
    const iconv_t converter = ::iconv_open("UTF-8", name.c_str());
    if (converter != reinterpret_cast<iconv_t>(-1))
        kept.push_back(converter);
}

} // namespace

void loadBeforeConfinement(int input) {
    ::tzset();
    keepConverter("UTF-16LE");
    keepConverter("CP1252");
    for (const unsigned int page : codePagesNamedIn(input))
        if (const std::string name = converterOf(page); !name.empty())
            keepConverter(name);
}

} // namespace tolvane::platform::isolation
