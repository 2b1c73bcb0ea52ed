// The zip container of an .xlsx file: finds parts by name and hands out their unpacked bytes
// in chunks, never more than a cap, so that a part that unpacks to gigabytes is refused.
#pragma once

#include "platform/result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct zip;

namespace tolvane::platform::workbook {

class ZipPackage {
public:
    // Opens the zip at `path`; the error is the reader's message for a file that is not a zip
    // or is cut short.
    static Result<ZipPackage> open(const std::string& path);

    // Whether a part of that name exists (letter case aside, as part names are).
    bool has(const std::string& part) const;

    // Gives the unpacked bytes of `part` to `consume` in order, in chunks that `buffer` provides
    // (buffer(n) returns room for up to n bytes; consume(length, last) takes what was written).
    // Fails with `tooLarge` detail when the part unpacks to more than `maxBytes`.
    using Buffer = std::function<char*(std::size_t)>;
    using Consume = std::function<Status(std::size_t length, bool last)>;
    Status read(const std::string& part, std::uint64_t maxBytes, const Buffer& buffer,
                const Consume& consume) const;

    // The unpacked size of the largest part, as the archive's directory states it.
    std::uint64_t largestPartBytes() const;

    const std::string& path() const { return path_; }

private:
    struct Closer {
        void operator()(zip* archive) const;
    };
    std::string path_;
    std::unique_ptr<zip, Closer> archive_;
};

} // namespace tolvane::platform::workbook
