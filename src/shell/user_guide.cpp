/*
 * Works out where the user guide may lie and words the messages for when it cannot be shown. It
 * handles paths purely as text and never touches the disk; the caller tests the candidates in
 * order.
 */
#include "shell/user_guide.h"

#include <algorithm>

namespace tolvane::shell {

std::string pathInFolder(std::string_view folder, std::string_view fileName) {
    std::string path(folder);
    // An empty folder also gets the slash, which would point at the root; userGuideCandidates
    // skips empty folders before calling.
    if (path.empty() || (path.back() != '/' && path.back() != '\\')) {
        path += '/';
    }
    path += fileName;
    return path;
}

std::string installedDataFolder(std::string_view programFolder) {
    // Stops at one character, so a bare "/" stays.
    while (programFolder.size() > 1 &&
           (programFolder.back() == '/' || programFolder.back() == '\\')) {
        programFolder.remove_suffix(1);
    }
    constexpr std::string_view binFolder = "bin";
    // The length test keeps the separator index below in range: "bin" alone is rejected.
    if (programFolder.size() <= binFolder.size() || !programFolder.ends_with(binFolder)) {
        return {};
    }
    const char separator = programFolder[programFolder.size() - binFolder.size() - 1];
    // Rejects a folder such as "/opt/robin", where "bin" is only the end of a longer name.
    if (separator != '/' && separator != '\\') {
        return {};
    }
    // The prefix keeps its separator: "/usr/bin" gives "/usr/", then "/usr/share/tolvane".
    std::string folder(programFolder.substr(0, programFolder.size() - binFolder.size()));
    folder += "share";
    folder += separator;
    folder += "tolvane";
    return folder;
}

std::vector<std::string> userGuideCandidates(std::string_view appFolder,
                                             std::string_view programFolder) {
    std::vector<std::string> candidates;
    // Kept in a named string because the loop holds a view into it.
    const std::string dataFolder = installedDataFolder(programFolder);
    for (const std::string_view folder : {appFolder, programFolder, std::string_view(dataFolder)}) {
        if (folder.empty()) {
            continue;
        }
        std::string path = pathInFolder(folder, UserGuideFileName);
        // Paths are compared as text after joining, so "/opt/t" and "/opt/t/" count as one.
        if (std::find(candidates.begin(), candidates.end(), path) == candidates.end()) {
            candidates.push_back(std::move(path));
        }
    }
    return candidates;
}

std::string userGuideNotFoundMessage(const std::vector<std::string>& lookedIn) {
    std::string message = "The user guide ";
    message += UserGuideFileName;
    message += " was not found.  It was looked for as:";
    for (const std::string& path : lookedIn) {
        message += '\n';
        message += path;
    }
    return message;
}

std::string userGuideNoViewerMessage(std::string_view path) {
    std::string message = "The user guide ";
    message += path;
    message += " could not be opened.  No program for viewing PDF files was found.";
    return message;
}

} // namespace tolvane::shell
