/*
 * Chooses the owner afresh on each call, passing over an active form that is not visible.
 */
#include "platform/ui/dialog_owner.h"

#include "platform/ui/form_registry.h"

#include <QApplication>

namespace tolvane::ui {

QWidget* dialogOwner() {
    QWidget* owner = forms::activeForm();
    if (owner == nullptr || !owner->isVisible()) {
        owner = QApplication::activeWindow();
    }
    return owner;
}

} // namespace tolvane::ui
