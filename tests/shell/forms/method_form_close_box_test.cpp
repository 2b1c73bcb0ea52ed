// The close box of the forms the main menu opens: a method form is left through its own
// buttons, so its close box leaves it on the screen as it was and says nothing.  The one
// exception is the error-rate sample-size form, which has no close handling of its own: closing
// it, the only form on the screen, would end the program, so it asks first.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"
#include "shell/main_menu_table.h"

#include <QLineEdit>

namespace {

using namespace tolvane;

class MethodFormCloseBox : public testsupport::FormTest {};

TEST_F(MethodFormCloseBox, EachMethodFormStaysAsItWasAndSaysNothing) {
    const QString asksToExit = QStringLiteral("frmVarErrorRate");
    int checked = 0;
    for (const shell::MainMenuEntry& entry : shell::mainMenuTable()) {
        if (entry.opens.empty()) {
            continue;
        }
        const QString item = QString::fromUtf8(entry.name.data(), entry.name.size());
        const QString name = QString::fromUtf8(entry.opens.data(), entry.opens.size());
        SCOPED_TRACE(name.toStdString());
        ui::TolvaneForm& form = openFromMenu(item, name);
        // What the user typed stays typed.
        auto* box = form.findChild<QLineEdit*>(QStringLiteral("txtauditname"));
        const bool typed = box != nullptr && box->isVisible();
        if (typed) {
            box->setText(QStringLiteral("KEPT"));
        }
        const auto messagesBefore = messageBoxes().size();
        if (name == asksToExit) {
            answerNextMessageBox(ui::MsgResult::No);
        }
        closeByUser(form);
        if (name == asksToExit) {
            ASSERT_EQ(messageBoxes().size(), messagesBefore + 1);
            EXPECT_EQ(messageBoxes().back().text, "Do you want to exit TOLVANE?");
        } else {
            EXPECT_EQ(messageBoxes().size(), messagesBefore);
        }
        ASSERT_EQ(ui::forms::loadedInstance(name), &form);
        EXPECT_TRUE(form.isVisible());
        if (typed) {
            EXPECT_EQ(box->text(), "KEPT");
        }
        EXPECT_EQ(programEndCount(), 0);
        ui::forms::hide(form);
        ++checked;
    }
    EXPECT_EQ(checked, 29); // every method of the main menu
}

} // namespace
