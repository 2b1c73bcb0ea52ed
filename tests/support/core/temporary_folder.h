// A folder of its own under the system's temporary folder, removed with everything in it at the
// end. Each test process gets a fresh, uniquely named folder, so tests run in parallel never
// share or delete each other's files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace tolvane::test_support {

class TemporaryFolder {
public:
    // Makes the folder (mkdtemp); throws if the system cannot make one.
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder from " + pattern);
        }
        path_ = pattern;
    }

    // Removes the folder and its contents; folders a test made read-only are opened first.
    ~TemporaryFolder() {
        std::error_code ignored;
        const auto writable = [&](const std::filesystem::path& folder) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        };
        writable(path_);
        for (auto entry = std::filesystem::recursive_directory_iterator(path_, ignored);
             entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored)) {
            if (entry->is_directory(ignored)) {
                writable(entry->path());
            }
        }
        std::filesystem::remove_all(path_, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The full name of `name` inside the folder (the file need not exist).
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Names of the entries in the folder (to see that no temporary file was left behind).
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

private:
    std::filesystem::path path_;
};

} // namespace tolvane::test_support
