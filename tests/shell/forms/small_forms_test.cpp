// The hint dialog, which nothing opens, and the background form, which nothing loads.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"
#include "shell/forms/frmBackground.h"
#include "shell/forms/frmHint.h"
#include "shell/forms/frmTOLVANE.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace tolvane;
using namespace tolvane::shell;
using namespace tolvane::shell::forms;
using tolvane::testsupport::FormTest;

class SmallShellFormsTest : public FormTest {};

TEST_F(SmallShellFormsTest, HintShowsItsTwoLineTextAndOkHidesIt) {
    frmHint& hint = ui::forms::get<frmHint>();
    // Showing is a step of its own: the label's width, which the wrapping check below relies on,
    // is read from a form that is on the screen.
    ui::forms::show(hint);
    EXPECT_EQ(hint.windowTitle(), QStringLiteral("Helpful Hint"));
    QLabel& text = control<QLabel>(hint, "Label1");
    EXPECT_EQ(text.text(), QStringLiteral("For best results, maximize        each help screen."));
    const int lineHeight = QFontMetrics(text.font()).lineSpacing();
    // The height is asked for at the label's present width, so the check follows the font in use.
    // Text that fitted on one line would need about one line spacing and fail.
    EXPECT_GE(text.heightForWidth(text.width()), 2 * lineHeight) << "breaks into two lines";
    EXPECT_EQ(control<QCheckBox>(hint, "chkmessage").text(),
              QStringLiteral("Don't show me this message again."));
    click(control<QPushButton>(hint, "Command1"));
    EXPECT_FALSE(hint.isVisible());
    // OK hides the form without unloading it, so the registry still has it by name.
    EXPECT_TRUE(ui::forms::isLoaded(QStringLiteral("frmHint")));
}

TEST_F(SmallShellFormsTest, BackgroundFormWouldShowTheMainMenu) {
    EXPECT_TRUE(ui::forms::isRegistered(QStringLiteral("frmBackground")));
    // The form is only fetched, with no show call. The menu's visibility on the next line must
    // therefore come from loading this form, as fetching the menu does not show it.
    ui::forms::get<frmBackground>();
    EXPECT_TRUE(ui::forms::get<frmTOLVANE>().isVisible());
}

} // namespace
