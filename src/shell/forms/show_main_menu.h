// Going back to the main menu from the forms that leave for it (Main Menu, or No to the exit
// question on a results form).
#pragma once

namespace tolvane::shell::forms {

// Shows the main menu form (frmTOLVANE) again when it is loaded; creates none otherwise.
void ShowMainMenu();

} // namespace tolvane::shell::forms
