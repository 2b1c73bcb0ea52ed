// What the user has told the program about files while it runs: the files chosen to be read
// (the sample, universe and unit files, chosen in an open dialog), which no output may replace,
// and the symbolic links the user agreed to write through, having been told where they lead.  Files
// are told apart as the file system tells them (device and inode), not by their names.
#pragma once

#include <optional>
#include <string>

namespace tolvane::platform::files {

// Records the file at `path` as one the user chose for the program to read.  A name that
// reaches no file is ignored.
void noteFileRead(const std::string& path);

// The name under which the file that `target` reaches (a symbolic link followed) was recorded
// by noteFileRead, or nothing when no file read is there.
std::optional<std::string> fileReadAt(const std::string& target);

// Records that the user agreed to write through the symbolic link `link` into the file it
// leads to now.  The agreement holds while the link leads to that same file.
void agreeToWriteThrough(const std::string& link);

// Whether the user agreed to write through `link` into the file it leads to now.
bool writeThroughAgreed(const std::string& link);

// Forgets every file read and every agreement (a test's fresh start).
void forgetChosenFiles();

} // namespace tolvane::platform::files
