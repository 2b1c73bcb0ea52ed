/*
 * Builds the path of UserGuide2007.pdf from the program state's AppFolder on each call and hands
 * it to the document viewer.
 */
#include "datasources/forms/user_guide.h"

#include "platform/ui/document_viewer.h"
#include "state/program_state.h"

#include <QDir>

namespace tolvane::datasources::forms {

void openUserGuide() {
    const QString folder = QString::fromStdString(state::programState().AppFolder);
    ui::openDocument(QDir(folder).filePath(QStringLiteral("UserGuide2007.pdf")));
}

} // namespace tolvane::datasources::forms
