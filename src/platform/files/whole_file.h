// A file written whole or not at all.  The content goes to a temporary file beside the target
// (same folder, so the final rename is one step of the file system); commit() makes it durable
// and renames it over the target, discard() removes it.  The target is never seen half written,
// and a failed or abandoned write leaves the old file as it was and nothing beside it.
// Where the system allows it the temporary file has no name until the commit (a run killed
// before then leaves nothing behind); elsewhere it is a hidden file, and the ones that a killed
// run of the program left in a folder are removed when the program next writes there.
// A replaced file keeps its permissions.  An output goes only where the user named it: a
// symbolic link that leads nowhere is refused, one that leads to a file is written through (the
// file it points to is replaced, the link stays) only when the user agreed to it having been
// shown that file (agreeToWriteThrough); a file the program reads, and one the system does not
// let this user write, are never replaced.
#pragma once

#include "platform/result.h"

#include <string>

namespace tolvane::platform::files {

// What stops a file from being written at a target, found before any work.
enum class Obstacle {
    None,
    TargetIsFolder,    // the target names a folder
    FolderMissing,     // the target's folder does not exist
    FolderNotWritable, // the folder takes no new files (also: no temporary file could be made)
    TargetReadOnly,    // the target exists and its owner marked it read-only
    TargetNotWritable, // the system does not let this user write the file (another user's)
    DanglingLink,      // a symbolic link that leads to no file
    LinkNotAgreed,     // a symbolic link to a file the user did not agree to write through
    FileRead           // a file the program reads (noteFileRead): the sample, a universe file
};

// The folder a target goes into ("." for a bare file name).
std::string folderOf(const std::string& target);

// Looks at the target and its folder without changing anything.  A read-only target counts as
// an obstacle even for a user whom the system would let replace it: the owner's mark is kept;
// and whether this user may write an existing file is asked of the system (access), whatever
// its mode bits and its folder's say.
Obstacle obstacleTo(const std::string& target);

// Whether two names reach the same file, compared as the file system would: a symbolic link is
// followed, an existing file is the same when both names reach the same device and inode (two
// spellings, a hard link), and a file not yet there is the same when the canonical folder and
// the name agree.  An empty name reaches no file.
bool sameTarget(const std::string& first, const std::string& second);

// The sentence that names an obstacle for the user, with the path concerned in quotes
// ("The folder "/data/out" does not exist."); a symbolic link's sentence names the full path
// of the file it leads to.  Empty for Obstacle::None.
std::string describe(Obstacle obstacle, const std::string& target);

// The full path of the file that the symbolic link `link` leads to (whether it exists or not),
// as the user is told of it.
std::string linkDestination(const std::string& link);

// Whether `path` names a symbolic link.
bool isSymbolicLink(const std::string& path);

class WholeFile {
public:
    // Checks the target (obstacleTo), follows a symbolic link the user agreed to write through
    // to the file it names, removes the stale temporary files of dead runs from that file's
    // folder, and creates a new, empty temporary file beside it: with the old file's
    // permissions when one is replaced, else with those the user's umask gives a new file.
    // The error is the sentence of describe().
    static Result<WholeFile> begin(const std::string& target);

    WholeFile(WholeFile&& other) noexcept;
    WholeFile& operator=(WholeFile&& other) noexcept;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;
    // An uncommitted temporary file is removed.
    ~WholeFile();

    // The file to be replaced: the target, or the file its symbolic link points to.
    const std::string& target() const { return target_; }
    // Where the content is to be written until commit(); writers may open it by name (a name
    // under /proc/self/fd for a temporary file that has no name of its own).
    const std::string& temporaryPath() const { return temporaryPath_; }
    // The temporary file open for writing (-1 once committed or discarded).  It stays this
    // object's to close.
    int descriptor() const { return descriptor_; }

    // Flushes the temporary file to the disk, renames it over the target and flushes the
    // folder, so that after a crash the target holds either the old or the whole new content.
    // On failure the temporary file is removed, the target is untouched and the error is the
    // system's reason ("No space left on device").  Call it once, after every writer of the
    // temporary file has closed it.
    Status commit();

    // Removes the temporary file; the target stays as it was.  Harmless when already done.
    void discard();

private:
    WholeFile(std::string target, std::string temporaryPath, int descriptor, bool nameless);
    void closeDescriptor();
    Status commitNameless();

    std::string target_;
    std::string temporaryPath_;
    int descriptor_ = -1;
    bool pending_ = false;  // the temporary file exists and is not yet renamed or removed
    bool nameless_ = false; // the temporary file has no name until the commit gives it one
};

} // namespace tolvane::platform::files
