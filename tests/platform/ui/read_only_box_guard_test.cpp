// The read-only answer of result boxes, driven headless.
#include "platform/ui/read_only_box_guard.h"

#include "platform/ui/form_registry.h"
#include "support/forms/form_test.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::ui {

// A results form with two guarded boxes, one free box and its EXIT button.
class frmReadOnlyProbe : public TolvaneForm {
    Q_OBJECT

public:
    frmReadOnlyProbe() {
        auto* layout = new QVBoxLayout(this);
        auto addBox = [&](const char* name, const char* text) {
            auto* box = new QLineEdit(QString::fromLatin1(text), this);
            box->setObjectName(QString::fromLatin1(name));
            layout->addWidget(box);
            return box;
        };
        txtsize = addBox("txtsize", "25");
        txtexam = addBox("txtexam", "1,234.50");
        txtfree = addBox("txtfree", "");
        exitButton = new QPushButton(QStringLiteral("EXIT"), this);
        exitButton->setObjectName(QStringLiteral("Command2"));
        layout->addWidget(exitButton);
        // The guard goes on last because it needs the boxes and the exit button to exist. txtfree
        // is left out of the list on purpose: it shows that a box outside the list keeps its
        // normal behaviour.
        guardReadOnlyBoxes({txtsize, txtexam}, *exitButton);
    }

    QLineEdit* txtsize = nullptr;
    QLineEdit* txtexam = nullptr;
    QLineEdit* txtfree = nullptr;
    QPushButton* exitButton = nullptr;
};
TOLVANE_REGISTER_FORM(frmReadOnlyProbe)

} // namespace tolvane::ui

namespace {

using tolvane::ui::frmReadOnlyProbe;
using tolvane::ui::MsgButtons;
using tolvane::ui::MsgIcon;
namespace forms = tolvane::ui::forms;

class ReadOnlyBoxGuardTest : public tolvane::testsupport::FormTest {
protected:
    // The base SetUp runs before the form is fetched and shown. The fixture only borrows the form
    // by address and never deletes it.
    void SetUp() override {
        FormTest::SetUp();
        form = &forms::get<frmReadOnlyProbe>();
        forms::show(*form);
    }
    frmReadOnlyProbe* form = nullptr;
};

TEST_F(ReadOnlyBoxGuardTest, AClickOnAGuardedBoxShowsTheMessageAndMovesTheFocus) {
    // Focus starts in the free box, so finding it on the exit button after the click proves that
    // it was moved.
    focus(*form->txtfree);
    mouseClick(*form->txtexam);
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0].text,
              QStringLiteral("This form is Read Only. No changes can be made."));
    EXPECT_EQ(messageBoxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(messageBoxes()[0].icon, MsgIcon::None);
    EXPECT_EQ(messageBoxes()[0].title, QString());
    EXPECT_EQ(form->focusWidget(), form->exitButton);
    EXPECT_EQ(form->txtexam->text(), QStringLiteral("1,234.50"));

    // The count goes from 1 to 2, so the second box in the list is guarded too and the message
    // appears on every click, not just the first.
    mouseClick(*form->txtsize);
    EXPECT_EQ(messageBoxes().size(), 2u);
}

TEST_F(ReadOnlyBoxGuardTest, AGuardedBoxTakesNoTypingAndAnUnguardedOneIsLeftAlone) {
    // Focus is set directly, since a mouse click on a guarded box would raise the message and
    // break the empty check at the end, which also covers these two key presses.
    form->txtsize->setFocus();
    pressKey(*form->txtsize, Qt::Key_5);
    pressKey(*form->txtsize, Qt::Key_Backspace);
    EXPECT_EQ(form->txtsize->text(), QStringLiteral("25"));

    mouseClick(*form->txtfree);
    type(*form->txtfree, QStringLiteral("7"));
    EXPECT_EQ(form->txtfree->text(), QStringLiteral("7"));
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(ReadOnlyBoxGuardTest, TheFormsOwnCodeStillWritesTheBoxes) {
    // setText is a program write, not keyboard input, so it must get through the guard.
    form->txtexam->setText(QStringLiteral(".00"));
    EXPECT_EQ(form->txtexam->text(), QStringLiteral(".00"));
}

} // namespace

#include "read_only_box_guard_test.moc"
