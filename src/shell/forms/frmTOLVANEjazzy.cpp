/*
 * Shows the title picture in a window that grows on activation, then hands over to the main menu
 * or ends the program. The constructor removes the size limits that would keep the window from
 * being tiny and sets it to step 1. Form_Activate then runs through the sizes from
 * titleGrowthStep, and the layout stretches the picture along with the window.
 */
#include "shell/forms/frmTOLVANEjazzy.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/twips.h"
#include "shell/forms/end_program.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/forms/title_picture.h"
#include "shell/title_growth.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane::shell::forms {

TOLVANE_REGISTER_FORM(frmTOLVANEjazzy)

frmTOLVANEjazzy::frmTOLVANEjazzy() {
    setWindowTitle(QStringLiteral("Windows TOLVANE"));
    ui::setBackColor(*this, QColor(224, 224, 224));

    auto* picture = ui::namedControl<QLabel>(this, QStringLiteral("Picture1"));
    picture->setPixmap(titlePicture());
    // The pixmap is scaled to the label, and the zero minimum with the Ignored policy keeps the
    // picture's own size from holding the window open.
    picture->setScaledContents(true);
    picture->setMinimumSize(0, 0);
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* continueButton =
        ui::namedControl<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("CONTINUE"));
    ui::setBackColor(*continueButton, ui::ContinueButtonColor);
    auto* exitButton =
        ui::namedControl<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("EXIT"));
    ui::setBackColor(*exitButton, ui::ExitButtonColor);
    connect(continueButton, &QPushButton::clicked, this, &frmTOLVANEjazzy::Command1_Click);
    connect(exitButton, &QPushButton::clicked, this, &frmTOLVANEjazzy::Command2_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(continueButton);
    buttons->addSpacing(ui::twipsToPixels(600));
    buttons->addWidget(exitButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    // The default constraint would keep the window at least as large as the layout's minimum,
    // which includes the buttons.
    layout->setSizeConstraint(QLayout::SetNoConstraint); // the growth starts from nothing
    layout->addWidget(picture, 1);
    layout->addLayout(buttons);

    // Step 1 is 34.425 twips high and 49.575 wide, the size the window has until it is first
    // activated.
    const TitleSizeTwips first = titleGrowthStep(1);
    ui::resizeTwips(*this, first.width, first.height);
}

void frmTOLVANEjazzy::Form_Activate() {
    // Height, then width, at each step, without yielding to the event loop.
    for (int step = 1; step <= TitleGrowthSteps; ++step) {
        const TitleSizeTwips size = titleGrowthStep(step);
        resize(width(), ui::twipsToPixels(size.height));
        // height() is the value set just above, so this call changes the width alone.
        resize(ui::twipsToPixels(size.width), height());
        // Not reset between activations: 200 after the first, 400 after the second.
        ++growthStepsRun_;
    }
}

void frmTOLVANEjazzy::Command1_Click() {
    // Nothing below touches a member of this form once it is unloaded.
    ui::forms::unload(*this);
    frmTOLVANE& menu = ui::forms::get<frmTOLVANE>();
    ui::forms::show(menu);
}

void frmTOLVANEjazzy::Command2_Click() {
    EndProgram();
}

} // namespace tolvane::shell::forms
