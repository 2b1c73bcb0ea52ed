#include "platform/workbook/zip_package.h"

#include "platform/files/regular_file.h"
#include "platform/workbook/loaded_workbook.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace tolvane::platform::workbook {

void ZipPackage::Closer::operator()(zip* archive) const {
    zip_discard(archive);
}

namespace {

// The archive read through the opened file itself, which then belongs to it; null with libzip's
// error code when it cannot be read.  zip_fdopen would read a dup() of the descriptor, which is
// not closed on exec, so that every program started later would inherit the workbook.
zip* openArchive(files::RegularFile& file, int& code) {
    std::FILE* stream = ::fdopen(file.descriptor(), "rb");
    if (stream == nullptr) {
        code = ZIP_ER_OPEN;
        return nullptr;
    }
    file.release(); // the stream owns it now
    zip_error_t error;
    zip_error_init(&error);
    zip* archive = nullptr;
    zip_source_t* source = zip_source_filep_create(stream, 0, -1, &error);
    if (source == nullptr) {
        std::fclose(stream);
    } else {
        archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (archive == nullptr)
            zip_source_free(source); // closes the stream
    }
    code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    return archive;
}

} // namespace

Result<ZipPackage> ZipPackage::open(const std::string& path) {
    // The archive is read through a descriptor judged a regular file, so that nothing swapped in
    // after openWorkbook's look at it can make the open wait on a pipe.
    files::RegularFile file = files::RegularFile::open(path);
    if (file.problem() == files::OpenProblem::NotRegularFile)
        return Error{notRegularFileMessage(path)};
    if (!file.isOpen())
        return Error{"The file \"" + path + "\" cannot be opened."};
    int code = 0;
    zip* archive = openArchive(file, code);
    if (archive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string detail = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
            return Error{damagedMessage(path, "not a complete zip archive: " + detail)};
        return Error{damagedMessage(path, detail)};
    }
    ZipPackage package;
    package.path_ = path;
    package.archive_.reset(archive);
    return package;
}

bool ZipPackage::has(const std::string& part) const {
    return zip_name_locate(archive_.get(), part.c_str(), ZIP_FL_NOCASE) >= 0;
}

std::uint64_t ZipPackage::largestPartBytes() const {
    std::uint64_t largest = 0;
    const zip_int64_t parts = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t index = 0; index < parts; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
            (stat.valid & ZIP_STAT_SIZE) != 0)
            largest = std::max<std::uint64_t>(largest, stat.size);
    }
    return largest;
}

Status ZipPackage::read(const std::string& part, std::uint64_t maxBytes, const Buffer& buffer,
                        const Consume& consume) const {
    const zip_int64_t index = zip_name_locate(archive_.get(), part.c_str(), ZIP_FL_NOCASE);
    if (index < 0)
        return Error{damagedMessage(path_, "the part " + part + " is missing")};
    const std::string tooLarge = "the part " + part + " unpacks to more than " +
                                 groupedCount(maxBytes / (1024 * 1024)) + " MB";
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
        (stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > maxBytes)
        return Error{unreadableMessage(path_, tooLarge)};
    // Closed however the reading ends, an allocation failure thrown out of `consume` too.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> opened(
        zip_fopen_index(archive_.get(), static_cast<zip_uint64_t>(index), 0), &zip_fclose);
    zip_file_t* file = opened.get();
    if (file == nullptr)
        return Error{damagedMessage(
            path_, "the part " + part + " cannot be unpacked: " + zip_strerror(archive_.get()))};
    constexpr std::size_t kChunk = 256 * 1024;
    std::uint64_t total = 0;
    Status status;
    for (;;) {
        char* room = buffer(kChunk);
        if (room == nullptr) {
            status = Error{"Out of memory while reading the workbook \"" + path_ + "\"."};
            break;
        }
        const zip_int64_t got = zip_fread(file, room, kChunk);
        if (got < 0) {
            status = Error{damagedMessage(
                path_, "the part " + part + " cannot be unpacked: " + zip_file_strerror(file))};
            break;
        }
        total += static_cast<std::uint64_t>(got);
        // The declared size may lie: the cap holds on what actually comes out.
        if (total > maxBytes) {
            status = Error{unreadableMessage(path_, tooLarge)};
            break;
        }
        status = consume(static_cast<std::size_t>(got), got == 0);
        if (!status || got == 0)
            break;
    }
    return status;
}

} // namespace tolvane::platform::workbook
