/*
 * Builds the single stage random number form and ties its boxes to checks that run while the user
 * types or leaves a field. A failed check goes to applyRefusal, while accepted numbers are
 * rewritten with thousands separators. CONTINUE passes the texts collected by gatherInputs to
 * runSingleStage together with the shared random number state, where leaving the high box may
 * already have stored FrameSize. The seed used is then copied from that state if the run
 * completed, and finishRun receives the outcome last.
 */
#include "randomnumbers/forms/frmSingleStage.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "randomnumbers/box_number.h"
#include "randomnumbers/forms/frmOutOne.h"
#include "randomnumbers/forms/random_run_controls.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tolvane::randomnumbers::forms {

TOLVANE_REGISTER_FORM(frmSingleStage)

namespace {
QLabel* label(QWidget* parent, const QString& name, const QString& caption) {
    auto* l = ui::namedControl<QLabel>(parent, name, caption);
    // Without this QLabel guesses the format, and a caption that looked like markup would be shown
    // as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* box(QWidget* parent, const QString& name, const QString& toolTip) {
    auto* b = ui::namedControl<QLineEdit>(parent, name);
    b->setToolTip(toolTip);
    return b;
}

QCheckBox* check(QWidget* parent, const QString& name, const QString& caption,
                 const QString& toolTip) {
    auto* c = ui::namedControl<QCheckBox>(parent, name, caption);
    c->setToolTip(toolTip);
    return c;
}

// Returns a reference into the program state, not a copy: the FrameSize stored by
// txthigh_LostFocus and the state handed to the run in cmdcontinue_Click belong to the same
// object.
state::RandomNumberState& runState() {
    return state::programState().randomNumbers;
}
} // namespace

