/*
 * Hooks a message and a move of focus onto mouse presses in the given boxes.
 */
#include "datasources/forms/read_only_boxes.h"

#include "platform/ui/control_events.h"
#include "platform/ui/message_box.h"

#include <QWidget>

namespace tolvane::datasources::forms {

void guardReadOnlyBoxes(std::initializer_list<QWidget*> boxes, QWidget& focusAfter) {
    // The handlers run after this call has returned, so focusAfter must live as long as they can
    // fire.
    QWidget* target = &focusAfter;
    for (QWidget* box : boxes) {
        ui::onMouseDown(*box, [target] {
            ui::msgBox(QStringLiteral("This form is Read Only. No changes can be made."));
            target->setFocus();
            return true;
        });
    }
}

} // namespace tolvane::datasources::forms
