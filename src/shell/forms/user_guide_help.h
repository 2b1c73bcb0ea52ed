// The HELP buttons, the Help menu's "Help Topics" and F1 on every form: the PDF user guide in
// the desktop's viewer.
#pragma once

#include <QString>

namespace tolvane::shell::forms {

// Opens UserGuide2007.pdf from AppFolder, or else from the program's own folder, or else (an
// installed program) from its data folder.  When it is in none, or no viewer opens it, a
// message names the paths looked in.
void UserGuideHelp();

// Tests: HELP takes folder as the program's own folder (an installed program elsewhere); an
// empty folder restores the running program's.
void setProgramFolderForTests(const QString& folder);

} // namespace tolvane::shell::forms
