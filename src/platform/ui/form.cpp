#include "platform/ui/form.h"

#include "platform/ui/form_registry.h"
#include "platform/ui/help_key.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace tolvane::ui {

TolvaneForm::TolvaneForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

void TolvaneForm::closeEvent(QCloseEvent* event) {
    // The close box: the form may refuse; otherwise it is unloaded as a whole.
    event->ignore();
    runHandler([this] {
        bool cancel = false;
        Form_QueryUnload(cancel);
        if (!cancel) {
            forms::closedByUser(*this);
        }
    });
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
        runHandler(runHelpKey);
        return;
    }
    // Enter and Return press the focused command button, as on the desktop the forms come
    // from; a plain window, unlike a dialog, leaves them to the button, which ignores them.
    // Text boxes and other controls pass them on unused, and then they press nothing.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool unmodified = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && unmodified && !event->isAutoRepeat()) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (button != nullptr && button->isVisible() && button->isEnabled() &&
            button->window() == this) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace tolvane::ui
