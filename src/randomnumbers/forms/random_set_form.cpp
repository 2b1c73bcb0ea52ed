/*
 * Turns what the user types for random sets into checks, warnings and a run. designOf() holds the
 * places and words of each set size, and build() makes the controls from them and ties them to the
 * handlers. Leaving a number box rewrites it with separators; leaving a high box or changing the
 * spares also has the entries checked, with refusals passed to applyRefusal(). The checks and
 * CONTINUE read the boxes through gatherInputs(), and share the program-wide state that runState()
 * returns. The arrays of range boxes hold null pointers past the set size, so each loop over them
 * stops at setSize_.
 */
#include "randomnumbers/forms/random_set_form.h"

#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/twips.h"
#include "randomnumbers/box_number.h"
#include "randomnumbers/forms/generator_controls.h"
#include "randomnumbers/forms/random_run_controls.h"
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
// Indexed by the row counted from 0, for the tool tips: row 1 gives "The smallest universe value
// for the second set".
const char* const ordinals[] = {"first", "second", "third", "fourth"};

// Where the designs of the three forms differ.  The rows of range boxes start at rowTop, 480
// twips apart; the "OUTPUT TO" block and the buttons hang from outputTop.
struct SetFormDesign {
    // The entries in designOf() fill these members by position, so a member added or moved here
    // has to be added or moved in each of the three entries too.
    const char* caption;
    double clientWidth;
    double clientHeight;
    double frameLabelTop; // "The sampling frame:"
    double frameLabelWidth;
    double headTop; // "Low Number", "High Number"
    // The rows must end above outputTop. In the four-number design the last row starts at 2880 + 3
    // * 480 = 4320 and its boxes are 285 high, so they end at 4605, above the block at 4800.
    double rowTop;  // the first row of range boxes
    double sparesLabelWidth;
    double outputTop; // "OUTPUT TO", HELP, the file-name hint
    double checkLeft; // the check boxes inside "OUTPUT TO"
    // Has to hold the five check boxes: the lowest starts at 1200 inside the frame and is 240
    // high, which takes 1440.
    double frameHeight;
    // Object names of the row labels, not their captions. The empty strings stand for rows the
    // form does not have and are not read, because build() stops at the set size.
    const char* rowLabels[4];
    const char* band;  // the light-green band behind "Check File Names"
    const char* check; // "Check File Names"
    const char* hint;  // the hint beside "File Name(s)"
    state::FileNamesRandomCaller caller;
};

// The sets-of-three hint has the same words but other runs of blanks, which is why it is written
// out in its own entry.
const char* const hintOfTwoAndFour = " Click on File Name(s) when the desired     output formats "
                                     "have been checked in        the OUTPUT TO box.";

const SetFormDesign& designOf(int setSize) {
    static const SetFormDesign designs[] = {
        {"Random Numbers -- Sets of Two Numbers",
         7185,
         6240,
         2595,
         2535,
         2760,
         3000,
         2175,
         3960,
         120,
         1530,
         {"Label2", "Label7", "", ""},
         "label12",
         "Command3",
         hintOfTwoAndFour,
         state::FileNamesRandomCaller::TwoStage},
        {"Random Numbers -- Sets of Three Numbers",
         7365,
         6585,
         2475,
         2655,
         2640,
         2880,
         2295,
         4320,
         240,
         1550,
         {"Label2", "Label7", "Label11", ""},
         "Label13",
         "Command4",
         " Click on File Name(s) when the desired     output  formats have been checked in       "
         "the OUTPUT TO box.",
         state::FileNamesRandomCaller::ThreeStage},
        // The four-number form continues the three-number design one row lower.
        {"Random Numbers -- Sets of Four Numbers",
         7365,
         7065,
         2475,
         2655,
         2640,
         2880,
         2295,
         4800,
         240,
         1550,
         {"Label2", "Label7", "Label11", "label12"},
         "Label14",
         "Command4",
         hintOfTwoAndFour,
         state::FileNamesRandomCaller::FourStage},
    };
    // The smallest set size is 2, so size 4 reads designs[2]. Callers must pass 2, 3 or 4; the
    // array is static, so the reference stays valid for the rest of the program.
    return designs[setSize - 2];
}

