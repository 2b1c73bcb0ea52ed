/*
 * Lays out and runs the RHC sample selection form, where the user works from the unit kind to the
 * unit count, the seed choice and the file dialogs. Choosing an option or typing a count reveals
 * the next group of controls, and the widgets themselves hold the answers until CONTINUE.
 * Command5_Click then has gatherInputs read this form together with the input and output forms,
 * passes the result to runRhcSelection with the shared random number state, and opens the results
 * form unless the run was refused. The form is hidden rather than closed, so resetForMainMenu has
 * to empty it before the user returns from the menu.
 */
#include "randomnumbers/forms/frmRHCsample.h"

#include "datasources/forms/frmAccessRHC.h"
#include "datasources/forms/frmExcelRHC.h"
#include "datasources/forms/frmRHCinput.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/handler_entry.h"
#include "platform/ui/input_box.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "randomnumbers/forms/frmOutRHCsample.h"
#include "randomnumbers/forms/frmRHCoutput.h"
#include "randomnumbers/forms/random_run_controls.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::randomnumbers::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmRHCsample)

namespace {
// Qt sends toggled for the button that goes off as well as for the one that goes on: moving from
// optFirstSeed to optNone gives one signal with false and one with true, and only the true one
// reaches a handler. setChecked from code sends it too, which resetForMainMenu relies on. Clicking
// a button that is already checked sends nothing.
void onChosen(QRadioButton* option, QObject* context, std::function<void()> handler) {
    QObject::connect(option, &QRadioButton::toggled, context,
                     ui::enteredHandler(context, [handler](bool on) {
                         if (on) {
                             handler();
                         }
                     }));
}
} // namespace

// The fixed object name is needed later: Command5_Click hands it to the results form.
frmRHCsample::frmRHCsample() {
    setObjectName(QStringLiteral("frmRHCsample"));
    build();
}

// This path sets no object name, so a derived form has to give itself one; Command5_Click passes
// on whatever objectName() holds. The variant reaches the run unchanged through gatherInputs.
frmRHCsample::frmRHCsample(const RhcRunVariant& variant) : variant_(variant) {
    build();
}

