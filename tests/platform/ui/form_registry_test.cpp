// The form registry: one default instance per form, Load once, Activate when the form becomes
// the active one among the program's forms, modal showing, unload and the close box.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace tolvane::ui {

// Counts its handlers; its box starts with the design text "design".
class frmCounting : public TolvaneForm {
    Q_OBJECT

public:
    frmCounting() {
        auto* layout = new QVBoxLayout(this);
        box = new QLineEdit(QStringLiteral("design"), this);
        // Tests find the controls by these names, as the modal test does with "Text1" and
        // "Command1".
        box->setObjectName(QStringLiteral("Text1"));
        layout->addWidget(box);
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("Command1"));
        layout->addWidget(ok);
        // Hides the form without unloading it. For a form shown modally this is what ends the
        // showing and returns control to the caller of showModal.
        connect(ok, &QPushButton::clicked, this, [this]() { forms::hide(*this); });
    }
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    // Setting cancel to true refuses the close; the form then stays loaded and visible.
    void Form_QueryUnload(bool& cancel) override { cancel = refuseClose; }
    void Form_Unload() override { ++unloadsSeen(); }

    // Shared by all instances, since unloading destroys the form and a count kept in a member
    // would go with it. The count also covers the derived forms and is not reset between tests, so
    // compare it with a value taken beforehand.
    static int& unloadsSeen() {
        static int count = 0;
        return count;
    }

    QLineEdit* box = nullptr;
    QPushButton* ok = nullptr;
    int loads = 0;
    int activations = 0;
    bool refuseClose = false;
};
// Registration makes a form known by its name, for isRegistered and find. The modal dialog further
// down has none and is reached only by its type, through forms::get.
TOLVANE_REGISTER_FORM(frmCounting)

class frmOther : public frmCounting {
    Q_OBJECT
};
// Inherits the counters and controls but is a form in its own right, with its own default
// instance, which gives the tests a second window to switch to.
TOLVANE_REGISTER_FORM(frmOther)

class frmModalDialog : public frmCounting {
    Q_OBJECT
};

} // namespace tolvane::ui

namespace {

using namespace tolvane::ui;
using tolvane::testsupport::FormTest;

class FormRegistryTest : public FormTest {};

TEST_F(FormRegistryTest, DefaultInstanceIsCreatedOnceAndLoadedOnce) {
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmCounting")));
    // The first get creates the form and runs Form_Load; the second returns the same object, so
    // the load count stays at one.
    frmCounting& first = forms::get<frmCounting>();
    frmCounting& again = forms::get<frmCounting>();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first.loads, 1);
    EXPECT_EQ(first.objectName(), QStringLiteral("frmCounting"));
    EXPECT_FALSE(first.isVisible()) << "loading does not show the form";
    EXPECT_EQ(first.activations, 0);
}

TEST_F(FormRegistryTest, FormsAreFoundByNameWhenBuilt) {
    EXPECT_TRUE(forms::isRegistered(QStringLiteral("frmCounting")));
    EXPECT_FALSE(forms::isRegistered(QStringLiteral("frmNotBuilt")));
    EXPECT_EQ(forms::find(QStringLiteral("frmNotBuilt")), nullptr);
    // Finding a registered form by name also creates and loads it, as get does. Both ways lead to
    // the same instance, so it has loaded once after both calls.
    TolvaneForm* byName = forms::find(QStringLiteral("frmOther"));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName, &forms::get<frmOther>());
    EXPECT_EQ(forms::get<frmOther>().loads, 1);
}

TEST_F(FormRegistryTest, ShowingActivatesOnlyWhenTheFormBecomesActive) {
    // Getting both forms first loads them without activating either, so every activation counted
    // below comes from show. For the first form the count goes 1 when shown, still 1 when shown
    // again, 2 after the other form was active, and 3 after being hidden.
    frmCounting& a = forms::get<frmCounting>();
    frmOther& b = forms::get<frmOther>();
    forms::show(a);
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.activations, 1);
    forms::show(a);
    EXPECT_EQ(a.activations, 1) << "showing the active form again does not activate it";
    forms::show(b);
    EXPECT_EQ(b.activations, 1);
    forms::show(a);
    EXPECT_EQ(a.activations, 2) << "a visible form that is not active is activated";
    forms::hide(a);
    forms::show(a);
    EXPECT_EQ(a.activations, 3) << "a form hidden and shown again is activated again";
    EXPECT_EQ(forms::activeForm(), &a);
}