const QString rowCaptions[] = {QStringLiteral("     First Set"), QStringLiteral("Second Set"),
                               QStringLiteral("Third Set"), QStringLiteral("Fourth Set")};

// Returns a reference, not a copy: a frame size stored through it is the one the summary form
// later shows as the universe size.
state::RandomNumberState& runState() {
    return state::programState().randomNumbers;
}

} // namespace

RandomSetForm::RandomSetForm(int setSize, const SetRunVariant& variant, SeedRule seedRule)
    : RandomGeneratorForm(designOf(setSize).caller), setSize_(setSize), variant_(variant),
      seedRule_(seedRule) {
    // Comes after the member initialisers because build() takes the design, the number of rows and
    // several widths from setSize_.
    build();
}

void RandomSetForm::build() {
    const SetFormDesign& d = designOf(setSize_);
    setWindowTitle(QString::fromLatin1(d.caption));
    ui::resizeTwips(*this, d.clientWidth, d.clientHeight);

    placeSeedControls();

    label(*this, "Label3", QStringLiteral(" Name of the audit/review:"), 0, 1080, 2775, 255);
    txtauditname =
        box(*this, QStringLiteral("txtauditname"),
            QStringLiteral("Enter the title of this audit/review"), 2880, 1080, 3855, 315);
    // Its words flow over two lines, which lose the leading blank: the label stands a little
    // in from the form's edge, so that neither line touches it.
    label(*this, "Label4", QStringLiteral(" Enter the quantity of numbers to be generated in:"),
          120, 1800, 3015, 735);
    label(*this, "Label5", QStringLiteral("Sequential Order"), 3240, 1680, 1455, 255);
    label(*this, "Label6", QStringLiteral("Spares in Random Order"), 4920, 1680, d.sparesLabelWidth,
          255);
    txtseqorder = box(*this, QStringLiteral("txtseqorder"),
                      QStringLiteral("The number of random values in sequential order"), 3240, 1920,
                      1455, 285);
    txtspares =
        box(*this, QStringLiteral("txtspares"),
            QStringLiteral("The number of spare values in random order"), 5160, 1920, 1455, 285);

    label(*this, "Label8", QStringLiteral("The sampling frame:"), 120, d.frameLabelTop,
          d.frameLabelWidth, 375);
    label(*this, "Label9", QStringLiteral("Low Number"), 2880, d.headTop, 1215, 255);
    label(*this, "Label10", QStringLiteral("High Number"), 4800, d.headTop, 1215, 255);
    for (int k = 0; k < setSize_; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const double top = d.rowTop + 480 * k;
        // The first row has no number in its names, so the rows are txtlow, txtlow2, txtlow3 and
        // txtlow4. The summary's "Main Menu" empties the boxes by these very names, so the two
        // must change together.
        const QString suffix = k == 0 ? QString() : QString::number(k + 1);
        const QString which = QString::fromLatin1(ordinals[k]);
        // "First Set" is pushed right by its leading blanks; the later captions by their place.
        label(*this, d.rowLabels[k], rowCaptions[k], k == 2 ? 1560 : 1320, top, k == 2 ? 975 : 1215,
              255);
        txtlow[i] = box(*this, QStringLiteral("txtlow") + suffix,
                        QStringLiteral("The smallest universe value for the %1 set").arg(which),
                        2640, top, 1575, 285);
        txthigh[i] = box(*this, QStringLiteral("txthigh") + suffix,
                         QStringLiteral("The largest universe value for the %1 set").arg(which),
                         4440, top, 1815, 285);
    }

    // What follows down to CONTINUE is placed from this top. CONTINUE itself lies 1800 below it,
    // at 3960 + 1800 = 5760 on the sets-of-two form.
    const double t = d.outputTop;
    Frame2 = ui::placeControl<QGroupBox>(this, QStringLiteral("Frame2"),
                                         QStringLiteral("OUTPUT TO"), 1440, t, 1755, d.frameHeight);
    Frame2->setToolTip(QStringLiteral("Enter one or more output devices"));
    // The boxes are children of Frame2, so their tops count from the frame's edge and not from the
    // form's.
    const auto check = [&](const char* name, const char* caption, const char* toolTip, double top,
                           double width) {
        // A line apart and a line high: the designed 195 twips cut off the box and its caption.
        auto* c =
            ui::placeControl<QCheckBox>(Frame2, QString::fromLatin1(name),
                                        QString::fromLatin1(caption), d.checkLeft, top, width, 240);
        c->setToolTip(QString::fromLatin1(toolTip));
        return c;
    };
    const bool two = setSize_ == 2;
    chkPrinter = check("chkPrinter", "Printer", "Output to a printer", 240, 1095);
    chkDisk = check("chkDisk", "Text File", "Output to text file", 480, 1215);
    chkAccess = check("chkAccess", "Access File", "Output to an Access table", 720, 1215);
    chkExcel =
        check("chkExcel", "Excel File", "Output to an Excel spreadsheet", 960, two ? 1215 : 1095);
    chkFlat = check("chkFlat", "Flat File", "Output to a flat file", 1200, two ? 1095 : 1215);
    // Without this Qt would send the frame no drop events, and the filter installed next would
    // have nothing to react to.
    Frame2->setAcceptDrops(true);
    Frame2->installEventFilter(new DropTarget(this, [this]() { Frame2_DragDrop(); }));

    lblFileNames =
        label(*this, "lblFileNames", QString::fromLatin1(d.hint), two ? 3360 : 3480, t, 3615, 855);
    ui::setBackColor(*lblFileNames, QColor(255, 255, 128));
    cmdFileNames = button(*this, "cmdFileNames", QStringLiteral("File Name(s)"), two ? 5400 : 5520,
                          t + 480, 1335, two ? 275 : 315);
    checkBand =
        label(*this, d.band, QString(), two ? 4440 : 4560, t + 1080, two ? 1815 : 1935, 495);
    ui::setBackColor(*checkBand, QColor(128, 255, 128));
    // Made after the band that lies behind it: Qt stacks later siblings on top, so the other order
    // would let the band cover the button.
    checkFileNames = button(*this, d.check, QStringLiteral("Check File Names"), two ? 4560 : 4800,
                            t + 1200, two ? 1600 : 1455, two ? 285 : 255);
    hideFileNameControls();

    auto* help = button(*this, "cmdHELP", QStringLiteral("HELP"), 120, t, 1095, 375);
    ui::setBackColor(*help, ui::HelpButtonColor);
    if (two) {
        help->setToolTip(QStringLiteral("Show the help screen"));
    }
    auto* mainMenu = button(*this, "Command2", QStringLiteral("Main Menu"), 120,
                            t + (two ? 600 : 480), 1095, 375);
    ui::setBackColor(*mainMenu, ui::MainMenuButtonColor);
    auto* exitButton =
        button(*this, "Command1", QStringLiteral("EXIT"), 120, t + (two ? 1200 : 1080), 1095, 375);
    ui::setBackColor(*exitButton, ui::ExitButtonColor);
    cmdcontinue = button(*this, "cmdcontinue", QStringLiteral("CONTINUE"), two ? 4440 : 4680,
                         t + 1800, two ? 1815 : 1695, 375);
    ui::setBackColor(*cmdcontinue, QColor(255, 255, 0));

    makeDialogs();

    // The tab order: seed, audit name, quantities, range boxes, then the buttons.
    QList<QWidget*> order = {optno, optyes, txtseed, txtauditname, txtseqorder, txtspares};
    // Low and high of one set follow each other, so Tab goes through the sets row by row.
    for (int k = 0; k < setSize_; ++k) {
        order << txtlow[static_cast<std::size_t>(k)] << txthigh[static_cast<std::size_t>(k)];
    }
    order << cmdcontinue << exitButton << mainMenu << chkDisk << chkPrinter << chkAccess << chkExcel
          << chkFlat;
    order << (two ? checkFileNames : cmdFileNames) << (two ? cmdFileNames : checkFileNames) << help;
    // Each call hangs one widget behind the one before it, so the chain has to be built from front
    // to back.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    // Only the sets-of-two form stops the audit name at 40 characters.
    if (two) {
        ui::installKeyFilter(*txtauditname, ui::KeyFilterMode::AuditName);
    }
    for (QLineEdit* number : {txtseqorder, txtspares}) {
        ui::installKeyFilter(*number, ui::KeyFilterMode::Digits);
    }
    for (int k = 0; k < setSize_; ++k) {
        const auto i = static_cast<std::size_t>(k);
        ui::installKeyFilter(*txtlow[i], ui::KeyFilterMode::Digits);
        ui::installKeyFilter(*txthigh[i], ui::KeyFilterMode::Digits);
        // k is captured by value, because the loop is long over when the box loses the focus. The
        // row number lets one handler serve each of the low boxes.
        ui::onLostFocus(*txtlow[i], [this, k]() { txtlow_LostFocus(k); });
        ui::onLostFocus(*txthigh[i], [this, k]() { txthigh_LostFocus(k); });
    }
    ui::installKeyFilter(*txtseed, ui::KeyFilterMode::Decimal);
    ui::onLostFocus(*txtseqorder, [this]() { txtseqorder_LostFocus(); });
    ui::onLostFocus(*txtspares, [this]() { txtspares_LostFocus(); });
    ui::onLostFocus(*txtseed, [this]() { txtseed_LostFocus(); });
    // textChanged also comes when code sets or clears the box, not just when the user types, so
    // every rewrite that alters the spares goes through the check as well.
    connect(txtspares, &QLineEdit::textChanged, this, &RandomSetForm::txtspares_Change);

    connect(cmdcontinue, &QPushButton::clicked, this, &RandomSetForm::cmdcontinue_Click);
    connectSharedControls(*mainMenu, *exitButton, *help);
}