// Both constructors come here, so a derived form starts with the same controls and connections.
// Handlers are connected last, so nothing done during the layout can set one off.
void frmRHCsample::build() {
    setWindowTitle(QStringLiteral("RHC Sample Selection"));
    ui::resizeTwips(*this, 10200, 6600);

    Frame2 = placeControl<QGroupBox>(this, "Frame2", 240, 240, 3600, 1200);
    Frame2->setTitle(QStringLiteral("Sample Units to be Generated"));
    Frame2->setToolTip(QStringLiteral("Is this a sample of primary or secondary units?"));
    // Qt makes radio buttons exclusive among siblings. The unit options are children of Frame2 and
    // the seed options children of Frame1, so a choice in one group leaves the other alone.
    optPrimary = placeControl<QRadioButton>(Frame2, "optPrimary", QStringLiteral("Primary Units"),
                                            240, 360, 3000, 300);
    optPrimary->setToolTip(QStringLiteral("Primary units will be selected"));
    optSecondary = placeControl<QRadioButton>(
        Frame2, "optSecondary", QStringLiteral("Secondary Units"), 240, 720, 3000, 300);
    optSecondary->setToolTip(QStringLiteral("Secondary units will be selected"));

    lblPrimary = placeControl<QLabel>(this, "lblPrimary", QStringLiteral("How many units?"), 4200,
                                      480, 1800, 285);
    txtPrimary = placeControl<QLineEdit>(this, "txtPrimary", 6120, 480, 1200, 315);
    lblSecondary = placeControl<QLabel>(this, "lblSecondary", QStringLiteral("How many units?"),
                                        4200, 960, 1800, 285);
    txtSecondary = placeControl<QLineEdit>(this, "txtSecondary", 6120, 960, 1200, 315);

    Frame1 = placeControl<QGroupBox>(this, "Frame1", 240, 1560, 9720, 1800);
    Frame1->setTitle(QStringLiteral("Seed Values for Random Number Generator"));
    Frame1->setToolTip(QStringLiteral("Will you specify seed values?"));
    // This caption and that of optSecondSeed are only starting text: Frame1 stays hidden until
    // seedCaptions shows it, and seedCaptions rewrites both captions first.
    optFirstSeed = placeControl<QRadioButton>(
        Frame1, "optFirstSeed",
        QStringLiteral("Will specify a seed value for partitioning the secondary units (seed #1)."),
        240, 360, 9240, 300);
    optFirstSeed->setToolTip(QStringLiteral("Seed #1 only will be specified"));
    optSecondSeed = placeControl<QRadioButton>(
        Frame1, "optSecondSeed",
        QStringLiteral("Will specify a seed value for selecting the secondary units (seed #2)."),
        240, 720, 9240, 300);
    optSecondSeed->setToolTip(QStringLiteral("Seed #2 only will be specified"));
    optBothSeeds = placeControl<QRadioButton>(Frame1, "optBothSeeds",
                                              QStringLiteral("Will specify both seed values."), 240,
                                              1080, 9240, 300);
    optBothSeeds->setToolTip(QStringLiteral("Both seeds will be specified"));
    optNone = placeControl<QRadioButton>(
        Frame1, "optNone", QStringLiteral("Will specify no seed values."), 240, 1440, 9240, 300);
    optNone->setToolTip(QStringLiteral("No seed values will be specified"));

    lblseed1 = placeControl<QLabel>(this, "lblseed1", QStringLiteral("Enter seed #1 below."), 240,
                                    3480, 2400, 285);
    txtseed1 = placeControl<QLineEdit>(this, "txtseed1", 240, 3840, 2400, 315);
    lblseed2 = placeControl<QLabel>(this, "lblseed2", QStringLiteral("Enter seed #2 below."), 2880,
                                    3480, 2400, 285);
    txtseed2 = placeControl<QLineEdit>(this, "txtseed2", 2880, 3840, 2400, 315);

    // Label1 is a coloured band behind Command2. At 5520, 3420 with a size of 4440 by 600 it
    // reaches 120 units past the button on the left and right and 90 above and below. Label2 and
    // Command3 have the same offsets, so a band and its button have to be moved together.
    Label1 = placeControl<QLabel>(this, "Label1", 5520, 3420, 4440, 600);
    ui::setBackColor(*Label1, ui::FileStepLabelColor);
    Command2 = placeControl<QPushButton>(
        this, "Command2", QStringLiteral("Specify and Open Input File"), 5640, 3510, 4200, 420);
    Command2->setToolTip(QStringLiteral("The file containing the input information"));
    Label2 = placeControl<QLabel>(this, "Label2", 5520, 4140, 4440, 600);
    ui::setBackColor(*Label2, ui::FileStepLabelColor);
    Command3 = placeControl<QPushButton>(
        this, "Command3", QStringLiteral("Specify and Open Output Files"), 5640, 4230, 4200, 420);
    Command3->setToolTip(QStringLiteral("The files containing the output information"));

    Command5 = placeControl<QPushButton>(this, "Command5", QStringLiteral("CONTINUE"), 240, 5640,
                                         1800, 480);
    Command4 = placeControl<QPushButton>(this, "Command4", QStringLiteral("Main Menu"), 2760, 5640,
                                         1800, 480);
    ui::setBackColor(*Command4, ui::MainMenuButtonColor);
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("EXIT"), 5280, 5640, 1800, 480);
    ui::setBackColor(*Command1, ui::ExitButtonColor);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 7800, 5640, 1800, 480);
    cmdHELP->setToolTip(QStringLiteral("Show the help screen"));
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    // Bands and buttons are siblings, so the stacking order decides which of them is drawn on top
    // and receives the mouse.
    Command2->raise();
    Command3->raise();

    // At the start only the unit kind, Main Menu, EXIT and HELP are visible. The four seed options
    // need no entry in this list, because hiding Frame1 hides its children.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             lblPrimary, txtPrimary, lblSecondary, txtSecondary, Frame1, lblseed1, txtseed1,
             lblseed2, txtseed2, Label1, Label2, Command2, Command3, Command5}) {
        hidden->hide();
    }

    onChosen(optPrimary, this, [this] { optPrimary_Click(); });
    onChosen(optSecondary, this, [this] { optSecondary_Click(); });
    onChosen(optFirstSeed, this, [this] { optFirstSeed_Click(); });
    onChosen(optSecondSeed, this, [this] { optSecondSeed_Click(); });
    onChosen(optBothSeeds, this, [this] { optBothSeeds_Click(); });
    onChosen(optNone, this, [this] { optNone_Click(); });
    // The callback moves the user on to the next step: a key typed in the count box leads through
    // txtPrimary_KeyPress to seedCaptions, which shows the seed group. The key itself is not
    // looked at here.
    ui::installKeyFilter(*txtPrimary, ui::KeyFilterMode::Digits,
                         [this](int&) { txtPrimary_KeyPress(); });
    ui::installKeyFilter(*txtSecondary, ui::KeyFilterMode::Digits,
                         [this](int&) { txtSecondary_KeyPress(); });
    ui::installKeyFilter(*txtseed1, ui::KeyFilterMode::Decimal);
    ui::installKeyFilter(*txtseed2, ui::KeyFilterMode::Decimal);
    ui::onLostFocus(*txtPrimary, [this] { txtPrimary_LostFocus(); });
    ui::onLostFocus(*txtSecondary, [this] { txtSecondary_LostFocus(); });
    connect(Command2, &QPushButton::clicked, this, &frmRHCsample::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmRHCsample::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &frmRHCsample::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &frmRHCsample::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &frmRHCsample::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmRHCsample::cmdHELP_Click);
}

