// The screen's mouse pointer: the hourglass during long work, the arrow otherwise.
#pragma once

namespace tolvane::ui {

enum class MousePointer { Arrow, Hourglass };

// Sets the pointer for every window of the program (not stacked: the last call holds).
void setMousePointer(MousePointer pointer);

MousePointer mousePointer();

// The hourglass for the life of the guard; the arrow again when it ends.
class BusyCursor {
public:
    BusyCursor() { setMousePointer(MousePointer::Hourglass); }
    ~BusyCursor() { setMousePointer(MousePointer::Arrow); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace tolvane::ui