void RandomSetForm::Form_Activate() {
    hideMainMenu();
    // The sets-of-two form drops the "0" that leaving its last high box put in the spares.
    if (setSize_ == 2 && !txtspares->text().isEmpty() &&
        boxNumber(txtspares->text().toStdString()).value_or(0) < 1) {
        // A text that boxNumber() cannot read counts as 0 and is dropped too, while "25" stays.
        // Clearing the box runs txtspares_Change().
        txtspares->clear();
    }
    // The sets-of-four form shows "File Name(s)" whenever a file box is ticked.
    showFileNameControlsOnActivate(setSize_ == 4);
    txtauditname->setFocus();
}

void RandomSetForm::rewriteSeparated(QLineEdit& box) {
    // An empty box stays empty, since other code takes emptiness to mean that nothing was entered.
    // A box holding 1234 shows 1,234 afterwards.
    if (!box.text().isEmpty()) {
        box.setText(separated(box.text(), "###,##0"));
    }
}

void RandomSetForm::txtlow_LostFocus(int range) {
    rewriteSeparated(*txtlow[static_cast<std::size_t>(range)]);
}

void RandomSetForm::txtspares_LostFocus() {
    rewriteSeparated(*txtspares);
}

void RandomSetForm::txthigh_LostFocus(int range) {
    QLineEdit& high = *txthigh[static_cast<std::size_t>(range)];
    // Leaving an empty high box checks nothing, so the user can pass through the boxes without
    // being stopped.
    if (high.text().isEmpty()) {
        return;
    }
    rewriteSeparated(high);
    // The whole answer is worked out from the boxes as they stand now, before any part of it is
    // applied. The zeros filled in below therefore change neither the frame size nor the refusal.
    const SetHighBoxCheck check =
        checkOnLeavingSetHigh(gatherInputs().boxes, range, variant_.checks);
    if (check.fillEmptyQuantities) {
        fillEmptyQuantities(); // the spares' "0" runs the check of the 2,000 limit at once
    }
    // Stored only when the check gives a size; otherwise the state keeps the size it had.
    if (check.frameSize) {
        runState().FrameSize = *check.frameSize;
    }
    // Applied last, because a refusal may empty boxes and move the focus, as clearRange() does,
    // and nothing after it should depend on them.
    if (check.refusal) {
        applyRefusal(*check.refusal);
    }
}