// Hides CONTINUE again on load, whatever has been done through the public Command5 pointer since
// construction.
void frmRHCsample::Form_Load() {
    Command5->hide();
}

// Refusing the close keeps the form object and its entries in place for gatherInputs. The form
// leaves the screen by being hidden instead, in Command4_Click and Command5_Click.
void frmRHCsample::Form_QueryUnload(bool& cancel) {
    cancel = true;
}

// Only visibility changes here. A count typed for the other kind stays in its hidden box;
// gatherInputs passes on both texts, and secondaryChosen says which kind was picked.
void frmRHCsample::optPrimary_Click() {
    lblPrimary->show();
    txtPrimary->show();
    lblSecondary->hide();
    txtSecondary->hide();
    txtPrimary->setFocus();
}

// The captions in Frame1 are not touched. If the group is already visible, they keep naming the
// previous kind until a key is typed in txtSecondary.
void frmRHCsample::optSecondary_Click() {
    lblSecondary->show();
    txtSecondary->show();
    lblPrimary->hide();
    txtPrimary->hide();
    txtSecondary->setFocus();
}

// kind replaces %1 in both captions: "primary" gives "partitioning the primary units (seed #1)".
// It has to be Latin-1 text ending in a null. Running this for each key is harmless, since the
// same text is set again and showing a visible frame changes nothing.
void frmRHCsample::seedCaptions(const char* kind) {
    optFirstSeed->setText(
        QStringLiteral("Will specify a seed value for partitioning the %1 units (seed #1).")
            .arg(QLatin1String(kind)));
    optSecondSeed->setText(
        QStringLiteral("Will specify a seed value for selecting the %1 units (seed #2).")
            .arg(QLatin1String(kind)));
    Frame1->show();
}

void frmRHCsample::txtPrimary_KeyPress() {
    seedCaptions("primary");
}

void frmRHCsample::txtSecondary_KeyPress() {
    seedCaptions("secondary");
}

// Only the exact text "0" is turned back. An empty box may be left, for instance to pick the other
// unit kind. Clearing the box before returning the focus keeps the same message from coming up
// when it is left again.
void frmRHCsample::txtPrimary_LostFocus() {
    if (txtPrimary->text() == QStringLiteral("0")) {
        ui::msgBox(QStringLiteral("The number of primary units must be positive."));
        txtPrimary->clear();
        txtPrimary->setFocus();
    }
}

void frmRHCsample::txtSecondary_LostFocus() {
    if (txtSecondary->text() == QStringLiteral("0")) {
        ui::msgBox(QStringLiteral("The number of secondary units must be positive."));
        txtSecondary->clear();
        txtSecondary->setFocus();
    }
}

// The four seed handlers end here, so the file buttons appear after any seed choice, including the
// choice of no seed.
void frmRHCsample::showSpecifyButtons() {
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Command2, Command3}) {
        w->show();
    }
    // show does not alter the stacking order, so raising the buttons again keeps them above their
    // bands even if something else was raised in between.
    Command2->raise();
    Command3->raise();
}

