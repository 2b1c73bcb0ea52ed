// Where the user guide is looked for and what the user is told when it cannot be shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvane::shell {

inline constexpr std::string_view UserGuideFileName = "UserGuide2007.pdf";

// A file name in a folder, with one separator between them ("/" added unless the folder ends
// in "/" or "\").
std::string pathInFolder(std::string_view folder, std::string_view fileName);

// The folder an installed program keeps its guide in, beside its program folder "PREFIX/bin":
// "PREFIX/share/tolvane"; empty when the program folder is not such a "bin" folder.
std::string installedDataFolder(std::string_view programFolder);

// The places of the guide in the order they are tried: the folder current when the main menu
// loaded, then the program's own folder, then an installed program's data folder (each once;
// empty folders skipped).
std::vector<std::string> userGuideCandidates(std::string_view appFolder,
                                             std::string_view programFolder);

// The message when the guide is in none of the places looked in.
std::string userGuideNotFoundMessage(const std::vector<std::string>& lookedIn);

// The message when the guide exists but no viewer could be started for it.
std::string userGuideNoViewerMessage(std::string_view path);

} // namespace tolvane::shell