void RandomSetForm::txtseqorder_LostFocus() {
    leaveSetSequential();
}

void RandomSetForm::txtspares_Change() {
    // The sets-of-three form shows the separators while the user types.
    if (setSize_ == 3) {
        // Setting the text calls this handler again from within. That ends as soon as the
        // rewritten text equals the one in the box, because QLineEdit then sends no textChanged.
        rewriteSeparated(*txtspares);
    }
    // Read after the rewrite, so the check sees the text now in the box. Only the two quantities
    // are passed on; the first two fields stay blank.
    const RandomSetBoxes boxes = gatherInputs().boxes;
    if (const auto refusal = checkOnSparesChange({"", "", boxes.sequential, boxes.spares})) {
        applyRefusal(*refusal);
    }
}

void RandomSetForm::txtseed_LostFocus() {
    const QString typed = txtseed->text();
    // Digits and points are accepted, so 12.5 stays while 12,5 is cleared and asked for again. An
    // empty box passes, as there is no character to look at.
    for (const QChar c : typed) {
        if (!c.isDigit() && c != QLatin1Char('.')) {
            txtseed->clear();
            ui::msgBox(QStringLiteral("Re-enter the seed number."));
            txtseed->setFocus();
        }
    }
}

void RandomSetForm::Frame2_DragDrop() {
    if (setSize_ == 4) {
        return; // the sets-of-four frame takes no drops
    }
    // One text per row for up to three sets. The return above for sets of four also keeps k inside
    // this array.
    static const char* const messages[] = {
        "Supply values for low number and/or high number --first set",
        "Supply values for low number and/or high number -- second set",
        "Supply values for low number and/or high number -- third set"};
    for (int k = 0; k < setSize_; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // A set counts as incomplete when either of its boxes is empty. Each incomplete set brings
        // its own message, and nothing typed is changed.
        if (txtlow[i]->text().isEmpty() || txthigh[i]->text().isEmpty()) {
            ui::msgBox(QString::fromLatin1(messages[k]));
        }
    }
    if (txtseqorder->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Enter the quantity of numbers to be generated"));
    }
}

