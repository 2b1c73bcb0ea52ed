// The text-file destination of a report: written whole or not at all.  Lines go to a temporary
// file beside the target; only a successful commit renames it over the target, so a failed or
// abandoned report never leaves half a file and never destroys the file that was there.
#pragma once

#include "platform/files/whole_file.h"
#include "platform/result.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tolvane::reports {

// The messages a refused or failed report file gives.  The defaults are the program's own;
// a caller whose screen words them otherwise passes its texts.
struct TextFileMessages {
    // no file name at all (the Save dialog was cancelled)
    std::string noName = "No output text file has been named.  Choose the text file output again "
                         "and give the file a name in the Save dialog.";
    // the file cannot be created (missing or unwritable folder, a read-only file, a folder's name)
    std::string cannotOpen = "The program cannot open your output text file.";
    // writing or completing the file failed (disk full and the like)
    std::string cannotWrite = "The program cannot output the results to your output text file.";
    // whether the reason and the path follow the message ("  The folder … does not exist.")
    bool withReason = true;
};

// Checks, before any work, that a report can be written to `path`: a name is given, it is not a
// folder, its folder exists and takes new files, and an existing file there is not read-only.
// Creates nothing.
Status checkTextReportFile(const std::string& path, const TextFileMessages& messages = {});

class TextReportFile {
public:
    // Opens the temporary file beside `path` after the checks of checkTextReportFile.
    static Result<std::unique_ptr<TextReportFile>> create(const std::string& path,
                                                          const TextFileMessages& messages = {});

    TextReportFile(const TextReportFile&) = delete;
    TextReportFile& operator=(const TextReportFile&) = delete;
    // An uncommitted file is removed; the target stays as it was.
    ~TextReportFile();

    // Appends one line and its line end ("\n").
    void writeLine(std::string_view line);

    // Completes the file and renames it over the target.  On failure the temporary file is
    // removed, the target is untouched and the message says why.
    Status commit();

    const std::string& path() const { return path_; }

private:
    TextReportFile(std::string path, platform::files::WholeFile whole, std::FILE* file,
                   TextFileMessages messages);
    void discard();

    std::string path_;
    platform::files::WholeFile whole_;
    std::FILE* file_ = nullptr; // writes to whole_'s temporary file
    TextFileMessages messages_;
    bool writeFailed_ = false;
};

} // namespace tolvane::reports
