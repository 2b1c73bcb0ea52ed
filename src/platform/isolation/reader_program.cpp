#include "platform/isolation/reader_program.h"

#include "platform/isolation/sanitized_build.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tolvane::platform::isolation {

namespace {

// Above the fixed numbers, so that moving one descriptor to its number never overwrites
// another still to be moved.
constexpr int kAboveFixed = 16;

// Closes a descriptor when it goes.
struct Held {
    int descriptor = -1;
    ~Held() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
};

// A copy of `descriptor` above the fixed numbers, closed on exec (the reader gets it at its
// fixed number only).
bool copyAbove(int descriptor, Held& copy) {
    copy.descriptor = ::fcntl(descriptor, F_DUPFD_CLOEXEC, kAboveFixed);
    return copy.descriptor >= 0;
}

std::vector<std::string>& testSettings() {
    static std::vector<std::string> settings;
    return settings;
}

// The folders of a list such as GCONV_PATH that are folders: absolute, there, and not the
// root; every other entry (a file, a relative name, an empty one) is skipped.  "" for none.
std::string foldersOf(const char* list) {
    std::string kept;
    const std::string listed = list != nullptr ? list : "";
    for (std::size_t from = 0; from <= listed.size();) {
        const std::size_t colon = std::min(listed.find(':', from), listed.size());
        const std::string entry = listed.substr(from, colon - from);
        struct stat status {};
        if (entry.size() > 1 && entry[0] == '/' && ::stat(entry.c_str(), &status) == 0 &&
            S_ISDIR(status.st_mode))
            kept += (kept.empty() ? "" : ":") + entry;
        from = colon + 1;
    }
    return kept;
}

// The reader's whole environment, made here rather than passed on: nothing of the program's
// (its secrets, its settings) reaches a process that a crafted file may take over.  The reader
// runs in the C locale and reads no setting but where the C library's character-set converters
// are, which it loads before it is confined (it may then open no file at all, so no folder
// named here widens what it reads); sanitized builds pass their runtime's options.
std::vector<std::string> readerEnvironment() {
    // The tests' settings first: the first of a name is the one read.
    std::vector<std::string> settings = testSettings();
    if (const std::string converters = foldersOf(std::getenv("GCONV_PATH")); !converters.empty())
        settings.push_back("GCONV_PATH=" + converters);
    if (kSanitized)
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* value = std::getenv(name))
                settings.push_back(std::string(name) + "=" + value);
    return settings;
}

std::optional<std::chrono::milliseconds>& chosenStartLimit() {
    static std::optional<std::chrono::milliseconds> limit;
    return limit;
}

std::string& chosenFolder() {
    static std::string folder;
    return folder;
}

} // namespace

std::chrono::milliseconds readerStartLimit() {
    return chosenStartLimit().value_or(std::chrono::seconds(10));
}

void setReaderStartLimit(std::optional<std::chrono::milliseconds> limit) {
    chosenStartLimit() = limit;
}

void setReaderTestSettings(std::vector<std::string> settings) {
    testSettings() = std::move(settings);
}

void setReaderFolder(std::string folder) {
    chosenFolder() = std::move(folder);
}

std::string readerProgramPathFor(const std::string& programFolder) {
    const std::string beside = programFolder + "/" + kReaderProgramName;
    if (::access(beside.c_str(), X_OK) == 0)
        return beside;
    return std::filesystem::path(programFolder + "/" + TOLVANE_READER_FROM_PROGRAM + "/" +
                                 kReaderProgramName)
        .lexically_normal()
        .string();
}

std::string readerProgramPath() {
    if (!chosenFolder().empty())
        return chosenFolder() + "/" + kReaderProgramName;
    std::array<char, PATH_MAX> own{};
    const ssize_t length = ::readlink("/proc/self/exe", own.data(), own.size() - 1);
    std::string folder =
        length > 0 ? std::string(own.data(), static_cast<std::size_t>(length)) : std::string();
    const auto slash = folder.rfind('/');
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
    return readerProgramPathFor(folder);
}

std::optional<pid_t> startReader(const std::string& program, int pipeOut, int requests, int file) {
    Held pipeCopy, requestsCopy, fileCopy;
    if (!copyAbove(pipeOut, pipeCopy) || !copyAbove(requests, requestsCopy) ||
        (file >= 0 && !copyAbove(file, fileCopy)))
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0)
        return std::nullopt;
    struct Actions {
        posix_spawn_file_actions_t& actions;
        ~Actions() { ::posix_spawn_file_actions_destroy(&actions); }
    } const destroyed{actions};
    bool built =
        ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
        ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0) == 0 &&
        ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0) == 0 &&
        ::posix_spawn_file_actions_adddup2(&actions, pipeCopy.descriptor, kReaderPipe) == 0 &&
        ::posix_spawn_file_actions_adddup2(&actions, requestsCopy.descriptor, kReaderRequests) == 0;
    if (file >= 0)
        built = built && ::posix_spawn_file_actions_adddup2(&actions, fileCopy.descriptor,
                                                            kReaderInput) == 0;
    // Every descriptor above those given, whether or not the program marked it close-on-exec.
    built = built && ::posix_spawn_file_actions_addclosefrom_np(&actions, kReaderInput + 1) == 0;
    if (!built)
        return std::nullopt;
    std::vector<char*> arguments{const_cast<char*>(kReaderProgramName), nullptr};
    std::vector<std::string> settings = readerEnvironment();
    std::vector<char*> environment;
    for (std::string& setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    pid_t child = -1;
    const int started = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(),
                                      environment.data());
    if (started != 0) {
        errno = started;
        return std::nullopt;
    }
    return child;
}

std::optional<std::string> orderFrame(const ReaderOrder& order) {
    PlainRecord record{order.job, std::int64_t{order.program},
                       static_cast<std::int64_t>(order.memoryBytes)};
    record.insert(record.end(), order.parameters.begin(), order.parameters.end());
    std::string frame;
    if (!appendRecordFrame(frame, record))
        return std::nullopt;
    return frame;
}

std::optional<ReaderOrder> decodeOrder(std::string_view payload) {
    auto record = decodeRecord(payload);
    if (!record || record->size() < 3)
        return std::nullopt;
    const auto* job = std::get_if<std::string>(&(*record)[0]);
    const auto* program = std::get_if<std::int64_t>(&(*record)[1]);
    const auto* memory = std::get_if<std::int64_t>(&(*record)[2]);
    if (job == nullptr || program == nullptr || memory == nullptr || *memory < 0)
        return std::nullopt;
    ReaderOrder order{*job, static_cast<pid_t>(*program), static_cast<std::uint64_t>(*memory), {}};
    order.parameters.assign(record->begin() + 3, record->end());
    return order;
}

} // namespace tolvane::platform::isolation
