// The help file of the program.  No help engine exists on this platform, so naming the help
// file and telling the engine to quit only record what the program asked for; the functions
// are kept so that start-up and the title form run as designed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane::shell {

inline constexpr std::string_view HelpFileName = "TolvaneV3.HLP";

// The help file in the program's folder: the folder followed by the name, with a separator
// only when the (blank-trimmed) folder does not already end in one.
std::string helpFilePath(std::string_view programFolder);

// Records the owner window and names the help file of the program's folder.
void SetAppHelp(std::int32_t owner, std::string_view programFolder);

// Tells the help engine to quit (recorded only).
void QuitHelp();

// Shows one numbered topic of the help file (nothing to show it with; no effect).
void ShowHelpTopic(std::int32_t contextNumber);

} // namespace tolvane::shell
