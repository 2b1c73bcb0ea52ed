/*
 * Shows the figures of the last single-stage run in read-only boxes and lays the window out in one
 * of two ways. The constructor places the controls once; fill then runs on load and on activation,
 * taking the figures from the shared run state and the text-file choice from the chkDisk box of
 * the loaded frmSingleStage form. That form must therefore still hold its choice when this one
 * appears. Its reset waits until cmdBack_Click, which the button and the window's close both use
 * to reach the main menu.
 */
#include "randomnumbers/forms/frmOutOne.h"

#include "platform/format/number_picture.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/forms_font.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/run_date_time.h"
#include "platform/ui/twips.h"
#include "randomnumbers/forms/random_run_controls.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmOutOne)

namespace {
// Sizes are in twips, 1440 to the inch, so the window is 9480 / 1440, about 6.6 inches, wide. fill
// switches between the two heights.
constexpr double clientWidth = 9480;
constexpr double clientHeight = 5580;
constexpr double heightWithoutFile = 5200;

QLabel* label(QWidget* parent, const QString& name, const QString& caption, double left, double top,
              double width, double height = 255) {
    auto* l = ui::placeControl<QLabel>(parent, name, caption, left, top, width, height);
    // Plain text keeps Qt from reading a caption as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* box(QWidget* parent, const QString& name, double left, double top, double width,
               double height) {
    auto* b = ui::placeControl<QLineEdit>(parent, name, left, top, width, height);
    b->setReadOnly(true);
    return b;
}

// Gives null both when frmSingleStage is not loaded and when it has no child of that name, so
// callers must test the result.
QWidget* singleStageControl(const char* name) {
    ui::TolvaneForm* form = ui::forms::loadedInstance(QStringLiteral("frmSingleStage"));
    return form != nullptr ? form->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

// Changes the top alone; the other three measures are turned from pixels back into twips because
// setGeometryTwips takes all four.
void moveTop(QWidget& widget, double top) {
    ui::setGeometryTwips(widget, ui::pixelsToTwips(widget.x()), top,
                         ui::pixelsToTwips(widget.width()), ui::pixelsToTwips(widget.height()));
}
} // namespace

frmOutOne::frmOutOne() {
    setWindowTitle(QStringLiteral("Output Summary for Single Stage Random Numbers"));
    setFont(ui::designFont(8.25, false));
    ui::resizeTwips(*this, clientWidth, clientHeight);

    ui::placeTitle(this, QStringLiteral("frmOutSingle"),
                   QStringLiteral("                 Windows TOLVANE                       "
                                  "                 Statistical Software                  "
                                  "      Single Stage Random Number Generator"),
                   2520, 240, 4455, 855);
    label(this, QStringLiteral("Label1"), QStringLiteral("  Date"), 480, 240, 615);
    txtdate = box(this, QStringLiteral("txtdate"), 360, 480, 975, 375);
    label(this, QStringLiteral("Label2"), QStringLiteral(" Time"), 8160, 240, 495);
    txttime = box(this, QStringLiteral("txttime"), 8040, 480, 855, 375);
    label(this, QStringLiteral("Label9"), QStringLiteral("Name of Audit:"), 2640, 1200, 1335);
    txtName = box(this, QStringLiteral("txtName"), 3960, 1200, 3960, 285);
    label(this, QStringLiteral("Label3"), QStringLiteral("Seed Number"), 360, 1920, 1215);
    txtSeedNum = box(this, QStringLiteral("txtSeedNum"), 1560, 1800, 2415, 375);
    label(this, QStringLiteral("Label4"), QStringLiteral("Universe Size"), 5280, 1920, 1215);
    txtuniverse = box(this, QStringLiteral("txtuniverse"), 6600, 1800, 1815, 375);
    Label5 = label(this, QStringLiteral("Label5"), QStringLiteral("File of Random Numbers"), 2760,
                   2640, 2175);
    txtFile = box(this, QStringLiteral("txtFile"), 5040, 2640, 4095, 375);
    Label6 = label(this, QStringLiteral("Label6"), QStringLiteral("Total Random Numbers Generated"),
                   1920, 3240, 3015);
    txtTotal = box(this, QStringLiteral("txtTotal"), 5040, 3240, 1815, 375);
    Label8 = label(this, QStringLiteral("Label8"), QStringLiteral("Summation of Random Numbers"),
                   2160, 3840, 2775);
    txtSum = box(this, QStringLiteral("txtSum"), 5040, 3840, 1815, 375);
    lblLocation = label(this, QStringLiteral("lblLocation"),
                        ui::brokenAtBlankRuns(QStringLiteral(
                            " The numbers are in the following format in your file:        "
                            "Positions 1 through 6 --Order of Selection                "
                            "Positions 7 through 17 -- Random Number        Each column is "
                            "right justified.")),
                        2400, 4560, 4575, 855);
    cmdExit = ui::placeControl<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("EXIT"),
                                            600, 4680, 1095, 375);
    cmdBack = ui::placeControl<QPushButton>(this, QStringLiteral("cmdBack"),
                                            QStringLiteral("Main Menu"), 7560, 4680, 1335, 375);

