#include "shell/user_guide.h"

#include <algorithm>

namespace tolvane::shell {

std::string pathInFolder(std::string_view folder, std::string_view fileName) {
    std::string path(folder);
    if (path.empty() || (path.back() != '/' && path.back() != '\\')) {
        path += '/';
    }
    path += fileName;
    return path;
}

std::vector<std::string> userGuideCandidates(std::string_view appFolder,
                                             std::string_view programFolder) {
    std::vector<std::string> candidates;
    for (const std::string_view folder : {appFolder, programFolder}) {
        if (folder.empty()) {
            continue;
        }
        std::string path = pathInFolder(folder, UserGuideFileName);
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
