// The title form: its growth at every activation, CONTINUE to the main menu, EXIT, and the
// close box.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"
#include "shell/forms/frmHint.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/forms/frmTOLVANEjazzy.h"
#include "state/program_state.h"

#include <QDir>
#include <QPushButton>

namespace {

using namespace tolvane;
using namespace tolvane::shell;
using namespace tolvane::shell::forms;
using tolvane::testsupport::FormTest;

// Each test goes through start(), so the title form has had one activation, with its full growth,
// before the test acts on it.
class TitleFormTest : public FormTest {
protected:
    // As the program starts: load and show the title form.
    frmTOLVANEjazzy& start() {
        frmTOLVANEjazzy& title = ui::forms::get<frmTOLVANEjazzy>();
        ui::forms::show(title);
        return title;
    }
};

TEST_F(TitleFormTest, StartsWithItsCaptionAndButtons) {
    frmTOLVANEjazzy& title = start();
    EXPECT_EQ(title.windowTitle(), QStringLiteral("Windows TOLVANE"));
    EXPECT_EQ(control<QPushButton>(title, QStringLiteral("Command1")).text(),
              QStringLiteral("CONTINUE"));
    EXPECT_EQ(control<QPushButton>(title, QStringLiteral("Command2")).text(),
              QStringLiteral("EXIT"));
}

TEST_F(TitleFormTest, GrowsInTwoHundredStepsToItsFullSize) {
    frmTOLVANEjazzy& title = start();
    // The count is that of a single activation, the one caused by showing the form in start().
    EXPECT_EQ(title.growthStepsRun(), 200);
    // 9915 x 6885 twips at 15 twips to the pixel.
    EXPECT_EQ(title.width(), 661);
    // Both sizes divide evenly, 9915 / 15 = 661 and 6885 / 15 = 459, so no rounding rule enters
    // these checks.
    EXPECT_EQ(title.height(), 459);
}

TEST_F(TitleFormTest, GrowsAgainAtEveryActivation) {
    frmTOLVANEjazzy& title = start();
    // A second form has to take the activation first; without it the title would stay active and
    // switching to it would be no new activation.
    frmHint& other = ui::forms::get<frmHint>();
    ui::forms::show(other);
    switchTo(title);
    // The counter runs on across activations: 200 steps from start() and 200 from the switch back.
    EXPECT_EQ(title.growthStepsRun(), 400);
}

TEST_F(TitleFormTest, ContinueUnloadsTheTitleAndShowsTheMainMenu) {
    frmTOLVANEjazzy& title = start();
    // The click unloads the form, so the title reference must not be used after this line.
    click(control<QPushButton>(title, QStringLiteral("Command1")));
    EXPECT_FALSE(ui::forms::isLoaded(QStringLiteral("frmTOLVANEjazzy")));
    // Asked by name before the form is fetched, because get would load a missing menu itself and
    // hide a CONTINUE that had failed to do so.
    ASSERT_TRUE(ui::forms::isLoaded(QStringLiteral("frmTOLVANE")));
    frmTOLVANE& menu = ui::forms::get<frmTOLVANE>();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(ui::forms::activeForm(), &menu);
    // The program's folder is expected to be the working directory of the process once CONTINUE
    // has run.
    EXPECT_EQ(state::programState().AppFolder, QDir::currentPath().toStdString());
    EXPECT_EQ(programEndCount(), 0);
}

TEST_F(TitleFormTest, ExitEndsWithoutTheUnloadHandling) {
    frmTOLVANEjazzy& title = start();
    click(control<QPushButton>(title, QStringLiteral("Command2")));
    EXPECT_EQ(programEndCount(), 1);
    // EXIT ends the program directly, without asking the user anything.
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(TitleFormTest, CloseBoxUnloadsTheTitleAndEndsTheProgram) {
    frmTOLVANEjazzy& title = start();
    closeByUser(title);
    EXPECT_FALSE(ui::forms::isLoaded(QStringLiteral("frmTOLVANEjazzy")));
    EXPECT_EQ(programEndCount(), 1);
    // The close box does not lead on to the menu as CONTINUE does. With no menu loaded the program
    // ends once, where CONTINUE leaves the end count at 0.
    EXPECT_FALSE(ui::forms::isLoaded(QStringLiteral("frmTOLVANE")));
}

} // namespace
