/*
 * Turns a click on the close box into a cancelled unload, a hidden form and a flag that lasts
 * until the program next shows it.
 */
#include "datasources/forms/picker_dialog.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"

#include <QShowEvent>

namespace tolvane::datasources::forms {

PickerDialog::PickerDialog() {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void PickerDialog::Form_QueryUnload(bool& cancel) {
    cancel = true;
    closedWithoutChoice_ = true;
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
}

void PickerDialog::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, such as a restore after minimizing, and
    // keeps the flag.
    if (!event->spontaneous()) {
        closedWithoutChoice_ = false;
    }
    ui::TolvaneForm::showEvent(event);
}

} // namespace tolvane::datasources::forms