    for (QLineEdit* b :
         {txtdate, txttime, txtName, txtSeedNum, txtuniverse, txtFile, txtTotal, txtSum}) {
        ui::onMouseDown(*b, [this]() {
            Box_MouseDown();
            return true;
        });
    }
    connect(cmdExit, &QPushButton::clicked, this, &frmOutOne::cmdExit_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmOutOne::cmdBack_Click);
}

void frmOutOne::Form_Load() {
    fill();
}

// Fills again because cmdBack_Click hides the form and does not unload it; a later run would
// otherwise meet the earlier run's figures.
void frmOutOne::Form_Activate() {
    fill();
}

// The same window may show a run with a text file after one without, so both branches set the
// rows, buttons and height that differ. The column note is hidden without a file, so its place is
// set in the first branch alone.
void frmOutOne::fill() {
    const state::RandomNumberState& run = state::programState().randomNumbers;
    ui::showDateAndTime(*txtdate, *txttime);
    txtName->setText(QString::fromStdString(run.AuditName));
    txtSeedNum->setText(ui::pictured(run.SeedUsed, "#####0.00"));
    // Both ends of the range count, hence the + 1: 101 to 500 gives 400. The cast comes first, so
    // the subtraction is done in double.
    txtuniverse->setText(
        ui::pictured(static_cast<double>(run.RangeHigh) - run.RangeLow + 1, "###,###,###,###"));
    // Spares are part of the total: 100 in sequence and 20 spares show 120.
    txtTotal->setText(ui::pictured(run.SequentialCount + run.SpareCount, "###,###,###,###"));
    txtSum->setText(ui::pictured(run.RandomSum, "###,###,###,###,###,###"));

    // qobject_cast passes a null pointer through, so a missing form or box counts as no text file.
    const auto* disk = qobject_cast<QCheckBox*>(singleStageControl("chkDisk"));
    const bool textFile = disk != nullptr && disk->isChecked();
    lblLocation->setVisible(textFile);
    Label5->setVisible(textFile);
    txtFile->setVisible(textFile);
    if (textFile) {
        txtFile->setText(QString::fromStdString(run.TextFileName));
        for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(txtFile)}) {
            moveTop(*w, 2640);
        }
        moveTop(*Label6, 3240);
        moveTop(*txtTotal, 3240);
        moveTop(*Label8, 3960);
        moveTop(*txtSum, 3960);
        moveTop(*lblLocation, 4560);
        ui::setGeometryTwips(*cmdExit, 600, 4920, 1095, 375);
        ui::setGeometryTwips(*cmdBack, 7320, 4920, 1335, 375);
        // The rows and buttons reach below the shortened window: the design height again.
        ui::resizeTwips(*this, clientWidth, clientHeight);
    } else {
        // Without the file row the total moves up into its place at 2640 and the sum to 3240. The
        // buttons end at 4300 + 375 = 4675, inside the height of 5200.
        moveTop(*Label6, 2640);
        moveTop(*txtTotal, 2640);
        moveTop(*Label8, 3240);
        moveTop(*txtSum, 3240);
        ui::setGeometryTwips(*cmdExit, 3300, 4300, 1095, 375);
        ui::setGeometryTwips(*cmdBack, 5000, 4300, 1335, 375);
        ui::resizeTwips(*this, clientWidth, heightWithoutFile);
    }
}

// Hands the focus to the Main Menu button after the message, so the pressed box does not keep it.
void frmOutOne::Box_MouseDown() {
    ui::msgBox(QStringLiteral("This form is Read Only. No changes can be made."));
    cmdBack->setFocus();
}

// Resets and hides the generator form if it is loaded, passing the names of its five entry boxes,
// then hides this form before the main menu comes up.
void frmOutOne::cmdBack_Click() {
    txtTotal->clear();
    if (ui::TolvaneForm* form = ui::forms::loadedInstance(QStringLiteral("frmSingleStage"))) {
        resetAndHideGeneratorForm(*form,
                                  {QStringLiteral("txtauditname"), QStringLiteral("txtseqorder"),
                                   QStringLiteral("txtspares"), QStringLiteral("txtlow"),
                                   QStringLiteral("txthigh")});
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmOutOne::cmdExit_Click() {
    shell::forms::EndProgram();
}

// A true result means the main menu was chosen, so closing the window then takes the same path as
// the button.
void frmOutOne::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        cmdBack_Click();
    }
}

} // namespace tolvane::randomnumbers::forms
