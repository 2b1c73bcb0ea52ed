// The close box of the error-rate sample-size form, when no other form of the program is on
// the screen, asks the exit question before the program would end.
#include "samplesize/forms/frmVarErrorRate.h"
#include "shell/forms/frmTOLVANE.h"
#include "support/forms/form_test.h"

namespace {

using namespace tolvane;
using samplesize::forms::frmVarErrorRate;

class ErrorRateCloseBox : public testsupport::FormTest {};

TEST_F(ErrorRateCloseBox, NoKeepsTheFormAndYesEndsTheProgram) {
    auto& form = openFromMenu<frmVarErrorRate>("mnuEstErrorRate");
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(form);
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0].text, QStringLiteral("Do you want to exit TOLVANE?"));
    EXPECT_EQ(messageBoxes()[0].title, QStringLiteral("TOLVANE"));
    EXPECT_EQ(messageBoxes()[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(programEndCount(), 0);

    answerNextMessageBox(ui::MsgResult::Yes);
    closeByUser(form);
    EXPECT_EQ(messageBoxes().size(), 2u);
    EXPECT_EQ(programEndCount(), 1);
}

TEST_F(ErrorRateCloseBox, WithAnotherFormOnTheScreenNothingIsAsked) {
    auto& form = openFromMenu<frmVarErrorRate>("mnuEstErrorRate");
    ui::forms::show<shell::forms::frmTOLVANE>();
    closeByUser(form);
    EXPECT_TRUE(messageBoxes().empty());
    EXPECT_EQ(programEndCount(), 0);
}

} // namespace
