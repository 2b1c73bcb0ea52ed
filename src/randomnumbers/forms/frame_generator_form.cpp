/*
 * Builds the generator form for draws over frames and handles its events; the design and variant
 * passed in decide where its versions differ. Values take two routes to a run. The quantities stay
 * as text in their boxes until CONTINUE, while the frame count goes into the shared state record
 * when its box is left, beside the low and high values that the entry pages keep there. CONTINUE
 * then gathers both into one FramesInputs, runs the draw and hands the outcome to finishRun.
 */
#include "randomnumbers/forms/frame_generator_form.h"

#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/wrapping_button.h"
#include "randomnumbers/box_number.h"
#include "randomnumbers/forms/generator_controls.h"
#include "randomnumbers/forms/random_run_controls.h"
#include "randomnumbers/random_set_checks.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::randomnumbers::forms {

using namespace generator_controls;

namespace {
// Returns a reference into the program-wide state, so a write through it is seen by the entry
// pages and by the next run.
state::RandomNumberState& runState() {
    return state::programState().randomNumbers;
}

// Frame numbers index the arrays directly, so the loop starts at 1 and leaves slot 0 alone. Frames
// from 6 up and FrameCount keep their values, and the second pair is zeroed only on request.
void zeroFramesOneToFive(state::FrameState& frames, bool secondRanges) {
    for (std::size_t i = 1; i <= 5; ++i) {
        frames.FrameLow[i] = frames.FrameHigh[i] = 0;
        if (secondRanges) {
            frames.FrameLow2[i] = frames.FrameHigh2[i] = 0;
        }
    }
}
} // namespace

// The design is held by reference and must outlive the form; the variant and seed rule are copied.
FrameGeneratorForm::FrameGeneratorForm(const FrameGeneratorDesign& design,
                                       const FramesRunVariant& variant, SeedRule seedRule)
    : RandomGeneratorForm(state::FileNamesRandomCaller::None), design_(design), variant_(variant),
      seedRule_(seedRule) {
    // Runs in the body, after the members are initialised, because build reads its captions from
    // design_.
    build();
}

