/*
 * Drives forms with nobody at the screen. SetUp installs responders that record each request and
 * take its answer from a first-in, first-out queue; TearDown fails the test when answers are left
 * over and then uninstalls them. Answers must be queued before the action that needs them, because
 * the responders run inside that action. The typing, clicking and menu helpers first check that
 * their target is visible and enabled, so a test cannot use what a user could not reach.
 */
#include "support/forms/form_test.h"

#include "platform/files/chosen_files.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/document_viewer.h"
#include "platform/ui/printer.h"
#include "platform/ui/program_end.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>

namespace tolvane::testsupport {

namespace {

// Yields text such as "frmInputOK.Command1" for failure messages. A top-level widget is its own
// window, so its name appears twice.
QString describe(const QWidget& widget) {
    const QWidget* window = widget.window();
    return (window != nullptr ? window->objectName() + QLatin1Char('.') : QString()) +
           widget.objectName();
}

// Picks a declining answer that the box really offers: YesNo and AbortRetryIgnore have no Cancel
// button, so they get No and Abort.
ui::MsgResult refusal(ui::MsgButtons buttons) {
    switch (buttons) {
    case ui::MsgButtons::YesNo:
    case ui::MsgButtons::YesNoCancel:
        return ui::MsgResult::No;
    case ui::MsgButtons::AbortRetryIgnore:
        return ui::MsgResult::Abort;
    default:
        return ui::MsgResult::Cancel;
    }
}

} // namespace

void FormTest::SetUp() {
    ui::forms::resetForTests();
    state::resetProgramState();
    platform::files::forgetChosenFiles();
    // Without this, hiding the last visible form could ask the application to quit in the middle
    // of a test.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setFixedClock(platform::LocalDateTime{2025, 3, 7, 14, 5, 9, 0.0});
    ui::setCurrentPrinter(&printer_);

    ui::setMessageBoxResponder([this](const ui::MessageBoxRequest& request) {
        messageBoxes_.push_back(request);
        // A queued answer is used first, even by a box with OK alone. If such a box appears before
        // a Yes/No question, it consumes the answer meant for the question.
        if (!messageAnswers_.empty()) {
            const ui::MsgResult answer = messageAnswers_.front();
            messageAnswers_.pop_front();
            return answer;
        }
        if (request.buttons == ui::MsgButtons::OK) {
            return ui::MsgResult::OK;
        }
        // ADD_FAILURE records the failure but does not stop the test, so the code under test still
        // needs an answer to go on with.
        ADD_FAILURE() << "unanswered message box: " << request.text.toStdString();
        return refusal(request.buttons);
    });
    ui::setInputBoxResponder([this](const ui::InputBoxRequest& request) {
        inputBoxes_.push_back(request);
        if (inputAnswers_.empty()) {
            ADD_FAILURE() << "unanswered input box: " << request.prompt.toStdString();
            // An empty optional stands for Cancel.
            return std::optional<QString>();
        }
        // Copied before pop_front, which destroys the element that front() refers to.
        const std::optional<QString> answer = inputAnswers_.front();
        inputAnswers_.pop_front();
        return answer;
    });
    ui::setFileDialogResponder([this](const ui::FileDialogRequest& request) {
        fileDialogs_.push_back(request);
        if (fileAnswers_.empty()) {
            ADD_FAILURE() << "unanswered file dialog " << request.ownerName.toStdString() << "."
                          << request.dialogName.toStdString();
            return std::optional<QString>();
        }
        const std::optional<QString> answer = fileAnswers_.front();
        fileAnswers_.pop_front();
        return answer;
    });
    ui::setPrinterDialogResponder([this](const ui::PrinterDialogRequest& request) {
        printerDialogs_.push_back(request);
        if (printerAnswers_.empty()) {
            ADD_FAILURE() << "unanswered printer dialog " << request.ownerName.toStdString() << "."
                          << request.dialogName.toStdString();
            return false;
        }
        const bool answer = printerAnswers_.front();
        printerAnswers_.pop_front();
        return answer;
    });
    ui::setDocumentViewerResponder([this](const QString& path) {
        // The path is recorded even when the viewer is set as unavailable.
        openedDocuments_ << path;
        return viewerAvailable_;
    });
    // Only counts the request, so control returns to the code that asked for the program to end.
    ui::setProgramEndHandler([this]() { ++programEndCount_; });
    ui::forms::setModalHook([this](ui::TolvaneForm& form) {
        // Only the front entry is compared. With A and B queued, showing B first fails here and
        // hides B, and A stays queued, so TearDown reports it as well.
        if (modalActions_.empty() || modalActions_.front().formName != form.objectName()) {
            ADD_FAILURE() << "unexpected modal form " << form.objectName().toStdString();
            ui::forms::hide(form);
            return;
        }
        // Taken off the queue before it runs, so that an action which opens another modal form
        // finds that form's entry at the front.
        const ModalAction next = modalActions_.front();
        modalActions_.pop_front();
        next.action(form);
        // The action must have hidden the form by the time it returns; otherwise the form is
        // hidden here so that the modal showing can end.
        if (form.isVisible()) {
            ADD_FAILURE() << "modal form " << form.objectName().toStdString() << " was left open";
            ui::forms::hide(form);
        }
    });
}

void FormTest::TearDown() {
    // These are EXPECT checks, not ASSERT, so a leftover answer does not skip the cleanup below.
    EXPECT_TRUE(messageAnswers_.empty()) << "queued message box answers were not used";
    EXPECT_TRUE(inputAnswers_.empty()) << "queued input box answers were not used";
    EXPECT_TRUE(fileAnswers_.empty()) << "queued file dialog answers were not used";
    EXPECT_TRUE(printerAnswers_.empty()) << "queued printer dialog answers were not used";
    EXPECT_TRUE(modalActions_.empty()) << "queued modal form actions were not used";
    ui::forms::resetForTests();
    ui::setMousePointer(ui::MousePointer::Arrow);
    // The responders and the printer pointer refer to members of this fixture, and googletest
    // destroys the fixture after each test, so none may stay installed.
    ui::setMessageBoxResponder({});
    ui::setInputBoxResponder({});
    ui::setFileDialogResponder({});
    ui::setPrinterDialogResponder({});
    ui::setDocumentViewerResponder({});
    ui::setProgramEndHandler({});
    ui::setCurrentPrinter(nullptr);
    platform::setFixedClock(std::nullopt);
    state::resetProgramState();
}

// Existing text is kept: typing "5" with the cursor after "12" gives "125", provided the box
// accepts the key. Use enter to replace the text.
void FormTest::type(QWidget& box, const QString& text) {
    if (!box.isVisible() || !box.isEnabled()) {
        ADD_FAILURE() << "cannot type into " << describe(box).toStdString()
                      << ": it is hidden or disabled";
        return;
    }
    QTest::keyClicks(&box, text);
}

void FormTest::pressKey(QWidget& box, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!box.isVisible() || !box.isEnabled()) {
        ADD_FAILURE() << "cannot press a key in " << describe(box).toStdString()
                      << ": it is hidden or disabled";
        return;
    }
    QTest::keyClick(&box, key, modifiers);
}