// Controls are created first, then placed in the grid, and key filters and handlers are attached
// last, so building the form sets off none of the checks.
frmSingleStage::frmSingleStage() : RandomGeneratorForm(state::FileNamesRandomCaller::SingleStage) {
    setWindowTitle(QStringLiteral("Single Stage Random Numbers"));

    txtauditname = box(this, QStringLiteral("txtauditname"),
                       QStringLiteral("Enter the title of this audit/review"));
    txtseqorder = box(this, QStringLiteral("txtseqorder"),
                      QStringLiteral("The number of random values in sequential order"));
    txtspares = box(this, QStringLiteral("txtspares"),
                    QStringLiteral("The number of spare values in random order"));
    txtlow = box(this, QStringLiteral("txtlow"), QStringLiteral("The smallest universe value"));
    txthigh = box(this, QStringLiteral("txthigh"), QStringLiteral("The largest universe value"));

    Frame1 = ui::namedControl<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame1->setToolTip(QStringLiteral("You may enter a seed number or use a random seed"));
    // The two options share Frame1 as parent, which makes them exclusive. Neither is checked here,
    // so the seed question starts unanswered.
    optyes =
        ui::namedControl<QRadioButton>(Frame1, QStringLiteral("optyes"), QStringLiteral("yes"));
    optno = ui::namedControl<QRadioButton>(Frame1, QStringLiteral("optno"), QStringLiteral("no"));
    auto* seedLayout = new QVBoxLayout(Frame1);
    seedLayout->addWidget(label(Frame1, QStringLiteral("Label1"),
                                QStringLiteral("Do you want to enter a seed number?")));
    auto* seedOptions = new QHBoxLayout;
    seedOptions->addWidget(optyes);
    seedOptions->addWidget(optno);
    seedLayout->addLayout(seedOptions);
    lblseed = label(this, QStringLiteral("lblseed"), QStringLiteral("Enter the seed number below"));
    txtseed = box(this, QStringLiteral("txtseed"), QString());
    // Seed entry starts hidden, as the question in Frame1 has no answer yet.
    lblseed->hide();
    txtseed->hide();

    Frame2 =
        ui::namedControl<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("OUTPUT TO"));
    Frame2->setToolTip(QStringLiteral("Enter one or more output devices"));
    // Unlike the seed options these are check boxes, so several outputs can be ticked for the same
    // run.
    chkDisk = check(Frame2, QStringLiteral("chkDisk"), QStringLiteral("Text File"),
                    QStringLiteral("Output to text file"));
    chkPrinter = check(Frame2, QStringLiteral("chkPrinter"), QStringLiteral("Printer"),
                       QStringLiteral("Output to a printer"));
    chkAccess = check(Frame2, QStringLiteral("chkAccess"), QStringLiteral("Access File"),
                      QStringLiteral("Output to an Access table"));
    chkExcel = check(Frame2, QStringLiteral("chkExcel"), QStringLiteral("Excel File"),
                     QStringLiteral("Output to an Excel spreadsheet"));
    chkFlat = check(Frame2, QStringLiteral("chkFlat"), QStringLiteral("Flat File"),
                    QStringLiteral("Output to a flat file"));
    auto* outputLayout = new QVBoxLayout(Frame2);
    for (QCheckBox* c : {chkDisk, chkPrinter, chkAccess, chkExcel, chkFlat}) {
        outputLayout->addWidget(c);
    }
    // Qt delivers drop events only to a widget that accepts drops, so without this line the filter
    // below would have nothing to pass to Frame2_DragDrop. Installing a filter does not transfer
    // its ownership to the group box.
    Frame2->setAcceptDrops(true);
    Frame2->installEventFilter(new DropTarget(this, [this]() { Frame2_DragDrop(); }));

    // The runs of several blanks inside this caption are input for brokenAtBlankRuns. Tidying them
    // up would change the text it works on.
    lblFileNames = label(this, QStringLiteral("lblFileNames"),
                         ui::brokenAtBlankRuns(
                             QStringLiteral(" Click on File Name(s) when the desired       output "
                                            "formats have been checked in the    OUTPUT TO box.")));
    cmdFileNames = ui::namedControl<QPushButton>(this, QStringLiteral("cmdFileNames"),
                                                 QStringLiteral("File Name(s)"));
    checkBand = label(this, QStringLiteral("Label2"), QString());
    checkBand->setAutoFillBackground(true);
    checkBand->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    checkFileNames = ui::namedControl<QPushButton>(checkBand, QStringLiteral("Command3"),
                                                   QStringLiteral("Check File Names"));
    auto* backdrop = new QHBoxLayout(checkBand);
    backdrop->setContentsMargins(8, 8, 8, 8);
    backdrop->addWidget(checkFileNames);
    // The casts give the braced list a single element type; a mix of QLabel and QPushButton
    // pointers would not compile in this loop.
    for (QWidget* hidden :
         {static_cast<QWidget*>(lblFileNames), static_cast<QWidget*>(cmdFileNames),
          static_cast<QWidget*>(checkBand)}) {
        hidden->hide();
    }

    cmdcontinue = ui::namedControl<QPushButton>(this, QStringLiteral("cmdcontinue"),
                                                QStringLiteral("CONTINUE"));
    auto* mainMenu = ui::namedControl<QPushButton>(this, QStringLiteral("Command2"),
                                                   QStringLiteral("Main Menu"));
    auto* exitButton =
        ui::namedControl<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("EXIT"));
    auto* help =
        ui::namedControl<QPushButton>(this, QStringLiteral("cmdHELP"), QStringLiteral("HELP"));

    makeDialogs();

    // The grid has four columns: the quantities lie in 0 and 1, the sampling frame in 2 and 3.
    // Spans are given as rows, then columns, so 0, 1, 1, 3 puts the audit name in row 0 across
    // columns 1 to 3.
    auto* grid = new QGridLayout(this);
    grid->addWidget(
        label(this, QStringLiteral("Label3"), QStringLiteral(" Name of the audit/review:")), 0, 0);
    grid->addWidget(txtauditname, 0, 1, 1, 3);
    grid->addWidget(label(this, QStringLiteral("Label4"),
                          QStringLiteral(" Enter the quantity of numbers to be generated in:")),
                    1, 0, 1, 2);
    grid->addWidget(label(this, QStringLiteral("Label5"), QStringLiteral("Sequential Order")), 2,
                    0);
    grid->addWidget(txtseqorder, 2, 1);
    grid->addWidget(label(this, QStringLiteral("Label6"), QStringLiteral("Spares in Random Order")),
                    3, 0);
    grid->addWidget(txtspares, 3, 1);
    grid->addWidget(label(this, QStringLiteral("Label8"), QStringLiteral("The sampling frame:")), 1,
                    2, 1, 2);
    grid->addWidget(label(this, QStringLiteral("Label9"), QStringLiteral("Low Number")), 2, 2);
    grid->addWidget(txtlow, 2, 3);
    grid->addWidget(label(this, QStringLiteral("Label10"), QStringLiteral("High Number")), 3, 2);
    grid->addWidget(txthigh, 3, 3);
    grid->addWidget(Frame1, 4, 0, 1, 2);
    grid->addWidget(lblseed, 5, 0);
    grid->addWidget(txtseed, 5, 1);
    grid->addWidget(Frame2, 4, 2, 2, 2);
    grid->addWidget(lblFileNames, 6, 0, 1, 2);
    grid->addWidget(cmdFileNames, 6, 2);
    // The coloured panel lies behind the button, a little larger on every side.
    checkBand->setMinimumHeight(checkFileNames->sizeHint().height() + 16);
    // The minimum height set above is the button's preferred height plus 16: a button of 24 gives
    // a band of 40, which leaves 8 above and 8 below when the button is centred in it.
    grid->addWidget(checkBand, 7, 2);
    // Adding the button to this grid takes it out of the layout inside checkBand and makes it a
    // child of the form. From here on band and button are siblings sharing one cell, so hiding or
    // showing the band no longer carries the button along, and the button has to be raised to lie
    // on top.
    grid->addWidget(checkFileNames, 7, 2, Qt::AlignCenter);
    checkFileNames->raise();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdcontinue, mainMenu, exitButton, help}) {
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 8, 0, 1, 4);
    // The controls that come and go keep their room while hidden, so that ticking an output or
    // choosing a seed shows them without moving the other rows or resizing the form.
    for (QWidget* shownLater :
         {static_cast<QWidget*>(lblseed), static_cast<QWidget*>(txtseed),
          static_cast<QWidget*>(lblFileNames), static_cast<QWidget*>(cmdFileNames),
          static_cast<QWidget*>(checkBand), static_cast<QWidget*>(checkFileNames)}) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the widget to
        // take effect.
        QSizePolicy policy = shownLater->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        shownLater->setSizePolicy(policy);
    }

    ui::installKeyFilter(*txtauditname, ui::KeyFilterMode::AuditName);
    // The filter acts on keys, not on setText, which is why separated() can put commas into boxes
    // that take digits from the keyboard.
    for (QLineEdit* number : {txtlow, txthigh, txtseqorder, txtspares}) {
        ui::installKeyFilter(*number, ui::KeyFilterMode::Digits);
    }
    ui::installKeyFilter(*txtseed, ui::KeyFilterMode::Decimal);
    ui::onLostFocus(*txtlow, [this]() { txtlow_LostFocus(); });
    ui::onLostFocus(*txtspares, [this]() { txtspares_LostFocus(); });
    ui::onLostFocus(*txthigh, [this]() { txthigh_LostFocus(); });
    ui::onLostFocus(*txtseqorder, [this]() { txtseqorder_LostFocus(); });
    // textChanged also fires when code changes the text. If leaving the box turns 1200 into 1,200,
    // txtspares_Change runs once more on the new text.
    connect(txtspares, &QLineEdit::textChanged, this, &frmSingleStage::txtspares_Change);

    connect(cmdcontinue, &QPushButton::clicked, this, &frmSingleStage::cmdcontinue_Click);
    connectSharedControls(*mainMenu, *exitButton, *help);
}

