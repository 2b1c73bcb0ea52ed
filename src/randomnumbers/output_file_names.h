// The Save dialogs of the "File Name(s)" buttons of the random-number forms: one per ticked
// output file, in the fixed order text report, database, workbook, flat file, each later one
// proposing the file title of the first name chosen.
#pragma once

#include "state/random_state.h"

#include <optional>
#include <string>
#include <vector>

namespace tolvane::randomnumbers {

struct SaveDialogSettings {
    state::OutputFileKindCode kind = state::OutputFileKindCode::None;
    std::string title;
    std::string filter; // "description|pattern|…", empty for none
    bool askBeforeReplacing = false;
    std::string extension;        // added to the base name for the proposal (may be empty)
    bool proposesName = false;    // the text dialog shows the name it holds instead
    std::string defaultExtension; // added (after a point) to a chosen name that has none
};

// The settings of the dialog of one kind (1 to 4).
const SaveDialogSettings& saveDialogSettings(state::OutputFileKindCode kind);

// The kinds to ask for, in dialog order, given the ticked boxes.
std::vector<state::OutputFileKindCode> kindsToAsk(bool textFile, bool accessFile, bool excelFile,
                                                  bool flatFile);

// The name a dialog shows when the click's base name is not empty.
std::string proposedFileName(state::OutputFileKindCode kind, const std::string& baseName);

// Records the asked kinds in the state (count and list, entries from 1).
void recordOutputFileKinds(state::RandomNumberState& state,
                           const std::vector<state::OutputFileKindCode>& kinds);

// One output file a run may write: whether it was chosen, its name, and how a message names it
// ("the output text file").
struct ChosenOutputFile {
    bool chosen = false;
    const std::string& path;
    const char* what;
};

// The refusal when two chosen outputs reach one file, which the later one would replace
// ("You must use different file names for the output text file and the output flat file."),
// the files compared as the file system reaches them; nothing when every chosen name differs.
std::optional<std::string> sharedOutputFileRefusal(const std::vector<ChosenOutputFile>& outputs);

// The refusal of a run that cannot write some of its chosen outputs, found before anything is
// written: each such output's message on a line of its own, so that a first one never hides
// the others, then, when the run had more than one output, "No output was written." (the run
// writes none of them).  Nothing when `unwritable` is empty.
std::optional<std::string> unwritableOutputsRefusal(const std::vector<std::string>& unwritable,
                                                    int chosenOutputs);

// The caption of a kind in the file-name review dialog.
std::string outputFileKindCaption(state::OutputFileKindCode kind);

} // namespace tolvane::randomnumbers