// Creates the controls first and wires them last: the tab order, key filters and focus hooks all
// use the control pointers, which must be set by then. Object names matter as much as pointers,
// since other forms look controls up by name, as the file name dialog does with "cmdcontinue".
void FrameGeneratorForm::build() {
    setWindowTitle(QString::fromLatin1(design_.caption));
    ui::resizeTwips(*this, 7320, 5685);

    placeSeedControls();

    txtauditname =
        box(*this, QStringLiteral("txtauditname"),
            QStringLiteral("Enter the title of this audit/review"), 2880, 1080, 3855, 315);
    txtseqorder = box(*this, QStringLiteral("txtseqorder"),
                      QStringLiteral("The number of random values in sequential order"), 3240, 1920,
                      1455, 285);
    txtspares =
        box(*this, QStringLiteral("txtspares"),
            QStringLiteral("The number of spare values in random order"), 5220, 1920, 1455, 285);
    txtframes =
        box(*this, QStringLiteral("txtframes"),
            QStringLiteral("How many frames are there in the universe?"), 2760, 2760, 1575, 285);
    // The light-blue panel behind the low/high button.
    QLabel* panel = label(*this, "Label7", QString(), 4560, 2520, 2415, 735);
    ui::setBackColor(*panel, QColor(128, 128, 255));
    // The caption's runs of blanks put "low/high values" on a line of its own.
    Command4 = ui::placeControl<ui::WrappingButton>(
        this, QStringLiteral("Command4"),
        QStringLiteral("     Enter or View          low/high values"), 4800, 2640, 1935, 495);

    Frame2 = ui::placeControl<QGroupBox>(this, QStringLiteral("Frame2"),
                                         QStringLiteral("OUTPUT TO"), 1560, 3600, 1815, 1575);
    Frame2->setToolTip(QStringLiteral("Enter one or more output devices"));
    // One line apart and one line high each, in the designed order: the designed heights of
    // 195 twips cut off the boxes and their captions.
    const auto check = [&](const char* name, const char* caption, const char* toolTip, double top,
                           double width) {
        // The parent is Frame2, so the left edge of 240 and the tops count from the group box and
        // not from the form.
        auto* c = ui::placeControl<QCheckBox>(Frame2, QString::fromLatin1(name),
                                              QString::fromLatin1(caption), 240, top, width, 240);
        c->setToolTip(QString::fromLatin1(toolTip));
        return c;
    };
    // The tops, not the order of these calls, set the order on screen: Printer at 240 comes above
    // Text File at 480. The last box starts at 1200 and ends at 1440, inside the 1575 of Frame2.
    chkDisk = check("chkDisk", "Text File", "Output to text file", 480, 1095);
    chkPrinter = check("chkPrinter", "Printer", "Output to a printer", 240, 1095);
    chkAccess = check("chkAccess", "Access File", "Output to an Access table", 720, 1455);
    chkExcel = check("chkExcel", "Excel File", "Output to an Excel spreadsheet", 960, 1215);
    chkFlat = check("chkFlat", design_.flatCaption, "Output to a flat file", 1200, 1335);

    cmdcontinue = button(*this, "cmdcontinue", QStringLiteral("CONTINUE"), 4560, 5040, 1935, 375);
    ui::setBackColor(*cmdcontinue, QColor(255, 255, 0));
    label(*this, "Label3", QStringLiteral(" Name of the audit/review:"), 0, 1080, 2775, 255);
    // Its words flow over two lines, which lose the leading blank: the label stands a little
    // in from the form's edge, so that neither line touches it.
    label(*this, "Label4", QStringLiteral(" Enter the quantity of numbers to be generated in:"),
          120, 1800, 3015, 735);
    label(*this, "Label5", QStringLiteral("Sequential Order"), 3240, 1680, 1455, 255);
    label(*this, "Label6", QStringLiteral("Spares in Random Order"), 4920, 1680, 2175, 255);
    auto* exitButton = button(*this, "Command1", QStringLiteral("EXIT"), 120, 4800, 1095, 375);
    ui::setBackColor(*exitButton, ui::ExitButtonColor);
    label(*this, "Label8", QString::fromLatin1(design_.countCaption), 240, 2520, 2415, 735);
    auto* mainMenu = button(*this, "Command2", QStringLiteral("Main Menu"), 120, 4200, 1095, 375);
    ui::setBackColor(*mainMenu, ui::MainMenuButtonColor);

    lblFileNames = label(*this, "lblFileNames",
                         QStringLiteral(" Click on File Name(s) when the desired      output "
                                        "formats have been checked in the  OUTPUT TO box."),
                         3600, 3480, 3625, 735);
    ui::setBackColor(*lblFileNames, QColor(255, 255, 128));
    cmdFileNames =
        button(*this, "cmdFileNames", QStringLiteral("File Name(s)"), 5400, 3910, 1215, 255);
    // Made before the button it frames, because Qt stacks later siblings on top. The sizes leave a
    // green margin of 120 twips all round: 4680 - 4560 on the left and 6495 - 6375 on the right.
    checkBand = label(*this, "Label2", QString(), 4560, 4350, 1935, 495);
    ui::setBackColor(*checkBand, QColor(128, 255, 128));
    checkFileNames =
        button(*this, "Command3", QStringLiteral("Check File Names"), 4680, 4470, 1695, 255);
    hideFileNameControls();
    auto* help = button(*this, "cmdHELP", QStringLiteral("HELP"), 120, 3600, 1095, 375);
    help->setToolTip(QStringLiteral("Show the help screen"));
    ui::setBackColor(*help, ui::HelpButtonColor);

    makeDialogs();

    // The order the Tab key follows, which differs from the order of creation: Printer comes
    // before Text File here, as on screen. A new control needs a place in this list.
    QList<QWidget*> order = {optno,     optyes,       txtseed,        txtauditname, txtseqorder,
                             txtspares, txtframes,    Command4,       chkPrinter,   chkDisk,
                             chkAccess, chkExcel,     chkFlat,        cmdcontinue,  exitButton,
                             mainMenu,  cmdFileNames, checkFileNames, help};
    // Starts at 1 because each call links an entry to the one before it; 19 controls make 18
    // links.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    ui::installKeyFilter(*txtauditname, ui::KeyFilterMode::AuditName);
    for (QLineEdit* number : {txtseqorder, txtspares, txtframes}) {
        ui::installKeyFilter(*number, ui::KeyFilterMode::Digits);
    }
    ui::installKeyFilter(*txtseed, ui::KeyFilterMode::Decimal);
    ui::onLostFocus(*txtframes, [this]() { txtframes_LostFocus(); });
    ui::onLostFocus(*txtseqorder, [this]() { txtseqorder_LostFocus(); });
    ui::onLostFocus(*txtspares, [this]() { txtspares_LostFocus(); });
    // textChanged also fires when code sets the text, so the reformatting in txtspares_LostFocus
    // can run this check again.
    connect(txtspares, &QLineEdit::textChanged, this, &FrameGeneratorForm::txtspares_Change);
    connect(Command4, &QPushButton::clicked, this, &FrameGeneratorForm::Command4_Click);
    connect(cmdcontinue, &QPushButton::clicked, this, &FrameGeneratorForm::cmdcontinue_Click);
    connectSharedControls(*mainMenu, *exitButton, *help);
}