void frmSingleStage::Form_Activate() {
    hideMainMenu();
    showFileNameControlsOnActivate(false);
    txtauditname->setFocus();
}

// Text that boxNumber cannot read counts as 0. The picture groups thousands and keeps at least one
// digit, so 12500 becomes 12,500 and 0 stays 0. Once a box has been rewritten, the grouped text
// comes back through here the next time the box is left.
QString frmSingleStage::separated(const QString& text) {
    const auto number = boxNumber(text.toStdString());
    return ui::pictured(static_cast<double>(number.value_or(0)), "###,##0");
}

void frmSingleStage::txtlow_LostFocus() {
    // An empty box stays empty instead of being given a number, so gatherInputs can still tell the
    // run that nothing was entered. The spares box follows the same rule.
    if (!txtlow->text().isEmpty()) {
        txtlow->setText(separated(txtlow->text()));
    }
}

void frmSingleStage::txtspares_LostFocus() {
    if (!txtspares->text().isEmpty()) {
        txtspares->setText(separated(txtspares->text()));
    }
}

void frmSingleStage::txthigh_LostFocus() {
    if (txthigh->text().isEmpty()) {
        return;
    }
    // The check works on the texts as they stand before any rewriting, and sees the low number and
    // the quantities as well as the high number.
    const HighBoxCheck check = checkOnLeavingHigh(gatherInputs().boxes);
    if (check.reformatHigh) {
        txthigh->setText(separated(txthigh->text()));
    }
    // FrameSize is overwritten only when the check delivers a size; otherwise the shared state
    // keeps its earlier value.
    if (check.frameSize) {
        runState().FrameSize = *check.frameSize;
    }
    // The refusal is applied last, so whatever it does to the boxes is not overwritten by the
    // reformatting above.
    if (check.refusal) {
        applyRefusal(*check.refusal);
    }
}