void FormTest::click(QAbstractButton& button) {
    if (!button.isVisible() || !button.isEnabled()) {
        ADD_FAILURE() << "cannot click " << describe(button).toStdString()
                      << ": it is hidden or disabled";
        return;
    }
    // Option buttons and check boxes react only on their indicator and label, and the centre of a
    // wide one may lie beyond both. A width of 200 gives x = 8, a width of 10 gives x = 5.
    QPoint where = button.rect().center();
    if (qobject_cast<QRadioButton*>(&button) != nullptr ||
        qobject_cast<QCheckBox*>(&button) != nullptr) {
        where = QPoint(qMin(8, button.width() / 2), button.height() / 2); // on the indicator
    }
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, where);
}

void FormTest::mouseClick(QWidget& control) {
    if (!control.isVisible() || !control.isEnabled()) {
        ADD_FAILURE() << "cannot click " << describe(control).toStdString()
                      << ": it is hidden or disabled";
        return;
    }
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier,
                      QPoint(qMin(8, control.width() / 2), control.height() / 2));
}

// QAction::trigger does nothing on a disabled action, so without this check the test would carry
// on as if the item had been chosen.
void FormTest::chooseMenu(QAction& item) {
    if (!item.isEnabled() || !item.isVisible()) {
        ADD_FAILURE() << "cannot choose menu item " << item.objectName().toStdString()
                      << ": it is disabled or hidden";
        return;
    }
    item.trigger();
}

