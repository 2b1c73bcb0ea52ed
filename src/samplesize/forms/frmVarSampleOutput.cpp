/*
 * Shows the results of a variable sample size run: the grid of sizes, the universe size, and the
 * mean and standard deviation behind them. The controls are built once, and Form_Activate then
 * refills them from the shared sample size state, so a run must have stored its results there
 * before the form is shown. VarOutputMode decides which input form is asked for its "Other" tick,
 * which captions and positions apply, and where Back and Main Menu lead. The cell texts shown are
 * also written back into the state. The input form therefore has to keep its ticks until the user
 * leaves these results for the main menu.
 */
#include "samplesize/forms/frmVarSampleOutput.h"

#include "platform/ui/colors.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "samplesize/forms/frmVarErrorRate.h"
#include "samplesize/forms/frmVarSampleSize.h"
#include "samplesize/forms/sample_size_controls.h"
#include "samplesize/size_texts.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmVarSampleOutput)

namespace {

// Placed in lblNOTE by the constructor but hidden there; Form_Activate shows it when the run has
// set UnderThirtyFlag.
const QString kNote = QStringLiteral(
    " NOTE (*): One or more sample       sizes were under 30.  The              sample sizes "
    "generated in this        table were the result of                   mathematical "
    "formulas and did       not incorporate management         decisions concerning the      "
    "         purpose of the sample or current    organizational sampling policies.    You may "
    "need to increase the       sample sizes in order to be in         compliance with "
    "organizational      objectives.");

// Empties the Excel layout dialog's item count, as the probe form's resets do.
void emptyExcelSampleSize() {
    // The form and its box are looked up by name and both results are tested, so a missing dialog
    // or box simply means there is nothing to empty.
    if (auto* excel = ui::forms::find(QStringLiteral("frmExcel"))) {
        if (auto* box = excel->findChild<QLineEdit*>(QStringLiteral("txtSampleSize"))) {
            box->clear();
        }
    }
}

// Where the mean and standard deviation stand, and the captions, with the sample size's inputs
// or with an estimated error rate.
struct ModeLayout {
    // Left edges in twips; Form_Activate converts them to pixels when it moves the controls.
    double meanLabelLeft, stdDevLabelLeft, boxLeft;
    const char* mean;
    const char* stdDev;
    const char* caption;
};
constexpr ModeLayout sampleSizeLayout = {
    1920, 1320, 2400, "Mean", "Std. Deviation", "Variable Sample Size Output"};
// The longer captions need more room: the labels start 120 twips further left (1800 against 1920,
// 1200 against 1320) and the boxes 600 further right (3000 against 2400).
constexpr ModeLayout errorRateLayout = {1800,
                                        1200,
                                        3000,
                                        "Estimated Mean",
                                        "Estimated Std. Deviation",
                                        "Variable Sample Size Output Using Estimated Error Rate"};

} // namespace

