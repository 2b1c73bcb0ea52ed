// Form tests: drive the real forms headless, with every message box, input box, file and
// printer dialog, modal form, document viewer, printer, clock and program end answered here.
//
//   #include "support/forms/form_test.h"
//   class VarSrsFormTest : public tolvane::testsupport::FormTest {};
//   TEST_F(VarSrsFormTest, RefusesLetters) {
//       auto& form = tolvane::ui::forms::get<frmVarSRS>();
//       tolvane::ui::forms::show(form);
//       type(control<QLineEdit>(form, "txtsize"), "12a3");
//       EXPECT_EQ(control<QLineEdit>(form, "txtsize").text(), "123");
//       answerNextMessageBox(ui::MsgResult::OK);        // optional for OK-only boxes
//       answerNextFileDialog(fixture("sample.txt"));     // or cancelNextFileDialog()
//       onNextModal("frmInputOK", [&](ui::TolvaneForm& f) { click(control<QPushButton>(f,
//       "Command1")); });
//       click(control<QPushButton>(form, "Command7"));
//       EXPECT_EQ(messageTexts(), QStringList{"..."});
//       EXPECT_EQ(printer().pages().at(0).at(3), "...");
//   }
//
// Every message box is recorded.  One with an OK button alone is answered OK when nothing was
// queued; any other unqueued box, file dialog, printer dialog, input box or modal form fails
// the test (and is cancelled or hidden, so the test never hangs).  Each test starts with a fresh
// form registry, a fresh ProgramState, the clock fixed at 3/7/2025 2:05:09 PM, and the capturing
// printer as the current printer; EXIT and Yes to "Do you want to exit" are recorded in
// programEndCount() instead of ending the test.
#pragma once

#include "platform/basic/clock.h"
#include "platform/ui/capturing_printer.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/input_box.h"
#include "platform/ui/message_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <ostream>

// A failed comparison of texts shows the texts, not their bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvane::testsupport {

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Controls -----------------------------------------------------------------------------
    // The child of a form with that object name and type; throws (failing the test) when none.
    template <class T = QWidget> T& control(QObject& form, const QString& name) {
        T* found = form.findChild<T*>(name);
        if (found == nullptr) {
            throw std::runtime_error("no control " + name.toStdString() + " on " +
                                     form.objectName().toStdString());
        }
        return *found;
    }
    // A menu item (QAction) of a form by its object name.
    QAction& menuItem(QObject& form, const QString& name) { return control<QAction>(form, name); }

    // The user's actions --------------------------------------------------------------------
    // Types text into a box key by key (each key goes through the box's key filter).
    void type(QWidget& box, const QString& text);
    // One key (for example Qt::Key_Backspace, Qt::Key_Delete).
    void pressKey(QWidget& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Clicks a button, option button or check box as the user does (it must be visible and
    // enabled; fails the test otherwise).
    void click(QAbstractButton& button);
    // A mouse press and release on any control (MouseDown handlers run).
    void mouseClick(QWidget& control);
    // Chooses a menu item (it must be enabled); runs its Click handler.
    void chooseMenu(QAction& item);
    // The main menu, shown as the title form leaves it.
    ui::TolvaneForm& showMainMenu();
    // Shows the main menu and chooses one of its items, as the user opens a method; the form
    // that the item opens (named formName, or of type T) must be visible and the menu hidden.
    ui::TolvaneForm& openFromMenu(const QString& itemName, const QString& formName);
    template <class T> T& openFromMenu(const QString& itemName) {
        return static_cast<T&>(
            openFromMenu(itemName, ui::forms::nameOfClass(T::staticMetaObject.className())));
    }
    // Gives a control the focus, and takes it away again (LostFocus handlers run).
    void focus(QWidget& control);
    void leave(QWidget& control);
    // Fills the text box `boxName` of `form` as the user does and tabs on: focus, the old text
    // cleared, the keys typed, the focus taken away.
    void enter(QWidget& form, const QString& boxName, const QString& text);
    // The user closes a form by its close box (Form_QueryUnload runs).
    void closeByUser(QWidget& form);
    // The user switches to a visible form from another form of the program.
    void switchTo(ui::TolvaneForm& form);

    // Message boxes -------------------------------------------------------------------------
    void answerNextMessageBox(ui::MsgResult answer);
    const std::vector<ui::MessageBoxRequest>& messageBoxes() const { return messageBoxes_; }
    QStringList messageTexts() const;

    // Input boxes ---------------------------------------------------------------------------
    void answerNextInputBox(const QString& text);
    void cancelNextInputBox();
    const std::vector<ui::InputBoxRequest>& inputBoxes() const { return inputBoxes_; }

    // File and printer dialogs -----------------------------------------------------------------
    void answerNextFileDialog(const QString& path);
    void cancelNextFileDialog();
    const std::vector<ui::FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
    void answerNextPrinterDialog(bool accept);
    const std::vector<ui::PrinterDialogRequest>& printerDialogs() const { return printerDialogs_; }

    // Modal forms: the action runs inside the modal showing of the named form; it must end the
    // showing (hide the form, usually by clicking its OK).
    void onNextModal(const QString& formName, std::function<void(ui::TolvaneForm&)> action);

    // Printer, viewer, clock, program end ----------------------------------------------------
    ui::CapturingPrinter& printer() { return printer_; }
    // Whether the next documents open in a viewer (true by default).
    void setViewerAvailable(bool available) { viewerAvailable_ = available; }
    const QStringList& openedDocuments() const { return openedDocuments_; }
    void fixClock(const platform::LocalDateTime& when) { platform::setFixedClock(when); }
    int programEndCount() const { return programEndCount_; }

    // Files ---------------------------------------------------------------------------------
    // A path under tests/fixtures.
    static QString fixture(const QString& relativePath);
    // The lines of a text file the program wrote (a failed open fails the test).
    static QStringList fileLines(const QString& path);

private:
    struct ModalAction {
        QString formName;
        std::function<void(ui::TolvaneForm&)> action;
    };

    std::vector<ui::MessageBoxRequest> messageBoxes_;
    std::deque<ui::MsgResult> messageAnswers_;
    std::vector<ui::InputBoxRequest> inputBoxes_;
    std::deque<std::optional<QString>> inputAnswers_;
    std::vector<ui::FileDialogRequest> fileDialogs_;
    std::deque<std::optional<QString>> fileAnswers_;
    std::vector<ui::PrinterDialogRequest> printerDialogs_;
    std::deque<bool> printerAnswers_;
    std::deque<ModalAction> modalActions_;
    ui::CapturingPrinter printer_;
    bool viewerAvailable_ = true;
    QStringList openedDocuments_;
    int programEndCount_ = 0;
};

} // namespace tolvane::testsupport
