// The close box of the unrestricted variable results asks the program-wide exit question.
#include "appraisal/variable/unrestricted/forms/frmOutVarSRS.h"
#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmInputFile.h"
#include "shell/forms/frmTOLVANE.h"
#include "support/forms/form_test.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmOutVarSRS;
using appraisal::variable::forms::frmVarSRS;
using datasources::forms::frmInputFile;

// Drives a whole appraisal from the main menu to the results form and then presses that form's
// close box, once for each answer to the exit question. The results() helper does the run, from a
// text file to a form left on the screen. Each test queues its answer before the press, because
// the question is raised and answered inside closeByUser.
class VariableResultsCloseBox : public testsupport::FormTest {
protected:
    // A run from the menu through a small text file to the results form.
    frmOutVarSRS& results() {
        auto& form = openFromMenu<frmVarSRS>("mnuvarsrs");
        type(*form.txtauditname, "CLOSE");
        type(*form.txtsize, "250");
        leave(*form.txtsize);
        click(*form.cmdOK);
        auto& info = ui::forms::get<frmInputFile>();
        click(*info.optDisk);
        answerNextFileDialog(fixture("datasources/free_form/one-value-a-line.txt"));
        click(*info.Command1);
        // Registered before Command7 is clicked: the data summary opens during that click and must
        // be confirmed before the results form can show.
        onNextModal("frmInputOK", [&](ui::TolvaneForm& summary) {
            click(control<QPushButton>(summary, "Command1"));
        });
        click(*form.Command7);
        return ui::forms::get<frmOutVarSRS>();
    }
};

TEST_F(VariableResultsCloseBox, NoGoesBackToTheMainMenu) {
    auto& shown = results();
    ASSERT_TRUE(shown.isVisible());
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(shown);
    EXPECT_EQ(messageTexts().back(), "Do you want to exit TOLVANE?");
    EXPECT_FALSE(shown.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    // No is more than a cancel: the results form goes away and the menu comes back, yet the
    // program has not ended.
    EXPECT_EQ(programEndCount(), 0);
}

TEST_F(VariableResultsCloseBox, YesEndsTheProgram) {
    auto& shown = results();
    answerNextMessageBox(ui::MsgResult::Yes);
    closeByUser(shown);
    EXPECT_EQ(messageTexts().back(), "Do you want to exit TOLVANE?");
    EXPECT_EQ(programEndCount(), 1);
}

} // namespace
