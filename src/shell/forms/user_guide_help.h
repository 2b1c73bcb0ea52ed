// The HELP buttons, the Help menu's "Help Topics" and F1 on every form: the PDF user guide in
// the desktop's viewer.
#pragma once

namespace tolvane::shell::forms {

// Opens UserGuide2007.pdf from AppFolder, or else from the program's own folder.  When it is in
// neither, or no viewer opens it, a message names the paths looked in.
void UserGuideHelp();

} // namespace tolvane::shell::forms
