/*
 * Keeps at most one override cursor on Qt's stack by remembering whether the hourglass is shown.
 */
#include "platform/ui/busy_cursor.h"

#include <QApplication>

namespace tolvane::ui {

namespace {
bool& hourglassShown() {
    static bool shown = false;
    return shown;
}
} // namespace

void setMousePointer(MousePointer pointer) {
    const bool wantHourglass = pointer == MousePointer::Hourglass;
    // A second Hourglass call pushes nothing, so one Arrow call restores the pointer, even inside
    // nested guards.
    if (wantHourglass == hourglassShown()) {
        return;
    }
    if (wantHourglass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
    hourglassShown() = wantHourglass;
}

MousePointer mousePointer() {
    return hourglassShown() ? MousePointer::Hourglass : MousePointer::Arrow;
}

} // namespace tolvane::ui
