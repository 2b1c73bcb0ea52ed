/*
 * Collects the sizes for an unrestricted attribute appraisal, runs it and opens the results form.
 * The constructor builds the controls and wires their events; leaving a number box reformats its
 * text, and key releases in the sample and items boxes compare them with the count they are drawn
 * from. CONTINUE checks the inputs again, may ask about a one-sided interval, appraises, writes
 * the report, stores the results in the program-wide state and shows the results form, in that
 * order. The results form reads that state when it is activated, so storing has to come before
 * showing.
 */
#include "appraisal/attribute/unrestricted/forms/frmAttrSRS.h"

#include "appraisal/attribute/count_text.h"
#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "appraisal/attribute/unrestricted/forms/frmOutAttrAppr.h"
#include "appraisal/attribute/unrestricted/unrestricted_appraisal.h"
#include "appraisal/attribute/unrestricted/unrestricted_report.h"
#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "reports/forms/output_device_choice.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>
#include <utility>

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmAttrSRS)

namespace {

// Positions and widths are in twips, like the other placements in the constructor; the height is
// fixed at 285 so that the four input boxes match.
QLineEdit* box(QWidget* parent, const QString& name, const QString& tip, double left, double top,
               double width) {
    auto* widget = ui::placeControl<QLineEdit>(parent, name, left, top, width, 285);
    widget->setToolTip(tip);
    return widget;
}

} // namespace

