/*
 * Holds the rules for naming a run's output files, from the Save dialogs to the refusals.
 * kindsToAsk turns the ticked boxes into an ordered list, saveDialogSettings and proposedFileName
 * supply each dialog, and recordOutputFileKinds stores the list in the state. The two refusal
 * functions return a message to show, or nothing when the run may go on.
 */
#include "randomnumbers/output_file_names.h"

#include "platform/files/whole_file.h"

namespace tolvane::randomnumbers {

using state::OutputFileKindCode;

// The settings are built once and returned by reference, so callers may keep the reference. The
// values are given by position and must follow the field order of SaveDialogSettings.
const SaveDialogSettings& saveDialogSettings(OutputFileKindCode kind) {
    // The program writes SQLite databases and .xlsx workbooks, so those are the names it proposes
    // and the files its filters list.
    static const SaveDialogSettings text{
        OutputFileKindCode::TextFile,
        "Specify the \"Output to Text File\" file name and click on \"Save.\"",
        "Text Files (*.txt)|*.txt|All files (*.*)|*.*",
        true,
        "",
        false,
        "txt"};
    static const SaveDialogSettings access{
        OutputFileKindCode::AccessDatabase,
        "Specify the name of the Access database and click on \"Save.\"",
        "Database Files (*.sqlite)|*.sqlite",
        false,
        ".sqlite",
        true,
        "sqlite"};
    static const SaveDialogSettings excel{
        OutputFileKindCode::ExcelWorkbook,
        "Specify the \"Output to Excel File\" file name and click on \"Save.\"",
        "Excel Files (*.xlsx)|*.xlsx",
        true, // a new workbook replaces the file, so the user is asked first

        ".xlsx",
        true,
        "xlsx"};
    // Without an extension the flat file's proposal is the base name alone, and a name typed
    // without one stays as typed.
    static const SaveDialogSettings flat{
        OutputFileKindCode::FlatFile,
        "Specify the \"Output to Flat File\" file name and click on \"Save.\"",
        "",
        true,
        "",
        true,
        ""};
    switch (kind) {
    case OutputFileKindCode::AccessDatabase:
        return access;
    case OutputFileKindCode::ExcelWorkbook:
        return excel;
    case OutputFileKindCode::FlatFile:
        return flat;
    // None has no dialog of its own and gets the text file's settings.
    default:
        return text;
    }
}

std::vector<OutputFileKindCode> kindsToAsk(bool textFile, bool accessFile, bool excelFile,
                                           bool flatFile) {
    // The order of these tests is the order of the dialogs.
    std::vector<OutputFileKindCode> kinds;
    if (textFile) {
        kinds.push_back(OutputFileKindCode::TextFile);
    }
    if (accessFile) {
        kinds.push_back(OutputFileKindCode::AccessDatabase);
    }
    if (excelFile) {
        kinds.push_back(OutputFileKindCode::ExcelWorkbook);
    }
    if (flatFile) {
        kinds.push_back(OutputFileKindCode::FlatFile);
    }
    return kinds;
}

std::string proposedFileName(OutputFileKindCode kind, const std::string& baseName) {
    // Base name "Sample" becomes "Sample.xlsx" for a workbook and stays "Sample" for a text or
    // flat file.
    return baseName + saveDialogSettings(kind).extension;
}

void recordOutputFileKinds(state::RandomNumberState& state,
                           const std::vector<OutputFileKindCode>& kinds) {
    // The old list is cleared first, so a shorter new one leaves no earlier kinds behind it.
    state.OutputFileCount = 0;
    state.OutputFileKind.fill(OutputFileKindCode::None);
    for (const OutputFileKindCode kind : kinds) {
        // Element 0 is not used, so an array of 5 takes 4 kinds; kinds beyond that are dropped
        // rather than written past its end.
        if (state.OutputFileCount + 1 >= static_cast<int>(state.OutputFileKind.size())) {
            break;
        }
        ++state.OutputFileCount;
        state.OutputFileKind[static_cast<std::size_t>(state.OutputFileCount)] = kind;
    }
}

std::optional<std::string> sharedOutputFileRefusal(const std::vector<ChosenOutputFile>& outputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // Starting at i + 1 compares each pair once and never an output with itself. The message
        // names the earlier output first, and the first clash found ends the search.
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            // Both outputs must be chosen before their paths are compared, so a name left in an
            // unticked output cannot cause a refusal.
            if (outputs[i].chosen && outputs[j].chosen &&
                platform::files::sameTarget(outputs[i].path, outputs[j].path)) {
                return "You must use different file names for " + std::string(outputs[i].what) +
                       " and " + outputs[j].what + ".";
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> unwritableOutputsRefusal(const std::vector<std::string>& unwritable,
                                                    int chosenOutputs) {
    if (unwritable.empty()) {
        return std::nullopt;
    }
    std::string refusal;
    for (const std::string& message : unwritable) {
        // The line break goes before every message but the first, so the text neither starts nor
        // ends with an empty line.
        refusal += (refusal.empty() ? "" : "\n") + message;
    }
    // With two outputs chosen and one unwritable, the user gets that one's message and then this
    // line; with a single output the message says enough.
    if (chosenOutputs > 1) {
        refusal += "\nNo output was written.";
    }
    return refusal;
}

std::string outputFileKindCaption(OutputFileKindCode kind) {
    switch (kind) {
    case OutputFileKindCode::TextFile:
        return "Text File";
    case OutputFileKindCode::AccessDatabase:
        return "Access Database";
    case OutputFileKindCode::ExcelWorkbook:
        return "Excel Workbook";
    case OutputFileKindCode::FlatFile:
        return "Flat File";
    // None gives an empty caption.
    default:
        return "";
    }
}

} // namespace tolvane::randomnumbers