// Places everything in the sample size layout. Size, captions and the positions of the mean and
// deviation controls are provisional, because Form_Activate sets them again for the mode in force.
frmVarSampleOutput::frmVarSampleOutput() {
    setWindowTitle(QStringLiteral("Variable Sample Size Output"));
    ui::resizeTwips(*this, 6330, 5400);

    SizeGridDesign design;
    design.precisionLabelName = "label12";
    grid_ = placeSizeGrid(this, design);
    // The same label that grid_ holds, exposed under its own name; it is not a second control.
    Label11 = grid_.Label11;

    ui::placeControl<QLabel>(this, "Label15", QStringLiteral("Universe Size"), 840, 3120, 1215,
                             285);
    txtUnivSize = ui::placeControl<QLineEdit>(this, "txtUnivSize", 2160, 3120, 1935, 375);
    txtUnivSize->setToolTip(QStringLiteral("Size of the universe"));
    lblErrorRate = ui::placeControl<QLabel>(
        this, "lblErrorRate", QStringLiteral("Estimated Error Rate"), 4440, 3120, 1800, 285);
    txtErrorRate = ui::placeControl<QLineEdit>(this, "txtErrorRate", 6240, 3120, 975, 375);
    txtErrorRate->setToolTip(QStringLiteral("Estimated error rate"));
    // Made read-only directly, while the grid and the other result boxes go through the guards set
    // further down.
    txtErrorRate->setReadOnly(true);
    lblSummary =
        ui::placeCaption(this, "lblSummary", QStringLiteral("Sample Summary"), 240, 3600, 975, 495);
    lblMean =
        ui::placeControl<QLabel>(this, "lblMean", QStringLiteral("Mean"), 1920, 3600, 1080, 285);
    // The designed 375 twips would reach a pixel into the box below.
    txtMean = ui::placeControl<QLineEdit>(this, "txtMean", 2400, 3600, 1695, 360);
    txtMean->setToolTip(QStringLiteral("Sample mean"));
    lblStdDev = ui::placeControl<QLabel>(this, "lblStdDev", QStringLiteral("Std. Deviation"), 1320,
                                         3960, 1800, 285);
    txtStdDev = ui::placeControl<QLineEdit>(this, "txtStdDev", 2400, 3960, 1695, 375);
    txtStdDev->setToolTip(QStringLiteral("Sample standard deviation"));

    lblNOTE = ui::placeCaption(this, "lblNOTE", kNote, 5115, 360, 2415, 2535);
    ui::setBackColor(*lblNOTE, QColor(192, 255, 192));
    lblNOTE->setVisible(false);

    const OutputFormButtons bottom = placeOutputFormButtons(this, 4560, {240, 1560, 2880, 4800});
    cmdHELP = bottom.cmdHELP;
    cmdExit = bottom.cmdExit;
    cmdBack = bottom.cmdBack;
    Command1 = bottom.Command1;

    // The guards take Command1 as their second control, so they can only be set once the bottom
    // buttons exist.
    for (const auto& row : grid_.cells) {
        for (QLineEdit* box : row) {
            ui::guardReadOnlyBox(*box, *Command1);
        }
    }
    ui::guardReadOnlyBoxes({txtMean, txtStdDev, txtUnivSize}, *Command1);
    connect(cmdBack, &QPushButton::clicked, this, &frmVarSampleOutput::cmdBack_Click);
    connect(Command1, &QPushButton::clicked, this, &frmVarSampleOutput::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmVarSampleOutput::cmdHELP_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmVarSampleOutput::cmdExit_Click);
}

QLineEdit* frmVarSampleOutput::cell(int row, int column) const {
    // Turns 1-based positions into 0-based subscripts: cell(1, 1) is cells[0][0] and cell(6, 4) is
    // cells[5][3]. The range is not checked here, so callers must keep to rows 1 to 6 and columns
    // 1 to 4.
    return grid_.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

// Rebuilds the whole display from the state on activation, so nothing shown depends on the
// previous run or mode. Only the "Other" tick, the error rate text and the optNoFile choice come
// from the input forms, which must not have been reset yet.
void frmVarSampleOutput::Form_Activate() {
    state::SampleSizeState& sizes = state::programState().sampleSize;
    const bool errorRateMode = sizes.VarOutputMode == state::VarOutputModeCode::ErrorRate;

    // 1. Mode captions and positions.
    lblErrorRate->setVisible(errorRateMode);
    txtErrorRate->setVisible(errorRateMode);
    QCheckBox* chkOther = nullptr;
    if (errorRateMode) {
        auto& errorRate = ui::forms::get<frmVarErrorRate>();
        // The percent sign is added for display only: an input of 5 appears as 5%, and the input
        // form's box keeps its 5.
        txtErrorRate->setText(errorRate.txtErrorRate->text() + QStringLiteral("%"));
        // Subscript 5 is the sixth precision row, "Other".
        chkOther = errorRate.boxes().rows[5];
    } else {
        chkOther = ui::forms::get<frmVarSampleSize>().boxes().rows[5];
    }
    const ModeLayout& mode = errorRateMode ? errorRateLayout : sampleSizeLayout;
    // Only the horizontal position changes with the mode; each control keeps its own y.
    lblMean->move(ui::twipsToPixels(mode.meanLabelLeft), lblMean->y());
    lblStdDev->move(ui::twipsToPixels(mode.stdDevLabelLeft), lblStdDev->y());
    txtMean->move(ui::twipsToPixels(mode.boxLeft), txtMean->y());
    txtStdDev->move(ui::twipsToPixels(mode.boxLeft), txtStdDev->y());
    lblMean->setText(QString::fromLatin1(mode.mean));
    lblStdDev->setText(QString::fromLatin1(mode.stdDev));
    setWindowTitle(QString::fromLatin1(mode.caption));

    // 2. Width, position and note.
    const bool note = sizes.UnderThirtyFlag;
    // The note ends at 5115 + 2415 = 7530 twips, so both widths with a note exceed that. Without
    // it, error rate mode still needs 7485, because txtErrorRate ends at 6240 + 975 = 7215, while
    // the plain layout fits in 6330.
    const double width = note ? (errorRateMode ? 7665 : 7725) : (errorRateMode ? 7485 : 6330);
    ui::resizeTwips(*this, width, 5400);
    // The wider form with the note starts further left, at 2000 instead of 3100 twips; the
    // vertical position is kept.
    move(ui::twipsToPixels(note ? 2000 : 3100), y());
    lblNOTE->setVisible(note);

    // 3. The Other row.
    const bool otherRow = chkOther->isChecked();
    // An unticked row is hidden at once. A ticked one is made visible only at the end, after its
    // cells have been filled.
    if (!otherRow) {
        setOtherRowVisible(grid_, false);
    } else {
        showOtherPrecision(grid_, sizes.OtherPrecisionText);
    }

    // 4. and 5. The summary.
    if (errorRateMode) {
        lblSummary->setText(QStringLiteral("Difference Values"));
    } else {
        // With optNoFile the mean and deviation were typed in as estimates, so they are not called
        // a sample summary.
        lblSummary->setText(ui::forms::get<frmVarSampleSize>().optNoFile->isChecked()
                                ? QStringLiteral("Parameter Estimates")
                                : QStringLiteral("Sample Summary"));
    }
    txtMean->setText(ui::pictured(sizes.EstimatedMean, "###,###,###,###.00"));
    txtStdDev->setText(ui::pictured(sizes.EstimatedStdDev, "###,###,###,###.00"));
    txtUnivSize->setText(ui::pictured(sizes.SampleSizeUniverse, "###,###,###,###"));

    // 6. and 7. The grid and the copy for the report.
    const std::size_t rows = otherRow ? 6 : 5;
    // The state's arrays are used from subscript 1 and the boxes from 0, so cells[0][0] takes
    // GridSampleSize[1][1]. With five rows, neither the boxes nor the stored texts of row 6 are
    // touched.
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            grid_.cells[r][c]->setText(
                QString::fromStdString(gridCellText(sizes.GridSampleSize[r + 1][c + 1])));
            // Read back from the box rather than formatted a second time, so the stored text is
            // exactly what the screen shows.
            sizes.GridSampleSizeText[r + 1][c + 1] = grid_.cells[r][c]->text().toStdString();
        }
    }
    if (otherRow) {
        setOtherRowVisible(grid_, true);
    }
}

