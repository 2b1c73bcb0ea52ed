/*
 * Builds the help file's path and keeps it in the program state with the owner window and a quit
 * flag; asking for a topic does nothing.
 */
#include "shell/context_ids.h"

#include "state/program_state.h"

namespace tolvane::shell {

std::string helpFilePath(std::string_view programFolder) {
    std::string_view trimmed = programFolder;
    while (!trimmed.empty() && trimmed.back() == ' ') {
        trimmed.remove_suffix(1);
    }
    // Either kind of slash counts as an ending, but the one added is "/": "C:\APP" gives
    // "C:\APP/TolvaneV3.HLP".
    const bool endsInSeparator =
        !trimmed.empty() && (trimmed.back() == '/' || trimmed.back() == '\\');
    std::string path(programFolder);
    if (!endsInSeparator) {
        path += '/';
    }
    path += HelpFileName;
    return path;
}

void SetAppHelp(std::int32_t owner, std::string_view programFolder) {
    state::ShellHelpState& help = state::programState().Help;
    help.HelpOwnerWindow = owner;
    help.AppHelpFile = helpFilePath(programFolder);
}

void QuitHelp() {
    state::programState().Help.HelpQuitSent = true;
}

void ShowHelpTopic(std::int32_t contextNumber) {
    (void)contextNumber;
}

} // namespace tolvane::shell
