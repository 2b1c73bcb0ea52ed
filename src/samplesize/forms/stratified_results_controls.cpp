/*
 * Places the stratum page buttons and the notes button on a results form and carries out the moves
 * away from that form. The placing functions connect no clicks, so the caller has to wire the
 * returned buttons itself. Page turning and the return to the main menu meet in the shared
 * CurrentSizeStratum: stratumNavigation hands it to the navigation, and returnToMainMenu sets it
 * back to 1.
 */
#include "samplesize/forms/stratified_results_controls.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/wrapping_button.h"
#include "samplesize/forms/frmNOTES.h"
#include "samplesize/forms/frmVarSampleSizeStrat.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tolvane::samplesize::forms {

namespace {

const QColor kPageButtonColor{128, 128, 255};

} // namespace

StratumPageButtons placeStratumPageButtons(QWidget* form, double left, double top) {
    StratumPageButtons buttons;
    buttons.Frame1 = ui::placeControl<QGroupBox>(form, "Frame1", QStringLiteral("Stratum"), left,
                                                 top, 1815, 1815);
    // The buttons are children of Frame1, so their positions count from the frame's corner and
    // move with it. Each is centred in the width of 1815: 480 + 855 + 480 here, 240 + 1335 + 240
    // for the two below.
    buttons.Command2 = ui::placeControl<QPushButton>(buttons.Frame1, "Command2",
                                                     QStringLiteral("NEXT"), 480, 360, 855, 315);
    buttons.Command3 = ui::placeControl<QPushButton>(
        buttons.Frame1, "Command3", QStringLiteral("PREVIOUS"), 240, 840, 1335, 375);
    buttons.Command4 = ui::placeControl<QPushButton>(
        buttons.Frame1, "Command4", QStringLiteral("Total Sample"), 240, 1320, 1335, 375);
    for (QPushButton* button : {buttons.Command2, buttons.Command3, buttons.Command4}) {
        ui::setBackColor(*button, kPageButtonColor);
    }
    return buttons;
}

QPushButton* placeNotesButton(QWidget* form, double left, double top) {
    auto* button = ui::placeControl<ui::WrappingButton>(
        form, "cmdNOTE", QStringLiteral("Click here for comments regarding these sample sizes."),
        left, top, 1095, 1095);
    ui::setBackColor(*button, QColor(128, 255, 128));
    return button;
}

QString stratumPageHeading(long h) {
    return QStringLiteral(" Results for  Stratum ") + QString::number(h);
}

std::unique_ptr<ui::ResultNavigation> stratumNavigation(ui::ResultNavigation::Pages pages) {
    // The strata of the run itself bound the pages, whatever the input form's box holds now.
    pages.lastGroup = [] { return state::programState().stratifiedSize.RunStrata; };
    return std::make_unique<ui::ResultNavigation>(
        std::move(pages), state::programState().stratifiedSize.CurrentSizeStratum);
}

void returnToMainMenu(ui::TolvaneForm& results, bool emptyTotal) {
    auto& input = ui::forms::get<frmVarSampleSizeStrat>();
    input.resetFromResults(emptyTotal);
    // Without this the shared page number would stay at the page last shown, for example 0 after
    // the total page.
    state::programState().stratifiedSize.CurrentSizeStratum = 1;
    ui::forms::hide(input);
    ui::forms::hide(results);
    ui::forms::show<shell::forms::frmTOLVANE>();
}

void showInputFormAgain(bool hideOk) {
    auto& input = ui::forms::get<frmVarSampleSizeStrat>();
    // False leaves the label and the button as they are; it does not make hidden ones visible
    // again.
    if (hideOk) {
        input.lblOK->setVisible(false);
        input.cmdOK->setVisible(false);
    }
    ui::forms::show(input);
}

void showNotes() {
    ui::forms::showModal<frmNOTES>();
}

} // namespace tolvane::samplesize::forms