ui::TolvaneForm& FormTest::showMainMenu() {
    auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
    ui::forms::show(menu);
    return menu;
}

ui::TolvaneForm& FormTest::openFromMenu(const QString& itemName, const QString& formName) {
    ui::TolvaneForm& menu = showMainMenu();
    chooseMenu(menuItem(menu, itemName));
    ui::TolvaneForm* form = ui::forms::find(formName);
    // A reference cannot be returned for a missing form, so this throws, which googletest reports
    // as a failure of the test.
    if (form == nullptr) {
        throw std::runtime_error("no form " + formName.toStdString());
    }
    EXPECT_TRUE(form->isVisible()) << itemName.toStdString();
    EXPECT_FALSE(menu.isVisible()) << itemName.toStdString();
    return *form;
}

// Qt delivers a focus event by itself only in an active window, which a headless run may lack, so
// one is also sent by hand. In an active window the handlers can therefore run twice.
void FormTest::focus(QWidget& control) {
    control.setFocus(Qt::TabFocusReason);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&control, &in);
}

// Only the event is sent; Qt's own record of the focused widget does not change.
void FormTest::leave(QWidget& control) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&control, &out);
}

// The order matters: focus handlers see the old text, and focus-out handlers see the finished new
// text. clear() empties the box without passing through its key handling.
void FormTest::enter(QWidget& form, const QString& boxName, const QString& text) {
    auto& box = control<QLineEdit>(form, boxName);
    focus(box);
    box.clear();
    type(box, text);
    leave(box);
}

// A form may refuse to close; the result is not checked here, so the test must look at the form's
// visibility itself.
void FormTest::closeByUser(QWidget& form) {
    form.close();
}

void FormTest::switchTo(ui::TolvaneForm& form) {
    if (!form.isVisible()) {
        ADD_FAILURE() << "cannot switch to hidden form " << form.objectName().toStdString();
        return;
    }
    form.activateWindow();
    // activateWindow only makes a request; pending events are processed so that handlers can run
    // before the test goes on.
    QCoreApplication::processEvents();
}

void FormTest::answerNextMessageBox(ui::MsgResult answer) {
    messageAnswers_.push_back(answer);
}

// Lists the boxes shown since the test began, oldest first, including those answered from the
// queue.
QStringList FormTest::messageTexts() const {
    QStringList texts;
    for (const ui::MessageBoxRequest& request : messageBoxes_) {
        texts << request.text;
    }
    return texts;
}

void FormTest::answerNextInputBox(const QString& text) {
    inputAnswers_.push_back(text);
}

// Differs from answering with an empty text, which is a reply with nothing typed.
void FormTest::cancelNextInputBox() {
    inputAnswers_.push_back(std::nullopt);
}

void FormTest::answerNextFileDialog(const QString& path) {
    fileAnswers_.push_back(path);
}

void FormTest::cancelNextFileDialog() {
    fileAnswers_.push_back(std::nullopt);
}

void FormTest::answerNextPrinterDialog(bool accept) {
    printerAnswers_.push_back(accept);
}

void FormTest::onNextModal(const QString& formName, std::function<void(ui::TolvaneForm&)> action) {
    modalActions_.push_back(ModalAction{formName, std::move(action)});
}

// Line ends are stripped, and a final newline adds no empty line: "a\nb\n" gives two entries.
QStringList FormTest::fileLines(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        lines << in.readLine();
    }
    return lines;
}

QString FormTest::fixture(const QString& relativePath) {
    return QStringLiteral(TOLVANE_FIXTURES_DIR) + QLatin1Char('/') + relativePath;
}

} // namespace tolvane::testsupport
