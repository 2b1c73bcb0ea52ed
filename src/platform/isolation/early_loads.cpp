#include "platform/isolation/early_loads.h"

#include <freexl.h>

#include <array>
#include <cstring>
#include <ctime>
#include <iconv.h>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace tolvane::platform::isolation {

namespace {

// Code pages that workbooks state and freexl converts from, beside those its header names.
constexpr unsigned int kMacRoman = 32768;
constexpr unsigned int kWindowsLatin1 = 32769;
// The first bytes of a compound file, the container of every workbook freexl reads.
constexpr std::array<unsigned char, 8> kCompoundFile = {0xD0, 0xCF, 0x11, 0xE0,
                                                        0xA1, 0xB1, 0x1A, 0xE1};
// Where a workbook states its code page: a record of type 0x0042 and length 2, then the page.
constexpr std::array<unsigned char, 4> kCodePageRecord = {0x42, 0x00, 0x02, 0x00};
constexpr std::size_t kCodePageRecordBytes = kCodePageRecord.size() + 2;
// The file is looked at a piece at a time: every read starts a reader, and a large buffer of
// fresh memory costs more to touch than the look itself; but each read is a call to the system,
// which costs more than a few kilobytes' copy (4 KiB pieces took twice the time of these).
constexpr std::size_t kChunkBytes = 16 * 1024;

// The converter freexl asks the C library for, to read texts in a workbook's code page: the
// pages of its list, each by the name freexl gives it, or "" for a page it does not convert.  The
// list is finite, so that however many pages a crafted file names, a few dozen converters at
// most are loaded.
std::string converterOf(unsigned int page) {
    switch (page) {
    case FREEXL_BIFF_ASCII:
        return "ASCII";
    case FREEXL_BIFF_CP437:
    case FREEXL_BIFF_CP720:
    case FREEXL_BIFF_CP737:
    case FREEXL_BIFF_CP775:
    case FREEXL_BIFF_CP850:
    case FREEXL_BIFF_CP852:
    case FREEXL_BIFF_CP855:
    case FREEXL_BIFF_CP857:
    case FREEXL_BIFF_CP858:
    case FREEXL_BIFF_CP860:
    case FREEXL_BIFF_CP861:
    case FREEXL_BIFF_CP862:
    case FREEXL_BIFF_CP863:
    case FREEXL_BIFF_CP864:
    case FREEXL_BIFF_CP865:
    case FREEXL_BIFF_CP866:
    case FREEXL_BIFF_CP869:
    case FREEXL_BIFF_CP874:
    case FREEXL_BIFF_CP932:
    case FREEXL_BIFF_CP936:
    case FREEXL_BIFF_CP949:
    case FREEXL_BIFF_CP950:
    case FREEXL_BIFF_CP1250:
    case FREEXL_BIFF_CP1251:
    case FREEXL_BIFF_CP1252:
    case FREEXL_BIFF_CP1253:
    case FREEXL_BIFF_CP1254:
    case FREEXL_BIFF_CP1255:
    case FREEXL_BIFF_CP1256:
    case FREEXL_BIFF_CP1257:
    case FREEXL_BIFF_CP1258:
    case FREEXL_BIFF_CP1361:
        return "CP" + std::to_string(page);
    case kWindowsLatin1:
        return "CP1252";
    case FREEXL_BIFF_MACROMAN:
    case kMacRoman:
        return "MacRoman";
    case FREEXL_BIFF_UTF16LE:
        return "UTF-16LE";
    default:
        return "";
    }
}

// The converters this process holds open, by name, never closed: the C library keeps a
// converter's code loaded while one is open.
std::map<std::string, iconv_t>& keptConverters() {
    static std::map<std::string, iconv_t> kept;
    return kept;
}

void keepConverter(const std::string& name) {
    if (keptConverters().count(name) != 0)
        return;
    const iconv_t converter = ::iconv_open("UTF-8", name.c_str());
    if (converter != reinterpret_cast<iconv_t>(-1))
        keptConverters().emplace(name, converter);
}

} // namespace

void addCodePagesNamedIn(const unsigned char* bytes, std::size_t count,
                         std::set<unsigned int>& pages) {
    if (count < kCodePageRecordBytes)
        return;
    const unsigned char* const end = bytes + count - (kCodePageRecordBytes - 1);
    for (const unsigned char* at = bytes;
         (at = static_cast<const unsigned char*>(
              std::memchr(at, 0x42, static_cast<std::size_t>(end - at)))) != nullptr;
         ++at)
        if (std::memcmp(at, kCodePageRecord.data(), kCodePageRecord.size()) == 0)
            pages.insert(at[4] | static_cast<unsigned int>(at[5]) << 8U);
}

std::set<unsigned int> codePagesNamedIn(int input) {
    std::set<unsigned int> pages;
    if (input < 0)
        return pages;
    std::array<unsigned char, kChunkBytes> bytes;
    ssize_t got = ::pread(input, bytes.data(), kCompoundFile.size(), 0);
    if (got != static_cast<ssize_t>(kCompoundFile.size()) ||
        std::memcmp(bytes.data(), kCompoundFile.data(), kCompoundFile.size()) != 0)
        return pages;
    // Each chunk after the first starts with the last bytes of the one before, so that a record
    // across their border is seen.
    constexpr std::size_t kOverlap = kCodePageRecordBytes - 1;
    for (off_t offset = 0;; offset += got - static_cast<ssize_t>(kOverlap)) {
        got = ::pread(input, bytes.data(), bytes.size(), offset);
        if (got < static_cast<ssize_t>(kCodePageRecordBytes))
            break;
        addCodePagesNamedIn(bytes.data(), static_cast<std::size_t>(got), pages);
        if (got < static_cast<ssize_t>(bytes.size()))
            break;
    }
    return pages;
}

void loadConverterOfPage(unsigned int page) {
    if (const std::string name = converterOf(page); !name.empty())
        keepConverter(name);
}

void loadBeforeConfinement(int input) {
    ::tzset();
    keepConverter("UTF-16LE");
    keepConverter("CP1252");
    keepConverter("ASCII");
    for (const unsigned int page : codePagesNamedIn(input))
        loadConverterOfPage(page);
}

bool canConvertCodePage(unsigned int page) {
    const std::string name = converterOf(page);
    return !name.empty() && keptConverters().count(name) != 0;
}

} // namespace tolvane::platform::isolation
