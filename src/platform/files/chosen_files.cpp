#include "platform/files/chosen_files.h"

#include <map>
#include <mutex>
#include <sys/stat.h>
#include <utility>

namespace tolvane::platform::files {

namespace {

using FileKey = std::pair<dev_t, ino_t>;

std::optional<FileKey> keyOf(const std::string& path) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileKey{status.st_dev, status.st_ino};
}

struct Records {
    std::mutex lock;
    std::map<FileKey, std::string> read;      // file -> the name it was read by
    std::map<std::string, FileKey> throughOk; // link -> the file it led to when agreed
};

Records& records() {
    static Records instance;
    return instance;
}

} // namespace

void noteFileRead(const std::string& path) {
    const auto key = keyOf(path);
    if (!key) {
        return;
    }
    Records& all = records();
    const std::lock_guard<std::mutex> held(all.lock);
    all.read[*key] = path;
}

std::optional<std::string> fileReadAt(const std::string& target) {
    const auto key = keyOf(target);
    if (!key) {
        return std::nullopt;
    }
    Records& all = records();
    const std::lock_guard<std::mutex> held(all.lock);
    const auto found = all.read.find(*key);
    // The name read must still reach that file: a file removed since, whose inode a new file
    // took, is not the file read.
    if (found == all.read.end() || keyOf(found->second) != key) {
        return std::nullopt;
    }
    return found->second;
}

void agreeToWriteThrough(const std::string& link) {
    const auto key = keyOf(link);
    if (!key) {
        return;
    }
    Records& all = records();
    const std::lock_guard<std::mutex> held(all.lock);
    all.throughOk[link] = *key;
}

bool writeThroughAgreed(const std::string& link) {
    const auto key = keyOf(link);
    if (!key) {
        return false;
    }
    Records& all = records();
    const std::lock_guard<std::mutex> held(all.lock);
    const auto found = all.throughOk.find(link);
    return found != all.throughOk.end() && found->second == *key;
}

void forgetChosenFiles() {
    Records& all = records();
    const std::lock_guard<std::mutex> held(all.lock);
    all.read.clear();
    all.throughOk.clear();
}

} // namespace tolvane::platform::files
