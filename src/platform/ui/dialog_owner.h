// The window that a message box or input box opens over.
#pragma once

class QWidget;

namespace tolvane::ui {

// The program's active form while it is shown, else the application's active window (which
// may be none).
QWidget* dialogOwner();

} // namespace tolvane::ui
