#include "platform/ui/form.h"

#include "platform/ui/form_registry.h"
#include "platform/ui/help_key.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace tolvane::ui {

TolvaneForm::TolvaneForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

void TolvaneForm::closeEvent(QCloseEvent* event) {
    // The close box: the form may refuse; otherwise it is unloaded as a whole.
    bool cancel = false;
    Form_QueryUnload(cancel);
    event->ignore();
    if (!cancel) {
        forms::closedByUser(*this);
    }
}

void TolvaneForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        forms::formHidden(*this);
        emit hidden();
    }
}

void TolvaneForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        runHelpKey();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tolvane::ui