// The low box gets the focus at the end, so the user starts the set again from its first box. The
// other sets keep their entries.
void RandomSetForm::clearRange(int range) {
    const auto i = static_cast<std::size_t>(range);
    txthigh[i]->clear();
    txtlow[i]->clear();
    txtlow[i]->setFocus();
}

// Unlike clearRange(), this leaves the focus where it is.
void RandomSetForm::clearRanges() {
    for (int k = 0; k < setSize_; ++k) {
        txtlow[static_cast<std::size_t>(k)]->clear();
        txthigh[static_cast<std::size_t>(k)]->clear();
    }
}

RandomSetInputs RandomSetForm::gatherInputs() const {
    RandomSetInputs inputs;
    fillChoices(inputs);
    inputs.seedRule = seedRule_;
    inputs.variant = variant_;
    inputs.boxes.setSize = setSize_;
    // Entries past the set size keep their default values; boxes.setSize tells the reader how many
    // count. The texts are taken as shown, so they may hold separators such as 1,234.
    for (int k = 0; k < setSize_; ++k) {
        const auto i = static_cast<std::size_t>(k);
        inputs.boxes.low[i] = txtlow[i]->text().toStdString();
        inputs.boxes.high[i] = txthigh[i]->text().toStdString();
    }
    inputs.boxes.sequential = txtseqorder->text().toStdString();
    inputs.boxes.spares = txtspares->text().toStdString();
    return inputs;
}

void RandomSetForm::cmdcontinue_Click() {
    // Set before the run starts; the run's table-name box switches to the arrow while it is open
    // and then back to this.
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The run works on a copy of the boxes taken at this moment, so changes made to the form below
    // do not reach it.
    const RandomRunOutcome outcome =
        runRandomSets(gatherInputs(), formRunEnvironment(), runState());
    // Brings the form in line with the run's outcome before finishRun() acts on it: the empty
    // quantities are filled, and the last high box gets its separators even if it was never left.
    if (outcome.zeroEmptyQuantities) {
        fillEmptyQuantities();
        rewriteSeparated(*txthigh[static_cast<std::size_t>(setSize_ - 1)]);
    }
    finishRun(outcome);
}

} // namespace tolvane::randomnumbers::forms
