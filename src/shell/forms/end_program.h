// The end of the program behind every "EXIT" button: at once, no form asked, nothing saved.
#pragma once

namespace tolvane::shell::forms {

void EndProgram();

} // namespace tolvane::shell::forms