frmAttrSRS::frmAttrSRS() {
    setWindowTitle(QStringLiteral("Unrestricted Attribute Appraisal"));
    ui::resizeTwips(*this, 9000, 6600);

    ui::placeCaption(this, QStringLiteral("Label1"), QStringLiteral("Name of Audit/Review"), 240,
                     360, 3600, 285);
    txtNameofAudit = box(this, QStringLiteral("txtNameofAudit"),
                         QStringLiteral("Enter the title of this audit/review"), 4080, 360, 4200);
    ui::placeCaption(this, QStringLiteral("Label2"), QStringLiteral("Universe Size"), 240, 960,
                     3600, 285);
    Text2 = box(this, QStringLiteral("Text2"), QStringLiteral("The size of the universe"), 4080,
                960, 1800);
    ui::placeCaption(this, QStringLiteral("Label3"), QStringLiteral("Sample Size"), 240, 1560, 3600,
                     285);
    Text3 = box(this, QStringLiteral("Text3"), QStringLiteral("The size of the sample"), 4080, 1560,
                1800);
    ui::placeCaption(this, QStringLiteral("Label4"),
                     QStringLiteral("Number of sample items with characteristic of interest"), 240,
                     2100, 3600, 495);
    Text4 = box(this, QStringLiteral("Text4"),
                QStringLiteral("Sample items having the desired characteristic"), 4080, 2160, 1800);

    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    // Built after the two dialogs and the audit name box because it takes references to them, and
    // before the help contexts below, which need the controls of its frame.
    outputChoice_ = createOutputChoice(*this, *CommonDialog1, *CommonDialog2, *txtNameofAudit, 240,
                                       2880, 3600, 1695);
    const reports::forms::OutputToFrame& frame = outputChoice_->frame();

    // The yellow patch around CONTINUE reaches 240 twips left and right, 120 above and below.
    Label5 = ui::placeCaption(this, QStringLiteral("Label5"), QString(), 4800, 3360, 2775, 615);
    ui::setBackColor(*Label5, ui::ContinueStepLabelColor);
    Label5->setAutoFillBackground(true);
    // Created after Label5: a later sibling is stacked above an earlier one, so the button lies on
    // top of the patch and receives the clicks.
    Command3 = ui::placeControl<QPushButton>(this, QStringLiteral("Command3"),
                                             QStringLiteral("CONTINUE"), 5040, 3480, 2295, 375);
    ui::setBackColor(*Command3, QColor(224, 224, 224));

    auto* help = ui::placeControl<QPushButton>(this, QStringLiteral("cmdHELP"),
                                               QStringLiteral("HELP"), 240, 5160, 1335, 375);
    ui::setBackColor(*help, ui::HelpButtonColor);
    auto* mainMenu = ui::placeControl<QPushButton>(
        this, QStringLiteral("Command2"), QStringLiteral("Main Menu"), 1800, 5160, 1335, 375);
    ui::setBackColor(*mainMenu, ui::MainMenuButtonColor);
    auto* exit = ui::placeControl<QPushButton>(this, QStringLiteral("Command1"),
                                               QStringLiteral("EXIT"), 3360, 5160, 1335, 375);
    ui::setBackColor(*exit, ui::ExitButtonColor);

    // Text the appraisal writes on the form itself (the iteration-limit line).
    formText_ =
        ui::placeCaption(this, QStringLiteral("FormText"), QString(), 4800, 4320, 4000, 600);
    formText_->hide();

    ui::installKeyFilter(*txtNameofAudit, ui::KeyFilterMode::AuditName);
    for (QLineEdit* number : {Text2, Text3, Text4}) {
        ui::installKeyFilter(*number, ui::KeyFilterMode::Digits);
    }
    // These handlers parse the whole text again instead of relying on the key filter, since
    // pasting can bring in something that is not a count.
    ui::onLostFocus(*Text2, [this] { Text2_LostFocus(); });
    ui::onLostFocus(*Text3, [this] { Text3_LostFocus(); });
    ui::onLostFocus(*Text4, [this] { Text4_LostFocus(); });
    // Only the sample and items boxes are watched for key releases. A universe size lowered after
    // the sample was typed is therefore not compared at once; checkUnrestrictedInputs catches it
    // on CONTINUE.
    Text3->installEventFilter(this);
    Text4->installEventFilter(this);

    // Help context numbers of the design, kept as data (F1 opens the user guide).
    const std::pair<QObject*, int> contexts[] = {{this, 20},
                                                 {frame.frame, 310},
                                                 {frame.optScreen, 320},
                                                 {frame.optPrinter, 330},
                                                 {frame.optDisk, 340},
                                                 {Text4, 350},
                                                 {Text3, 360},
                                                 {Text2, 370},
                                                 {txtNameofAudit, 380},
                                                 {frame.optAll, 10960}};
    for (const auto& [object, context] : contexts) {
        object->setProperty("HelpContextID", context);
    }

    connect(Command3, &QPushButton::clicked, this, &frmAttrSRS::Command3_Click);
    connect(help, &QPushButton::clicked, this, &frmAttrSRS::cmdHELP_Click);
    connect(mainMenu, &QPushButton::clicked, this, &frmAttrSRS::Command2_Click);
    connect(exit, &QPushButton::clicked, this, &frmAttrSRS::Command1_Click);
}

void frmAttrSRS::Form_Load() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    outputChoice_->chooseScreenOnly();
}

void frmAttrSRS::Form_Activate() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    // Every activation asks for the output again, so that no report file chosen before a visit
    // to another form is replaced without the user choosing it anew.
    outputChoice_->chooseScreenOnly();
}

// Refusing each unload keeps the form and its typed texts in memory; it leaves the screen by being
// hidden, which lets "Previous Screen" on the results form bring it back as it was.
void frmAttrSRS::Form_QueryUnload(bool& cancel) {
    cancel = true;
}

// Key releases are used because the box has already taken the typed digit by then, so the handlers
// see the new text. The event is only observed here: it goes on to the base class whatever the
// handler did.
bool frmAttrSRS::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        if (watched == Text3) {
            Text3_KeyUp();
        } else if (watched == Text4) {
            Text4_KeyUp();
        }
    }
    return ui::TolvaneForm::eventFilter(watched, event);
}