// Where the design asks for it, replaces the whole frame record, including the count and every
// frame, whereas clearRanges zeroes only the ranges of frames 1 to 5.
void FrameGeneratorForm::Form_Load() {
    RandomGeneratorForm::Form_Load();
    if (design_.mainMenuClearsFrames) {
        // The sets-of-two form starts every process with no frame entered.
        runState().frames = state::FrameState{};
    }
}

// The frames forms share one caller code, so each writes its own whenever it becomes active; the
// file name dialog reads it to find the form to list from and return to.
void FrameGeneratorForm::Form_Activate() {
    state::programState().FileNamesCallerFrames = design_.caller;
    hideMainMenu();
    showFileNameControlsOnActivate(false);
    txtauditname->setFocus();
}

void FrameGeneratorForm::txtframes_LostFocus() {
    if (txtframes->text().isEmpty()) {
        return;
    }
    // Text that yields no number counts as 0, which passes the limit and is stored as 0.
    const std::uint64_t count = boxNumber(txtframes->text().toStdString()).value_or(0);
    // Compared in 64 bits before the cast to int below, so a count too large for an int is refused
    // instead of wrapping to a small one.
    if (count > static_cast<std::uint64_t>(design_.maxFrames)) {
        ui::msgBox(QString::fromLatin1(design_.tooManyFrames));
        // Emptied before the focus returns, so leaving the box again takes the early exit above
        // and does not repeat the message.
        txtframes->clear();
        txtframes->setFocus();
        return;
    }
    runState().frames.FrameCount = static_cast<int>(count);
    // From here the box holds the separated text, so boxNumber is given that form when the box is
    // left again.
    txtframes->setText(separated(txtframes->text(), "###,###"));
}

void FrameGeneratorForm::txtseqorder_LostFocus() {
    leaveSetSequential();
}

// An empty box stays empty, so fillEmptyQuantities can still tell that nothing was entered.
void FrameGeneratorForm::txtspares_LostFocus() {
    if (!txtspares->text().isEmpty()) {
        txtspares->setText(separated(txtspares->text(), "###,##0"));
    }
}

// Runs at each change of the text, not just on leaving the box. The first two fields of the check
// are passed empty; only the two quantities are filled.
void FrameGeneratorForm::txtspares_Change() {
    const SingleStageBoxes boxes{"", "", txtseqorder->text().toStdString(),
                                 txtspares->text().toStdString()};
    if (const auto refusal = checkOnSparesChange(boxes)) {
        applyRefusal(*refusal);
    }
}

void FrameGeneratorForm::Command4_Click() {
    if (txtframes->text().isEmpty()) {
        ui::msgBox(QStringLiteral("You need to enter the number of frames."));
        ui::setMousePointer(ui::MousePointer::Arrow);
        return;
    }
    ui::TolvaneForm* pages = ui::forms::find(QString::fromLatin1(design_.pagesForm));
    if (pages == nullptr) {
        return;
    }
    // Looked up by object name, as this form knows the pages only as a general form; if there is
    // no such box, the reset is skipped.
    const auto* firstLow = pages->findChild<QLineEdit*>(QStringLiteral("txtlow1"));
    if (firstLow != nullptr && firstLow->text().isEmpty() && !design_.mainMenuClearsFrames) {
        // After the summary's "Main Menu" emptied the pages, a new request starts afresh.
        zeroFramesOneToFive(runState().frames, false);
    }
    // Set before the pages are shown, so they already know their opener when they appear.
    pages->setProperty(openedByProperty, objectName());
    ui::forms::show(*pages);
}

void FrameGeneratorForm::clearRanges() {
    if (design_.mainMenuClearsFrames) {
        txtframes->clear();
        zeroFramesOneToFive(runState().frames, true);
    }
}

// The quantities go in as the text in the boxes, separators included. The frames come from the
// state record and not from the entry pages, so only values the pages have stored reach the run.
FramesInputs FrameGeneratorForm::gatherInputs() const {
    FramesInputs inputs;
    fillChoices(inputs);
    inputs.sequential = txtseqorder->text().toStdString();
    inputs.spares = txtspares->text().toStdString();
    inputs.frames = framesOf(runState().frames);
    inputs.rule = design_.rule;
    inputs.seedRule = seedRule_;
    inputs.variant = variant_;
    return inputs;
}

void FrameGeneratorForm::cmdcontinue_Click() {
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // Must come before gatherInputs, which reads the text of the same boxes. A variant that
    // requires the quantities skips this, and an empty box then reaches the run as empty text.
    if (!variant_.quantitiesRequired) {
        fillEmptyQuantities();
    }
    const RandomRunOutcome outcome = runFrames(gatherInputs(), formRunEnvironment(), runState());
    finishRun(outcome);
}

} // namespace tolvane::randomnumbers::forms
