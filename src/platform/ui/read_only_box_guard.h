// The read-only answer of result boxes: a mouse press on a guarded box, with any button, is
// answered with "This form is Read Only. No changes can be made." (OK only, no title, no icon);
// then the focus goes to the form's fixed button (its "EXIT" or "Main Menu").  The press itself
// is discarded, and the box takes no typing either, so what a results form shows is always the
// run's own figures; its text can still be selected and copied with the keyboard.
//
//   ui::guardReadOnlyBoxes({txtsize, txtexam, txtNonzero}, *Command2);
#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

namespace tolvane::ui {

inline const QString kReadOnlyFormMessage =
    QStringLiteral("This form is Read Only. No changes can be made.");

// What a form's copy of the guard says and allows; the defaults are those of the results forms.
struct ReadOnlyGuard {
    QString message = kReadOnlyFormMessage;
    // true: the box still takes typing when reached with the Tab key (an input form's boxes
    // that the user may correct but not click into); false: the box takes no typing at all.
    bool keyboardEditable = false;
};

// Guards one box; `focusAfter` receives the focus after the message.
void guardReadOnlyBox(QWidget& box, QWidget& focusAfter, const ReadOnlyGuard& guard = {});

// Guards each of the boxes in the same way.
void guardReadOnlyBoxes(std::initializer_list<QWidget*> boxes, QWidget& focusAfter,
                        const ReadOnlyGuard& guard = {});

} // namespace tolvane::ui
