// A handler that runs out of memory ends with a message where the program's work starts: the
// failure never leaves the program's own code for Qt's, and the program, its windows and the
// arrow pointer stay.  The leak checker stays on: nothing is left behind.
#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_events.h"
#include "platform/ui/form.h"
#include "platform/ui/handler_entry.h"

#include "support/forms/form_test.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <new>
#include <stdexcept>

namespace tolvane {
namespace {

class HandlerEntryTest : public testsupport::FormTest {};

// A form whose handlers fail the first time each runs: a member function connected to a button,
// a functor taking the signal's argument, a MouseDown event handler and the close box.
class FailingForm : public ui::TolvaneForm {
public:
    explicit FailingForm(void (*raise)()) : raise_(raise) {
        read_ = new QPushButton(QStringLiteral("READ"), this);
        choice_ = new QCheckBox(QStringLiteral("Yes"), this);
        choice_->move(0, 40);
        box_ = new QLineEdit(this);
        box_->move(0, 70);
        connect(read_, &QPushButton::clicked, this, &FailingForm::cmdRead_Click);
        connect(choice_, &QCheckBox::toggled, this, [this](bool on) {
            if (on) {
                run(toggles);
            }
        });
        ui::onMouseDown(*box_, [this] {
            run(mouseDowns);
            return false;
        });
        resize(200, 110);
    }

    void Form_QueryUnload(bool& cancel) override {
        cancel = true;
        run(closes);
    }

    QPushButton* read_;
    QCheckBox* choice_;
    QLineEdit* box_;
    int clicks = 0;
    int toggles = 0;
    int mouseDowns = 0;
    int closes = 0;

private:
    void cmdRead_Click() { run(clicks); }
    // Counts the run; the first one runs out of memory while it holds the hourglass.
    void run(int& count) {
        ++count;
        const ui::BusyCursor busy;
        if (count == 1) {
            raise_();
        }
    }

    void (*raise_)();
};

struct Failure {
    const char* what;
    void (*raise)();
};

const Failure kFailures[] = {
    {"bad_alloc", [] { throw std::bad_alloc(); }},
    {"length_error", [] { throw std::length_error("vector::reserve"); }},
};

struct Entry {
    const char* what;
    std::function<void(FailingForm&)> act;
    int FailingForm::*count;
};

TEST_F(HandlerEntryTest, AHandlerThatRunsOutOfMemoryEndsWithTheMessageWhereItStarts) {
    const Entry entries[] = {
        // Signals emitted straight from the program's code: a failure that escaped the handler
        // would come out of the call here.
        {"a member function for a signal", [](FailingForm& form) { form.read_->click(); },
         &FailingForm::clicks},
        {"a functor taking the signal's argument",
         [](FailingForm& form) {
             form.choice_->setChecked(false);
             form.choice_->setChecked(true);
         },
         &FailingForm::toggles},
        // Events that Qt hands over.
        {"a MouseDown handler", [this](FailingForm& form) { mouseClick(*form.box_); },
         &FailingForm::mouseDowns},
        {"the close box", [](FailingForm& form) { form.close(); }, &FailingForm::closes},
    };
    const QString message = QString::fromLatin1(ui::kOutOfMemoryMessage);
    for (const Failure& failure : kFailures) {
        for (const Entry& entry : entries) {
            SCOPED_TRACE(std::string(failure.what) + " in " + entry.what);
            FailingForm form(failure.raise);
            form.show();
            const QStringList before = messageTexts();
            EXPECT_NO_THROW(entry.act(form));
            EXPECT_EQ(form.*entry.count, 1);
            EXPECT_EQ(messageTexts(), before + QStringList{message});
            EXPECT_EQ(ui::mousePointer(), ui::MousePointer::Arrow);
            EXPECT_TRUE(form.isVisible());
            // The program goes on: the next time the handler runs to its end, without a message.
            EXPECT_NO_THROW(entry.act(form));
            EXPECT_EQ(form.*entry.count, 2);
            EXPECT_EQ(messageTexts(), before + QStringList{message});
        }
    }
}

// A button clicked as the user clicks it, through Qt's event delivery.
TEST_F(HandlerEntryTest, AClickedButtonWhoseHandlerRunsOutOfMemoryLeavesTheFormWorking) {
    FailingForm form(kFailures[0].raise);
    form.show();
    click(*form.read_);
    EXPECT_EQ(messageTexts(), QStringList{QString::fromLatin1(ui::kOutOfMemoryMessage)});
    click(*form.read_);
    EXPECT_EQ(form.clicks, 2);
    EXPECT_EQ(messageTexts().size(), 1);
    EXPECT_FALSE(form.read_->isDown());
}

} // namespace
} // namespace tolvane
