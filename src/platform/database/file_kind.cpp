/*
 * Classifies a path by opening it once and comparing its first bytes with the Access and SQLite
 * signatures. probeFile settles failures to open first, then takes size and header from the same
 * open file, so both describe one file even if the path is replaced meanwhile.
 */
#include "platform/database/file_kind.h"

#include "platform/files/regular_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <unistd.h>

namespace tolvane::platform::database {

namespace {

constexpr std::size_t kHeaderBytes = 32;

// Jet and ACE files begin 00 01 00 00, the engine's name, and the version byte at 0x14.
bool isAccessHeader(const unsigned char* bytes, std::size_t count) {
    // The version byte at 0x14 needs 21 bytes. The count is tested because bytes that were not
    // read stay zero in the buffer.
    if (count < 0x15 || bytes[0] != 0 || bytes[1] != 1 || bytes[2] != 0 || bytes[3] != 0) {
        return false;
    }
    // The explicit length of 16 brings the closing zero byte into the comparison; a plain literal
    // would end before it and never match.
    const std::string_view name(reinterpret_cast<const char*>(bytes + 4), 16);
    return name == std::string_view("Standard Jet DB\0", 16) ||
           name == std::string_view("Standard ACE DB\0", 16);
}

bool isSqliteHeader(const unsigned char* bytes, std::size_t count) {
    return count >= 16 && std::memcmp(bytes, "SQLite format 3\0", 16) == 0;
}

} // namespace

int accessPageSize(int accessVersion) {
    return accessVersion == 0 ? 2048 : 4096;
}

FileProbe probeFile(const std::string& path) {
    FileProbe probe;
    // Judged on the opened file, which is opened without waiting: a pipe never blocks here.
    files::RegularFile file = files::RegularFile::open(path);
    switch (file.problem()) {
    case files::OpenProblem::None:
        break;
    case files::OpenProblem::Folder:
        probe.kind = FileKind::Folder;
        return probe;
    case files::OpenProblem::NotRegularFile:
        probe.kind = FileKind::NotRegularFile;
        return probe;
    case files::OpenProblem::CannotOpen:
        // This line and the next rely on errno as the failed open left it, so no other call may
        // come before them. Errors other than the two permission ones count as Missing.
        probe.kind = (errno == EACCES || errno == EPERM) ? FileKind::Unreadable : FileKind::Missing;
        probe.detail = std::strerror(errno);
        return probe;
    }
    probe.size = static_cast<std::uint64_t>(file.size());
    const int fd = file.descriptor();
    std::array<unsigned char, kHeaderBytes> header{};
    std::size_t got = 0;
    // A read may return fewer bytes than asked for, or be interrupted by a signal, so it is
    // repeated until the header is full, the file ends or an error occurs.
    while (got < header.size()) {
        const ssize_t n = ::read(fd, header.data() + got, header.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (probe.size == 0) {
        probe.kind = FileKind::Empty;
    } else if (isAccessHeader(header.data(), got)) {
        probe.kind = FileKind::Access;
        probe.accessVersion = header[0x14];
    } else if (isSqliteHeader(header.data(), got)) {
        probe.kind = FileKind::Sqlite;
    } else {
        probe.kind = FileKind::Other;
    }
    return probe;
}

} // namespace tolvane::platform::database