// The unused seed is cleared as well as hidden, because gatherInputs reads both seed boxes
// whatever the choice. Otherwise an old seed #2 would travel into the run inputs beside FirstOnly.
void frmRHCsample::optFirstSeed_Click() {
    lblseed1->show();
    txtseed1->show();
    lblseed2->hide();
    txtseed2->hide();
    txtseed2->clear();
    txtseed1->setFocus();
    showSpecifyButtons();
}

void frmRHCsample::optSecondSeed_Click() {
    lblseed1->hide();
    txtseed1->hide();
    txtseed1->clear();
    lblseed2->show();
    txtseed2->show();
    txtseed2->setFocus();
    showSpecifyButtons();
}

// Nothing is cleared here, so a seed already typed is kept: with 17 entered under "seed #1 only",
// switching to both shows 17 and an empty seed #2, which optFirstSeed_Click had cleared.
void frmRHCsample::optBothSeeds_Click() {
    lblseed1->show();
    txtseed1->show();
    lblseed2->show();
    txtseed2->show();
    txtseed1->setFocus();
    showSpecifyButtons();
}

// Besides answering the option, this is called directly by resetForMainMenu when optNone is
// already checked. It moves no focus, as no seed box is left to type in.
void frmRHCsample::optNone_Click() {
    lblseed1->hide();
    txtseed1->hide();
    lblseed2->hide();
    txtseed2->hide();
    txtseed1->clear();
    txtseed2->clear();
    showSpecifyButtons();
}

// Nothing comes back from this call: the answers stay in the widgets of the input form, where
// gatherInputs reads them at CONTINUE. Command3_Click works the same way for the output form.
void frmRHCsample::Command2_Click() {
    ui::forms::show(ui::forms::get<datasources::forms::frmRHCinput>());
    ui::setMousePointer(ui::MousePointer::Arrow);
}

void frmRHCsample::Command3_Click() {
    ui::forms::show(ui::forms::get<frmRHCoutput>());
}

// Takes a snapshot as strings, flags and enums, so the run inputs carry no widgets. Counts and
// seeds are passed as typed, with no conversion or check. Where no option of a group is checked,
// the field keeps the default that RhcRunInputs gives it.
RhcRunInputs frmRHCsample::gatherInputs() const {
    RhcRunInputs inputs;
    inputs.variant = variant_;
    inputs.secondaryChosen = optSecondary->isChecked();
    inputs.primaryCountText = txtPrimary->text().toStdString();
    inputs.secondaryCountText = txtSecondary->text().toStdString();
    if (optFirstSeed->isChecked()) {
        inputs.seeds = RhcSeedChoice::FirstOnly;
    } else if (optSecondSeed->isChecked()) {
        inputs.seeds = RhcSeedChoice::SecondOnly;
    } else if (optBothSeeds->isChecked()) {
        inputs.seeds = RhcSeedChoice::Both;
    } else if (optNone->isChecked()) {
        inputs.seeds = RhcSeedChoice::None;
    }
    inputs.seed1Text = txtseed1->text().toStdString();
    inputs.seed2Text = txtseed2->text().toStdString();

    const auto& input = ui::forms::get<datasources::forms::frmRHCinput>();
    // A single dialog supplies the file name for text file, workbook and table alike, so it is
    // read before the format is looked at.
    inputs.inputFileName = input.CommonDialog1->FileName.toStdString();
    if (input.optDisk->isChecked()) {
        inputs.input = RhcInputFormat::TextFile;
    } else if (input.optExcel->isChecked()) {
        inputs.input = RhcInputFormat::Workbook;
    } else if (input.optAccess->isChecked()) {
        inputs.input = RhcInputFormat::Table;
        // The table form is read only for table input. Its four strings go by position, the chosen
        // table name first and then Text1, Text2 and Text3; a swap would still compile.
        const auto& access = ui::forms::get<datasources::forms::frmAccessRHC>();
        inputs.tableFields = {
            access.cboTblNames->currentText().toStdString(), access.Text1->text().toStdString(),
            access.Text2->text().toStdString(), access.Text3->text().toStdString()};
    }

    const auto& output = ui::forms::get<frmRHCoutput>();
    // The three summary flags are independent, so several or none may be set, while the complete
    // output is a single choice. The file names are copied even when a box is unticked, so the
    // flag and not the name says whether that carrier is wanted.
    inputs.summaryText = output.chkDisk->isChecked();
    inputs.summaryTable = output.chkAccess->isChecked();
    inputs.summaryWorkbook = output.chkExcel->isChecked();
    inputs.summaryTextName = output.CommonDialog1->FileName.toStdString();
    inputs.databaseName = output.CommonDialog2->FileName.toStdString();
    inputs.workbookName = output.CommonDialog3->FileName.toStdString();
    inputs.completeTextName = output.CommonDialog4->FileName.toStdString();
    if (output.optScreen->isChecked()) {
        inputs.complete = RhcCompleteOutput::Screen;
    } else if (output.optPrinter->isChecked()) {
        inputs.complete = RhcCompleteOutput::Printer;
    } else if (output.optDisk->isChecked()) {
        inputs.complete = RhcCompleteOutput::TextFile;
    }
    return inputs;
}