TEST_F(FormRegistryTest, UserSwitchingBetweenFormsActivates) {
    frmCounting& a = forms::get<frmCounting>();
    frmOther& b = forms::get<frmOther>();
    forms::show(a);
    forms::show(b);
    // Lets the window events of the two showings arrive before the switch, so that they cannot be
    // mistaken for it.
    QCoreApplication::processEvents();
    switchTo(a);
    // One activation came from show and one from the switch; the second form reaches two in the
    // same way.
    EXPECT_EQ(a.activations, 2);
    EXPECT_EQ(forms::activeForm(), &a);
    switchTo(b);
    EXPECT_EQ(b.activations, 2);
}

TEST_F(FormRegistryTest, ReturningFromARealMessageBoxDoesNotActivate) {
    frmCounting& a = forms::get<frmCounting>();
    forms::show(a);
    QCoreApplication::processEvents();
    setMessageBoxResponder({}); // the real QMessageBox, answered by the timer below
    // Scheduled before msgBox, which blocks until the box is answered; the timer fires in the
    // box's own event loop.
    QTimer::singleShot(50, []() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(msgBox(QStringLiteral("Check")), MsgResult::OK);
    // The window becomes active again through events that arrive after the box has closed. They
    // are processed here, and a click in the form follows, to give a wrong activation every chance
    // to be counted.
    QCoreApplication::processEvents();
    QTest::mouseClick(a.box, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(a.activations, 1);
}

TEST_F(FormRegistryTest, ModalShowingEndsWhenTheDialogHidesItself) {
    frmCounting& opener = forms::get<frmCounting>();
    forms::show(opener);
    frmModalDialog& dialog = forms::get<frmModalDialog>();
    bool ranInsideModal = false;
    // The handler is set before showModal, which does not return until the dialog is hidden. It
    // runs while the dialog is open: it checks the modal state, fills in the box and clicks the
    // button whose handler hides the form.
    onNextModal(QStringLiteral("frmModalDialog"), [&](TolvaneForm& form) {
        ranInsideModal = form.isVisible() && static_cast<frmModalDialog&>(form).isShownModal();
        control<QLineEdit>(form, QStringLiteral("Text1")).setText(QStringLiteral("answer"));
        click(control<QPushButton>(form, QStringLiteral("Command1")));
    });
    forms::showModal(dialog);
    EXPECT_TRUE(ranInsideModal);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isShownModal());
    // Hiding leaves the dialog loaded, so its controls still hold what was entered; unloading it
    // first would lose the answer.
    EXPECT_EQ(dialog.box->text(), QStringLiteral("answer")) << "the caller reads the controls";
    EXPECT_EQ(dialog.activations, 1);
    EXPECT_EQ(forms::activeForm(), &opener);
    EXPECT_EQ(opener.activations, 1) << "coming back from the dialog does not activate";
}

TEST_F(FormRegistryTest, UnloadDestroysAndTheNextUseLoadsAfresh) {
    // This reference is dead once the form has been unloaded, so the checks after that use the
    // static counter, the registry and a newly fetched instance.
    frmCounting& first = forms::get<frmCounting>();
    first.box->setText(QStringLiteral("typed"));
    forms::show(first);
    const int unloadsBefore = frmCounting::unloadsSeen();
    forms::unload<frmCounting>();
    EXPECT_EQ(frmCounting::unloadsSeen(), unloadsBefore + 1);
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmCounting")));
    // The active form was the one destroyed, so the registry must forget it and not keep a pointer
    // to it.
    EXPECT_EQ(forms::activeForm(), nullptr);
    frmCounting& second = forms::get<frmCounting>();
    EXPECT_EQ(second.loads, 1);
    // The typed text went with the old instance; the new one is built by the constructor again and
    // starts from "design".
    EXPECT_EQ(second.box->text(), QStringLiteral("design"));
}

TEST_F(FormRegistryTest, CloseBoxCanBeRefused) {
    frmCounting& form = forms::get<frmCounting>();
    form.refuseClose = true;
    forms::show(form);
    // Closes the form as a user would, which asks Form_QueryUnload first. The refusal must stop
    // both the unload and the end of the program, although this is the only visible form.
    closeByUser(form);
    EXPECT_TRUE(forms::isLoaded(QStringLiteral("frmCounting")));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(programEndCount(), 0);
}

TEST_F(FormRegistryTest, ClosingTheLastVisibleFormEndsTheProgram) {
    frmCounting& a = forms::get<frmCounting>();
    frmOther& b = forms::get<frmOther>();
    forms::show(a);
    forms::show(b);
    // Closing a form by its close box unloads it, but the program ends only when no visible form
    // is left. The first form is still showing here, so the count stays at zero until it is closed
    // too.
    closeByUser(b);
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmOther")));
    EXPECT_EQ(programEndCount(), 0) << "another form is still visible";
    closeByUser(a);
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmCounting")));
    // The end of the program is counted, not carried out, so the test can go on and check that it
    // was asked for exactly once.
    EXPECT_EQ(programEndCount(), 1);
}

} // namespace

#include "form_registry_test.moc"
