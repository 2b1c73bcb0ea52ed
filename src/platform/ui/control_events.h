// The control events of the forms that Qt has no signal for.
#pragma once

#include <functional>

class QWidget;

namespace tolvane::ui {

// LostFocus: runs when the focus moves from the control to another control of the program.
// Switching windows or showing a message box, menu or dialog over it does not count.
void onLostFocus(QWidget& control, std::function<void()> handler);

// GotFocus: runs when the control receives the focus from another control of the program or
// from code; coming back to the window after a message box or another window does not count.
void onGotFocus(QWidget& control, std::function<void()> handler);

// MouseDown: runs when a mouse button is pressed on the control, before the control handles
// the press; return true to discard the press (the control then does not react to it).
void onMouseDown(QWidget& control, std::function<bool()> handler);

} // namespace tolvane::ui
