// Asked as the user names an output file: the output goes only where the user named it.  A
// symbolic link that leads to no file, and a file the program reads (the sample, a universe or
// unit file), are refused with a message naming them; a symbolic link to a file is written
// through only when the user agrees, having been shown the full path of the file it leads to.
#pragma once

#include <QString>

namespace tolvane::ui {

// Whether the output the user has just named at `path` may be written there.  Shows the refusal
// or asks linkQuestion(); a Yes lets the writers write through that link (files::WholeFile).
bool confirmOutputPlace(const QString& path);

// The question before an output is written through the symbolic link `path`.
QString linkQuestion(const QString& path);

} // namespace tolvane::ui
