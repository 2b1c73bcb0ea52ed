// Opens a document (the PDF user guide) in the desktop's registered viewer.
#pragma once

#include <QString>

#include <functional>

namespace tolvane::ui {

// Asks the desktop to open the file; false when no viewer could be started for it (no
// launcher, or no program registered for the file's kind).  The file is not checked here.
bool openDocument(const QString& path);

// Tests: replaces the viewer (the function answers whether a viewer opened); an empty function
// restores the real one.
void setDocumentViewerResponder(std::function<bool(const QString&)> responder);

} // namespace tolvane::ui