// Reached through the callback in the run environment. The program state is filled before the
// modal form opens, so it is in place while that form is up, and the answer is read once showModal
// has returned. If optLabels is not checked, the answer is false.
bool frmRHCsample::askLabelsInRow1(const std::array<std::string, 3>& previewRows) {
    auto& program = state::programState();
    program.InputCaller = state::InputCallerCode::RhcSampleSelection;
    program.variable.ExcelPreviewRow = previewRows;
    auto& layout = ui::forms::get<datasources::forms::frmExcelRHC>();
    ui::forms::showModal(layout);
    return layout.optLabels->isChecked();
}

void frmRHCsample::Command5_Click() {
    // The table name question and the printer are taken over from the shared environment, and the
    // question about row 1 is added. It goes through the virtual askLabelsInRow1, so a derived
    // form can answer in its own way. The lambda keeps a pointer to this form, so the environment
    // must not outlive it.
    const RandomRunEnvironment shared = formRunEnvironment();
    RhcRunEnvironment environment;
    environment.askTableName = shared.askTableName;
    environment.askLabelsInRow1 = [this](const std::array<std::string, 3>& rows) {
        return askLabelsInRow1(rows);
    };
    environment.printer = shared.printer;

    ui::setMousePointer(ui::MousePointer::Hourglass);
    const RhcRunOutcome outcome =
        runRhcSelection(gatherInputs(), environment, state::programState().randomNumbers);
    // The pointer is restored ahead of the refusal test, so it is back to normal for the message
    // boxes on either path.
    ui::setMousePointer(ui::MousePointer::Arrow);
    // An absent refusal means the run was accepted, a text means stop and show it, and an empty
    // text means stop without a message. After a refusal the form stays up with its entries, ready
    // for another try.
    if (outcome.refusal) {
        if (!outcome.refusal->empty()) {
            ui::msgBox(QString::fromStdString(*outcome.refusal));
        }
        return;
    }
    // These messages do not stop the flow: each gets its own box, in order, before the results
    // appear.
    for (const std::string& message : outcome.messages) {
        ui::msgBox(QString::fromStdString(message));
    }
    Command5->hide();
    ui::forms::hide(*this);
    auto& results = ui::forms::get<frmOutRHCsample>();
    // The results form is prepared while still out of sight. It gets the name of the form it was
    // opened from, which matters because derived forms run through this same method.
    results.setSelectionForm(objectName());
    results.clearList();
    ui::forms::show(results);
}

void frmRHCsample::resetForMainMenu() {
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted, both options are unchecked, and it is restored. Unchecking runs no handler, because
    // onChosen ignores false.
    optPrimary->setAutoExclusive(false);
    optSecondary->setAutoExclusive(false);
    optPrimary->setChecked(false);
    optSecondary->setChecked(false);
    optPrimary->setAutoExclusive(true);
    optSecondary->setAutoExclusive(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblPrimary, txtPrimary, lblSecondary, txtSecondary}) {
        w->hide();
    }
    txtPrimary->clear();
    txtSecondary->clear();
    // Checking a button that is already checked sends no signal, so in that case the handler is
    // called directly; otherwise the signal leads to it. Either way the seed boxes end up hidden
    // and empty, with "no seed values" as the choice.
    if (optNone->isChecked()) {
        optNone_Click();
    } else {
        optNone->setChecked(true);
    }
    txtseed1->clear();
    txtseed2->clear();
}

void frmRHCsample::Command4_Click() {
    // The reset comes first, so the old entries are already gone when the form is next shown.
    resetForMainMenu();
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmRHCsample::Command1_Click() {
    shell::forms::EndProgram();
}

void frmRHCsample::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::randomnumbers::forms
