/*
 * Drives the program's forms in place of a user and records what went wrong. One static Scene
 * holds the name, the failure flag, the picture count and the queues of answers; begin() replaces
 * it and installs the handlers that draw on those queues while a form's own code is running.
 * Answers must therefore be queued before the action that opens the dialog. Actions find controls
 * by object name, and their failures go through fail(), whose flag makes end() return false even
 * when a handler had no way to tell the scene.
 */
#include "scene_actions.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/document_viewer.h"
#include "platform/ui/input_box.h"
#include "platform/ui/message_box.h"
#include "state/program_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include <cstdio>
#include <deque>
#include <utility>

namespace tolvane::guide::scene {

namespace {

struct Modal {
    QString form;
    std::function<bool(ui::TolvaneForm&)> answer;
};

// What the scene under way has met and has still to meet.
struct Scene {
    QString picture;
    QDir fixtures;
    int picturesTaken = 0;
    // Set by fail() and cleared only when begin() assigns a new Scene, so a later success cannot
    // hide an earlier failure.
    bool failed = false;
    std::deque<QString> files;
    std::deque<QString> inputs;
    std::deque<QString> messages;
    std::deque<Modal> modals;
};

Scene& current() {
    static Scene scene;
    return scene;
}

// Kept outside Scene, so that begin() can replace the scene without losing the picture taker.
PictureTaker& taker() {
    static PictureTaker kept;
    return kept;
}

// Takes the front answer off its queue. An exhausted queue gives nullopt, which stays distinct
// from a queued string that happens to be empty.
std::optional<QString> nextOf(std::deque<QString>& answers) {
    if (answers.empty()) {
        return std::nullopt;
    }
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

// Only the front expectation is compared, as a prefix. With "A" and "B" queued, a message starting
// with "B" fails the scene and leaves both in place. An answer is returned either way, so the
// form's code runs on after a failure.
ui::MsgResult answerMessage(const ui::MessageBoxRequest& request) {
    auto& expected = current().messages;
    if (!expected.empty() && request.text.startsWith(expected.front())) {
        expected.pop_front();
    } else {
        fail(QStringLiteral("met the message \"%1\"").arg(request.text));
    }
    return request.buttons == ui::MsgButtons::YesNo ||
                   request.buttons == ui::MsgButtons::YesNoCancel
               ? ui::MsgResult::Yes
               : ui::MsgResult::OK;
}

void answerModal(ui::TolvaneForm& form) {
    auto& modals = current().modals;
    if (modals.empty() || modals.front().form != form.objectName()) {
        fail(QStringLiteral("met the dialog %1").arg(form.objectName()));
    } else {
        // Taken off the queue before the answer runs: a dialog opened from within the answer then
        // meets the next entry, and the answer may itself call onModal() without disturbing the
        // entry being run.
        const Modal modal = std::move(modals.front());
        modals.pop_front();
        if (!modal.answer(form)) {
            fail(QStringLiteral("could not answer the dialog %1").arg(form.objectName()));
        }
    }
    if (form.isVisible()) {
        ui::forms::hide(form); // never left waiting for a user
    }
}

// Returns fail()'s false, so callers can return it directly. The text reads as a sentence, such as
// "txtsize is no box to enter on frmVarSRS".
bool missing(const QWidget& form, const char* name, const char* why) {
    return fail(QStringLiteral("%1 %2 on %3")
                    .arg(QString::fromLatin1(name), QString::fromLatin1(why), form.objectName()));
}

// Gives null alike for a control that is absent, of another type, hidden or disabled. Qt counts
// the ancestors too, so nothing on a hidden form is usable.
template <class Control> Control* usable(QWidget& form, const char* name) {
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    return control != nullptr && control->isVisible() && control->isEnabled() ? control : nullptr;
}

} // namespace

void setPictureTaker(PictureTaker pictureTaker) {
    taker() = std::move(pictureTaker);
}

void begin(const QString& picture, const QDir& fixtures) {
    ui::forms::resetForTests();
    state::resetProgramState();
    current() = Scene{};
    current().picture = picture;
    current().fixtures = fixtures;
    ui::setFileDialogResponder(
        [](const ui::FileDialogRequest&) { return nextOf(current().files); });
    ui::setInputBoxResponder([](const ui::InputBoxRequest&) { return nextOf(current().inputs); });
    ui::setMessageBoxResponder(answerMessage);
    ui::setPrinterDialogResponder([](const ui::PrinterDialogRequest&) { return false; });
    ui::setDocumentViewerResponder([](const QString&) { return false; });
    ui::forms::setModalHook(answerModal);
}

// Leftover dialogs, messages and the picture count are checked only for a scene that reached its
// end, since one that stopped early naturally leaves some behind. Each check reports through
// fail(), which sets the flag the return value reads.
bool end(bool reached) {
    Scene& scene = current();
    if (reached && !scene.modals.empty()) {
        fail(QStringLiteral("never met the dialog %1").arg(scene.modals.front().form));
    }
    if (reached && !scene.messages.empty()) {
        fail(QStringLiteral("never met the message \"%1\"").arg(scene.messages.front()));
    }
    if (reached && scene.picturesTaken != 1) {
        fail(QStringLiteral("took %1 pictures, not one").arg(scene.picturesTaken));
    }
    // Covers a scene that returned false without giving a reason, so that no failure passes
    // silently.
    if (!reached && !scene.failed) {
        fail(QStringLiteral("did not reach its picture"));
    }
    ui::forms::setModalHook({});
    return reached && !scene.failed;
}

bool fail(const QString& why) {
    std::fprintf(stderr, "form_pictures: scene %s: %s\n", qPrintable(current().picture),
                 qPrintable(why));
    current().failed = true;
    return false;
}

const QDir& fixtures() {
    return current().fixtures;
}

QString userFile(const char* fixture, const char* userName) {
    const QString name = QString::fromLatin1(userName);
    // QFile::copy() refuses to overwrite, so a copy left by an earlier scene under the same name
    // has to go first.
    QFile::remove(name);
    if (!QFile::copy(fixtures().filePath(QString::fromLatin1(fixture)), name)) {
        fail(QStringLiteral("cannot copy the example file %1").arg(QString::fromLatin1(fixture)));
        return {};
    }
    // A copy keeps the fixture's permissions; the forms may write beside it.
    QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);
    return name;
}

// The queue is replaced only after every copy succeeded; on a failure it stays as it was.
bool answerUserFiles(const std::vector<UserFile>& files) {
    QStringList names;
    for (const UserFile& file : files) {
        names << userFile(file.fixture, file.name);
        if (names.back().isEmpty()) {
            return false;
        }
    }
    answerFiles(names);
    return true;
}

bool chooseMenu(const char* item) {
    ui::TolvaneForm* menu = ui::forms::find(QStringLiteral("frmTOLVANE"));
    if (menu == nullptr) {
        return fail(QStringLiteral("no main menu"));
    }
    ui::forms::show(*menu);
    auto* action = menu->findChild<QAction*>(QString::fromLatin1(item));
    if (action == nullptr || !action->isEnabled()) {
        return missing(*menu, item, "is no enabled menu item");
    }
    // The connected slots run inside trigger(), so any dialog they open needs its answer queued by
    // now. The events they post are delivered by the next line.
    action->trigger();
    QApplication::processEvents();
    return true;
}

ui::TolvaneForm* open(const char* item, const char* formName) {
    return chooseMenu(item) ? shown(formName) : nullptr;
}

ui::TolvaneForm* shown(const char* formName) {
    ui::TolvaneForm* form = ui::forms::find(QString::fromLatin1(formName));
    if (form == nullptr || !form->isVisible()) {
        fail(QStringLiteral("the form %1 is not shown").arg(QString::fromLatin1(formName)));
        return nullptr;
    }
    return form;
}

// Events go straight to the box, which works even if its window is not active. True means the keys
// were sent, not that the box accepted them.
bool type(QWidget& form, const char* boxName, const QString& text) {
    auto* box = usable<QLineEdit>(form, boxName);
    if (box == nullptr) {
        return missing(form, boxName, "is no box to type into");
    }
    box->setFocus(Qt::TabFocusReason);
    for (const QChar c : text) {
        // For example, 'a' becomes 'A', code 65, which is Qt::Key_A; the event's text still
        // carries the lower-case letter.
        const int key = c.toUpper().unicode(); // Qt's keys of printable ASCII are their codes
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
    return true;
}

bool enter(QWidget& form, const char* boxName, const QString& text) {
    auto* box = usable<QLineEdit>(form, boxName);
    if (box == nullptr) {
        return missing(form, boxName, "is no box to enter");
    }
    box->setFocus(Qt::TabFocusReason);
    // Sent by hand because setFocus() delivers the event only in an active window.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    // Emptied after the focus event, so that its handlers see the old text, and before typing,
    // which would otherwise add to it.
    box->clear();
    if (!type(form, boxName, text)) {
        return false;
    }
    // Runs the handlers for leaving the box, which type() alone does not. Only the event is sent;
    // the form's focus widget is unchanged until something else takes the focus or rest() clears
    // it.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
    return true;
}

bool enterAll(QWidget& form, std::initializer_list<Typed> boxes) {
    for (const Typed& typed : boxes) {
        if (!enter(form, typed.box, QString::fromLatin1(typed.text))) {
            return false;
        }
    }
    return true;
}

bool clickAll(QWidget& form, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (!click(form, name)) {
            return false;
        }
    }
    return true;
}

bool click(QWidget& form, const char* name) {
    auto* button = usable<QAbstractButton>(form, name);
    if (button == nullptr) {
        return missing(form, name, "is no button to press");
    }
    button->click();
    QApplication::processEvents();
    return true;
}

bool tick(QWidget& form, const char* name) {
    // Looked up without usable(), so a box already ticked passes even when hidden or disabled. An
    // unticked one goes through click(), which does require it to be usable.
    auto* box = form.findChild<QCheckBox*>(QString::fromLatin1(name));
    if (box == nullptr) {
        return missing(form, name, "is no check box");
    }
    return box->isChecked() || click(form, name);
}

bool choose(QWidget& form, const char* comboName, const QString& item) {
    auto* box = usable<QComboBox>(form, comboName);
    if (box == nullptr) {
        return missing(form, comboName, "is no list to choose from");
    }
    const int index = box->findText(item);
    if (index < 0) {
        return fail(QStringLiteral("%1 on %2 offers no %3")
                        .arg(QString::fromLatin1(comboName), form.objectName(), item));
    }
    box->setCurrentIndex(index);
    // Qt emits activated() only for a user's choice, not for setCurrentIndex(), so it is emitted
    // here. It also fires when the item was already the current one.
    emit box->activated(index);
    QApplication::processEvents();
    return true;
}

bool drop(QWidget& form, const char* listName, const QString& field, const char* boxName) {
    auto* list = usable<QListWidget>(form, listName);
    if (list == nullptr) {
        return missing(form, listName, "is no list of fields");
    }
    const QList<QListWidgetItem*> found = list->findItems(field, Qt::MatchExactly);
    if (found.isEmpty()) {
        return fail(QStringLiteral("%1 on %2 lists no field %3")
                        .arg(QString::fromLatin1(listName), form.objectName(), field));
    }
    // Must come before the box is pressed: the mouse events carry only a position, so the list's
    // current item is what tells which field is meant.
    list->setCurrentItem(found.front());
    auto* box = usable<QWidget>(form, boxName);
    if (box == nullptr) {
        return missing(form, boxName, "is no box to drop a field into");
    }
    // Stays inside narrow boxes: a width of 200 gives x = 8, a width of 10 gives x = 5.
    const QPointF where(qMin(8, box->width() / 2), box->height() / 2);
    const QPointF global = box->mapToGlobal(where);
    QMouseEvent press(QEvent::MouseButtonPress, where, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    // The held buttons are now none, whereas the press listed the left one as held.
    QMouseEvent release(QEvent::MouseButtonRelease, where, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(box, &release);
    QApplication::processEvents();
    return true;
}

bool rest(QWidget& form) {
    // The form's own focus, whether or not its window is the active one (a modal dialog's).
    if (QWidget* focused = form.focusWidget(); focused != nullptr) {
        // The event runs the box's leaving handlers even in an inactive window; clearFocus() then
        // takes the focus away from the box.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(focused, &out);
        focused->clearFocus();
    }
    return true;
}

bool picture(QWidget& form) {
    QApplication::processEvents(); // what the form does as it shows, before it rests
    rest(form);
    QApplication::processEvents();
    // Checked after the events have run, since leaving a box or a pending event may have hidden
    // the form.
    if (!form.isVisible()) {
        return fail(QStringLiteral("the form %1 is not shown").arg(form.objectName()));
    }
    // Counted before the taker runs, so a failed write is not reported again by end() as a missing
    // picture. setPictureTaker() must have been called before this, as calling an empty
    // std::function throws.
    ++current().picturesTaken;
    return taker()(form, current().picture) ||
           fail(QStringLiteral("cannot write the picture of %1").arg(form.objectName()));
}

// Adds no message for nullptr, leaving the reason to whichever action returned it.
bool pictured(ui::TolvaneForm* form) {
    return form != nullptr && picture(*form);
}

// Replaces what is still queued, unlike expectMessage() and onModal(), which append. Queuing a and
// b and then c leaves only c.
void answerFiles(const QStringList& files) {
    current().files.assign(files.begin(), files.end());
}

void answerInputs(const QStringList& inputs) {
    current().inputs.assign(inputs.begin(), inputs.end());
}

void expectMessage(const QString& start) {
    current().messages.push_back(start);
}

// The answer runs later, when the dialog is met, so whatever it captures by reference must live
// until then.
void onModal(const char* formName, std::function<bool(ui::TolvaneForm&)> answer) {
    current().modals.push_back({QString::fromLatin1(formName), std::move(answer)});
}

} // namespace tolvane::guide::scene
