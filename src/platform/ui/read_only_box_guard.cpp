/*
 * Makes a text box refuse typing, whichever of three Qt classes it is, and hooks its mouse presses
 * so that each one shows the guard's message and then moves the focus on.
 */
#include "platform/ui/read_only_box_guard.h"

#include "platform/ui/control_events.h"
#include "platform/ui/message_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

namespace tolvane::ui {

void guardReadOnlyBox(QWidget& box, QWidget& focusAfter, const ReadOnlyGuard& guard) {
    // Only the mouse is turned away from a box that stays editable by keyboard.
    if (!guard.keyboardEditable) {
        if (auto* line = qobject_cast<QLineEdit*>(&box)) {
            line->setReadOnly(true);
        } else if (auto* text = qobject_cast<QTextEdit*>(&box)) {
            text->setReadOnly(true);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box)) {
            plain->setReadOnly(true);
        }
    }
    // The handler outlives this call, so it keeps its own copy of the message and a QPointer,
    // which reads null if the target widget is destroyed before or while the message is up.
    QPointer<QWidget> target(&focusAfter);
    onMouseDown(box, [target, message = guard.message] {
        msgBox(message);
        if (target) {
            target->setFocus(Qt::OtherFocusReason);
        }
        return true; // the press does not reach the box
    });
}

void guardReadOnlyBoxes(std::initializer_list<QWidget*> boxes, QWidget& focusAfter,
                        const ReadOnlyGuard& guard) {
    for (QWidget* box : boxes) {
        if (box != nullptr) {
            guardReadOnlyBox(*box, focusAfter, guard);
        }
    }
}

} // namespace tolvane::ui
