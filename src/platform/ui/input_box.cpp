/*
 * Asks through a modal text dialog, unless a responder is installed, which then answers instead.
 */
#include "platform/ui/input_box.h"

#include "platform/ui/dialog_owner.h"
#include "platform/ui/program_title.h"

#include <QApplication>
#include <QInputDialog>

namespace tolvane::ui {

namespace {
InputBoxResponder& responder() {
    static InputBoxResponder instance;
    return instance;
}
} // namespace

std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                const QString& defaultText) {
    const InputBoxRequest request{prompt, title, defaultText};
    if (responder()) {
        return responder()(request);
    }
    QWidget* owner = dialogOwner();
    QInputDialog dialog(owner);
    dialog.setWindowTitle(boxTitle(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    // Qt stacks override cursors: the arrow covers a busy pointer while the dialog runs, and the
    // matching restore brings the earlier one back.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int accepted = dialog.exec();
    QApplication::restoreOverrideCursor();
    // An empty text confirmed with OK passes this check and is returned as a value.
    if (accepted != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

void setInputBoxResponder(InputBoxResponder newResponder) {
    responder() = std::move(newResponder);
}

} // namespace tolvane::ui