void frmSingleStage::txtseqorder_LostFocus() {
    if (txtseqorder->text().isEmpty()) {
        return;
    }
    // The count is checked as typed, and a refused one returns early, so separators are added only
    // to an accepted count.
    if (const auto refusal = checkOnLeavingSequential(txtseqorder->text().toStdString())) {
        applyRefusal(*refusal);
        return;
    }
    txtseqorder->setText(separated(txtseqorder->text()));
}

// Runs on each change of the text, not just on leaving the box, so the check meets half-typed
// numbers and empty boxes. If applying a refusal changes txtspares itself, this method is entered
// again before the first call ends.
void frmSingleStage::txtspares_Change() {
    if (const auto refusal = checkOnSparesChange(gatherInputs().boxes)) {
        applyRefusal(*refusal);
    }
}

void frmSingleStage::Frame2_DragDrop() {
    if (txtlow->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Supply values for low number and/or high number"));
    }
}

// The argument is ignored, because this form has just one pair of limits. The cursor goes to the
// low number so that the pair can be entered again from the start.
void frmSingleStage::clearRange(int) {
    txthigh->clear();
    txtlow->clear();
    txtlow->setFocus();
}

// Empties the same two boxes as clearRange but leaves the focus where it is.
void frmSingleStage::clearRanges() {
    txtlow->clear();
    txthigh->clear();
}

void frmSingleStage::showSummary() {
    ui::forms::show(ui::forms::get<frmOutOne>());
}

// fillChoices puts in the choices first, then the four box texts are added. The checks on the high
// number and the spares also read their boxes through here, so they work from the same texts as
// the run.
SingleStageInputs frmSingleStage::gatherInputs() const {
    SingleStageInputs inputs;
    fillChoices(inputs);
    // These go by position: low, high, sequential, spares. All four are strings, so a swapped pair
    // would compile and silently exchange, say, the limits.
    inputs.boxes = {txtlow->text().toStdString(), txthigh->text().toStdString(),
                    txtseqorder->text().toStdString(), txtspares->text().toStdString()};
    return inputs;
}

void frmSingleStage::cmdcontinue_Click() {
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The run gets the shared state by reference, which is how SeedUsed can be read from it
    // afterwards.
    const SingleStageOutcome outcome =
        runSingleStage(gatherInputs(), formRunEnvironment(), runState());
    // This depends only on the run asking for it, not on completed(), so empty quantity boxes can
    // be filled in after a run that did not complete too.
    if (outcome.zeroEmptyQuantities) {
        fillEmptyQuantities();
    }
    // After a run that did not complete, SeedValue keeps what it held before, so it is not
    // replaced by a seed that belongs to no finished result.
    if (outcome.completed()) {
        SeedValue = runState().SeedUsed;
    }
    // Comes last, so the quantity boxes and SeedValue are already up to date when the outcome is
    // handled.
    finishRun(outcome);
}

} // namespace tolvane::randomnumbers::forms
