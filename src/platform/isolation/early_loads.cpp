#include "platform/isolation/early_loads.h"

#include <algorithm>
#include <array>
#include <cstdint>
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
// plain look at bytes, nothing in the file is followed.
std::set<unsigned int> codePagesNamedIn(int input) {
    std::set<unsigned int> pages;
    if (input < 0)
        return pages;
    std::vector<unsigned char> bytes(kLookedAtBytes);
    const ssize_t got = ::pread(input, bytes.data(), bytes.size(), 0);
    for (ssize_t at = 0; got > 0 && at + 6 <= got && pages.size() < kMostPagesLoaded; ++at)
        if (std::equal(kCodePageRecord.begin(), kCodePageRecord.end(), bytes.begin() + at))
            pages.insert(bytes[static_cast<std::size_t>(at) + 4] |
                         bytes[static_cast<std::size_t>(at) + 5] << 8U);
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
