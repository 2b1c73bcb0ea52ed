/*
 * Opens the user guide from the first candidate path that is a file, or tells the user why it
 * could not. The paths come from userGuideCandidates, fed with AppFolder from the program state
 * and the program's folder, which tests can override.
 */
#include "shell/forms/user_guide_help.h"

#include "platform/ui/document_viewer.h"
#include "platform/ui/help_key.h"
#include "platform/ui/message_box.h"
#include "shell/user_guide.h"
#include "state/program_state.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tolvane::shell::forms {

namespace {

QString& programFolderForTests() {
    static QString folder;
    return folder;
}

} // namespace

void setProgramFolderForTests(const QString& folder) {
    programFolderForTests() = folder;
}

void UserGuideHelp() {
    const QString programFolder = programFolderForTests().isEmpty()
                                      ? QCoreApplication::applicationDirPath()
                                      : programFolderForTests();
    const std::vector<std::string> candidates =
        userGuideCandidates(state::programState().AppFolder, programFolder.toStdString());
    for (const std::string& candidate : candidates) {
        const QString path = QString::fromStdString(candidate);
        if (QFileInfo(path).isFile()) {
            // The first file found settles the search: if no viewer opens it, the message names
            // that path and later candidates are not tried.
            if (!ui::openDocument(path)) {
                ui::msgBox(QString::fromStdString(userGuideNoViewerMessage(candidate)));
            }
            return;
        }
    }
    ui::msgBox(QString::fromStdString(userGuideNotFoundMessage(candidates)));
}

namespace {
// Static initialisation installs the F1 handler, so no start-up code has to call it; the comma
// expression gives the constant its value, true.
[[maybe_unused]] const bool helpKeyInstalled = (ui::setHelpKeyHandler(&UserGuideHelp), true);
} // namespace

} // namespace tolvane::shell::forms