// Regroups the digits, so that 1234567 becomes 1,234,567. The grouped text is parsed again by the
// key handlers and by CONTINUE, so the picture and parseCountText must agree on the separator. The
// largest size accepted is 2,147,483,647, the top of the 32-bit range that UnrestrictedSizes
// holds; one more is refused, the box is emptied and the focus returns to it. An empty box is left
// alone, so the user can pass through it without a message.
void frmAttrSRS::Text2_LostFocus() {
    if (Text2->text().isEmpty()) {
        return;
    }
    const std::optional<std::int64_t> value = parseCountText(Text2->text().toStdString());
    if (value && *value > std::numeric_limits<std::int32_t>::max()) {
        ui::msgBox(QStringLiteral("This universe size exceeds the maximum allowable value."));
        Text2->clear();
        Text2->setFocus();
        return;
    }
    // Pasted text that is not a count is cleared.
    Text2->setText(value ? ui::pictured(static_cast<double>(*value), "###,###") : QString());
}

// No upper limit is tested here, because the sample is bounded through the universe size: the key
// handler and checkUnrestrictedInputs both refuse a sample larger than the universe.
void frmAttrSRS::Text3_LostFocus() {
    if (!Text3->text().isEmpty()) {
        const std::optional<std::int64_t> value = parseCountText(Text3->text().toStdString());
        Text3->setText(value ? ui::pictured(static_cast<double>(*value), "###,###") : QString());
    }
}

// The picture ends in 0, unlike the one for the two sizes, so that a count of zero stays visible.
// Zero items is a valid entry and one of the two cases that lead to the one-sided question.
void frmAttrSRS::Text4_LostFocus() {
    if (!Text4->text().isEmpty()) {
        const std::optional<std::int64_t> value = parseCountText(Text4->text().toStdString());
        Text4->setText(value ? ui::pictured(static_cast<double>(*value), "###,##0") : QString());
    }
}

// Runs after each key, so the comparison sees partial numbers: with a universe of 50, typing 120
// passes at 1 and 12 and is refused at the third digit. Equal values pass. If either box holds no
// count, nothing is compared, and CONTINUE reports the missing value. Both boxes are emptied
// before the message opens, so a further key release finds nothing to compare.
void frmAttrSRS::Text3_KeyUp() {
    const auto n = parseCountText(Text3->text().toStdString());
    const auto N = parseCountText(Text2->text().toStdString());
    if (n && N && *n > *N) {
        Text2->clear();
        Text3->clear();
        ui::msgBox(QStringLiteral(
            "The sample size must be less than the universe size.  Re-enter both values"));
        Text2->setFocus();
    }
}

// Works like Text3_KeyUp one step further down: the items are compared with the sample, and the
// universe size is left untouched. With a sample of 40, entering 41 empties both boxes and returns
// the focus to the sample, while 40 is accepted.
void frmAttrSRS::Text4_KeyUp() {
    const auto k = parseCountText(Text4->text().toStdString());
    const auto n = parseCountText(Text3->text().toStdString());
    if (k && n && *k > *n) {
        Text3->clear();
        Text4->clear();
        ui::msgBox(QStringLiteral("The number of items with the characteristic of interest must "
                                  "be less than the sample size.  Re-enter both values"));
        Text3->setFocus();
    }
}

void frmAttrSRS::showFormText(const QString& text) {
    formText_->setText(text);
    formText_->show();
}

