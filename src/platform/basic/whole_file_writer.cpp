/*
 * Writes the bytes to a randomly numbered temporary file, closes it, and renames it over the
 * target. Each failure after the temporary file is opened removes it and returns an error.
 */
#include "platform/basic/whole_file_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

namespace tolvane::platform {

namespace {

// Takes the target's path, not the temporary one, so the message names the file the user knows.
Error failure(const std::filesystem::path& path, int code) {
    return Error{"The file " + path.string() +
                 " could not be written: " + std::generic_category().message(code) + "."};
}

std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
    std::random_device seed;
    std::filesystem::path temp = path;
    // The suffix extends the full name, so the file stays in the target's directory and the rename
    // need not cross file systems.
    temp += ".tmp" + std::to_string(seed() % 1000000);
    return temp;
}

} // namespace

Status writeWholeFile(const std::filesystem::path& path, std::string_view content) {
    if (path.empty() || !path.has_filename()) {
        return Error{"No file name was given."};
    }
    const std::filesystem::path temp = temporaryBeside(path);
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr) {
        return failure(path, errno);
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // Saved at once, because fclose may change errno.
    const int writeError = errno;
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed write and
    // must be ruled out before the rename.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return failure(path, written ? errno : writeError);
    }
    std::error_code renamed;
    std::filesystem::rename(temp, path, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return failure(path, renamed.value());
    }
    return Status::success();
}

} // namespace tolvane::platform
