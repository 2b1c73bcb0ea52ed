/*
 * Shows a modal message box, or hands the request to an installed responder instead. msgBox()
 * first settles the text, then either returns the responder's answer or translates buttons and
 * icon to Qt's values, runs the box and translates the pressed button back through resultOf(). The
 * responder is one per process and is consulted on every call.
 */
#include "platform/ui/message_box.h"

#include "platform/isolation/watched_file.h"
#include "platform/ui/dialog_owner.h"
#include "platform/ui/program_title.h"

#include <QApplication>
#include <QMessageBox>

namespace tolvane::ui {

namespace {

// Returns a reference, so that setMessageBoxResponder() assigns to the same object msgBox() reads.
MessageBoxResponder& responder() {
    static MessageBoxResponder instance;
    return instance;
}

QMessageBox::StandardButtons standardButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return QMessageBox::Ok;
    case MsgButtons::OKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only by a value outside the enumeration; the box still gets a button to close it.
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MsgResult resultOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return MsgResult::OK;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Retry:
        return MsgResult::Retry;
    case QMessageBox::Abort:
        return MsgResult::Abort;
    case QMessageBox::Ignore:
        return MsgResult::Ignore;
    // Takes in Cancel itself and any button not listed above, so an unexpected answer never counts
    // as consent.
    default:
        return MsgResult::Cancel;
    }
}

} // namespace

MsgResult msgBox(const QString& message, MsgButtons buttons, MsgIcon icon, const QString& title) {
    // A read the user cancelled is told by its note alone, whatever sentence the caller put
    // before it ("The program cannot open your input file."): the user cancelled, nothing failed.
    const auto cancelled = platform::isolation::cancelledReadNote(message.toStdString());
    const QString text = cancelled ? QString::fromStdString(*cancelled) : message;
    // The responder receives the text after the replacement above but the title as the caller gave
    // it; boxTitle() is applied for the real box alone.
    const MessageBoxRequest request{text, buttons, icon, title};
    if (responder()) {
        return responder()(request);
    }
    QWidget* owner = dialogOwner();
    QMessageBox box(standardIcon(icon), boxTitle(title), text, standardButtons(buttons), owner);
    // Messages can carry file names, and automatic detection could take a "<" in them for markup.
    box.setTextFormat(Qt::PlainText);
    // Pushed on top of any override already set, such as the wait cursor of long work, which the
    // restore after exec() brings back.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    QApplication::restoreOverrideCursor();
    return resultOf(answer);
}

void setMessageBoxResponder(MessageBoxResponder newResponder) {
    responder() = std::move(newResponder);
}

} // namespace tolvane::ui