// The refusals for bad inputs and for the report destination come before the appraisal, so they
// cost no calculation and leave the stored results alone. Each early return keeps this form on
// screen for a correction.
void frmAttrSRS::Command3_Click() {
    formText_->hide();
    UnrestrictedInputs inputs;
    inputs.universeText = Text2->text().toStdString();
    inputs.sampleText = Text3->text().toStdString();
    inputs.itemsText = Text4->text().toStdString();
    inputs.outputChosen = outputChoice_->anyChosen();
    const auto checked = checkUnrestrictedInputs(inputs);
    if (const auto* problem = std::get_if<UnrestrictedInputProblem>(&checked)) {
        // Indexed by UnrestrictedBox, so the order must follow that enumeration: None, Universe,
        // Sample, Items. None maps to a null pointer, which the focus step tests for. The clearing
        // loop does not test, so a problem must never list None among its cleared boxes.
        QLineEdit* boxes[] = {nullptr, Text2, Text3, Text4};
        for (const UnrestrictedBox cleared : problem->cleared) {
            boxes[static_cast<int>(cleared)]->clear();
        }
        showMessage(QString::fromStdString(problem->message));
        if (QLineEdit* focus = boxes[static_cast<int>(problem->focus)]) {
            focus->setFocus();
        }
        return;
    }
    // A text report needs a file name and a folder that takes it, before any work.
    if (Status report = outputChoice_->checkReport(); !report) {
        showMessage(QString::fromStdString(report.error()));
        return;
    }
    const UnrestrictedSizes sizes = std::get<UnrestrictedSizes>(checked);

    ui::setMousePointer(ui::MousePointer::Hourglass);
    bool oneSided = false;
    // The question comes up only when none or all of the sample items have the characteristic,
    // such as 0 of 50 or 50 of 50. With 3 of 50 the user is not asked and the interval is
    // two-sided.
    if (asksOneSidedQuestion(sizes)) {
        oneSided = ui::msgBox(QStringLiteral(
                                  "Would you like to compute a one-sided confidence interval?  If "
                                  "you answer YES, a one-sided interval will be computed.  If you "
                                  "answer NO, the usual two-sided confidence interval will be "
                                  "computed."),
                              ui::MsgButtons::YesNo) == ui::MsgResult::Yes;
        ui::setMousePointer(ui::MousePointer::Hourglass);
    }
    const UnrestrictedAppraisal appraisal = appraiseUnrestricted(sizes, oneSided);
    state::AttributeResultsState& results = state::programState().attribute;
    // The appraisal stops at the first confidence level whose limits could not be completed. The
    // return keeps the input form up with its texts, and the notice stays until the next CONTINUE
    // or a reset hides it.
    if (!appraisal.complete()) {
        // No report and no results screen from limits of an earlier run.
        storeUnrestrictedResults(appraisal, txtNameofAudit->text().toStdString(), results);
        ui::setMousePointer(ui::MousePointer::Arrow);
        showFormText(QStringLiteral("NO. OF ITERATIONS > 100 -- EXITING"));
        return;
    }

    UnrestrictedReportRequest request;
    request.device = outputChoice_->device();
    request.auditName = txtNameofAudit->text().toStdString();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.printer = &ui::currentPrinter();
    // The report is written before the results are stored, so a failed report leaves the
    // program-wide record as it was and does not open the results form.
    if (Status written = writeUnrestrictedReport(request, appraisal); !written) {
        showMessage(QString::fromStdString(written.error()));
        return;
    }
    storeUnrestrictedResults(appraisal, request.auditName, results);

    // With the text file alone the input form stays visible beneath the results.
    if (request.device != state::OutputDeviceLetter::TextFile) {
        ui::setMousePointer(ui::MousePointer::Arrow);
        ui::forms::hide(*this);
    }
    ui::forms::show<frmOutAttrAppr>();
}

// Shared with frmOutAttrAppr::returnToMainMenu, so leaving from either form gives the same empty
// start. Clearing a box in code raises no key release, so the comparisons between the boxes do not
// run.
void frmAttrSRS::resetInputs() {
    for (QLineEdit* box : {Text2, Text3, Text4, txtNameofAudit}) {
        box->clear();
    }
    Label5->show();
    Command3->show();
    formText_->hide();
    outputChoice_->chooseScreenOnly();
}

void frmAttrSRS::Command2_Click() {
    resetInputs();
    // The results form exists only once it has been loaded; going to the menu before that skips
    // this step. Its layout is restored as well as hidden, so a one-sided note from the last
    // appraisal does not linger.
    if (ui::forms::isLoaded(QStringLiteral("frmOutAttrAppr"))) {
        auto& results = ui::forms::get<frmOutAttrAppr>();
        results.restoreFullLimitsLayout();
        ui::forms::hide(results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmAttrSRS::Command1_Click() {
    shell::forms::EndProgram();
}

void frmAttrSRS::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute::forms