// Empties the boxes only; the results in the state stay, and the next activation fills the boxes
// from them again.
void frmVarSampleOutput::emptyBoxes() {
    clearSizeGrid(grid_);
    txtMean->clear();
    txtStdDev->clear();
    txtUnivSize->clear();
}

// Goes back without resetting anything, so the earlier inputs are still there for another run.
void frmVarSampleOutput::cmdBack_Click() {
    if (state::programState().sampleSize.VarOutputMode == state::VarOutputModeCode::ErrorRate) {
        ui::forms::show<frmVarErrorRate>();
        return;
    }
    auto& probe = ui::forms::get<frmVarSampleSize>();
    // The size controls are still showing from the earlier run, and revealSizeControls hides the
    // open button whenever it shows them; this keeps that pairing.
    probe.cmdOpen->setVisible(false);
    ui::forms::show(probe);
}

// The input form is reset and hidden before the main menu appears, so a later visit starts fresh.
// Only the probe branch empties the Excel item count.
void frmVarSampleOutput::backToMainMenu(bool errorRateForm) {
    emptyBoxes();
    if (errorRateForm) {
        auto& errorRate = ui::forms::get<frmVarErrorRate>();
        errorRate.resetFromResults();
        ui::forms::hide(errorRate);
    } else {
        emptyExcelSampleSize();
        auto& probe = ui::forms::get<frmVarSampleSize>();
        probe.resetFromResults();
        ui::forms::hide(probe);
    }
    ui::forms::hide(*this);
    ui::forms::show<shell::forms::frmTOLVANE>();
}

void frmVarSampleOutput::Command1_Click() {
    backToMainMenu(state::programState().sampleSize.VarOutputMode ==
                   state::VarOutputModeCode::ErrorRate);
}

void frmVarSampleOutput::Form_QueryUnload(bool& cancel) {
    // On false the method ends with cancel as ExitConfirmation left it; on true the user goes to
    // the main menu instead.
    if (!shell::forms::ExitConfirmation(cancel)) {
        return;
    }
    // Whatever the mode, No resets the probe-sample form (the error-rate form keeps its inputs).
    backToMainMenu(false);
}

void frmVarSampleOutput::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmVarSampleOutput::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::samplesize::forms
