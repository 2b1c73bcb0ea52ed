// The message box of the forms.  By convention a message is the text alone with an OK button,
// no title of its own (the title bar then shows the program's name) and no icon:
// ui::msgBox(QStringLiteral("The universe size must be less than one billion."));  Tests install a
// responder that records and answers every call.
#pragma once

#include <QString>

#include <functional>

namespace tolvane::ui {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageBoxRequest {
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QString title;
};

// Shows a modal message box over the active form and returns the button pressed.  The pointer
// is the arrow while the box waits, whatever it was before.
MsgResult msgBox(const QString& text, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, const QString& title = {});

using MessageBoxResponder = std::function<MsgResult(const MessageBoxRequest&)>;

// Tests: answers every message box instead of showing one; an empty function restores the real.
void setMessageBoxResponder(MessageBoxResponder responder);

} // namespace tolvane::ui
