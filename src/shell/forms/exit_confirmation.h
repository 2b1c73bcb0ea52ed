// The question the close box of the main menu and of the results forms asks.
#pragma once

namespace tolvane::shell::forms {

// Asks "Do you want to exit TOLVANE?" (Yes and No, question icon, title "TOLVANE").  Yes ends
// the program at once.  Sets cancel (the close does not go on) and returns true when the user
// answered No, so that a results form can add its own steps for No:
//   void Form_QueryUnload(bool& cancel) override {
//       if (shell::forms::ExitConfirmation(cancel)) { ... steps for No ... }
//   }
bool ExitConfirmation(bool& cancel);

} // namespace tolvane::shell::forms
