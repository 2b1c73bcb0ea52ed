/*
 * Collects what a stratified cluster run needs and starts it. The form works in two steps: the
 * strata count is checked and the file form opened, then the output and extent frames appear with
 * the continue button. That button gathers the controls into a request, runs the appraisal and
 * passes the outcome on to the results form. The DataFileChosen flag in the shared state links the
 * steps: it is cleared whenever input is to be specified again, and the run refuses to start
 * without it.
 */
#include "appraisal/variable/stratified_cluster/forms/frmVarStrClus.h"

#include "appraisal/variable/forms/variable_results_controls.h"
#include "appraisal/variable/stratified_cluster/cluster_run.h"
#include "appraisal/variable/stratified_cluster/forms/frmOutVarStrClus.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInputFileStrClus.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "reports/forms/output_device_choice.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmAccess;
using datasources::forms::frmInputFileStrClus;
using ui::placeControl;

// The second registration ties this form to the StratifiedCluster caller code, the same code the
// run gives when it claims the report output.
TOLVANE_REGISTER_FORM(frmVarStrClus)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::StratifiedCluster, frmVarStrClus)

namespace {

// The field picker, shown modally over the database the run has just opened.
class PickerDialogs : public ClusterRunDialogs {
public:
    std::optional<ClusterTableChoice> askTable() override {
        auto& picker = ui::forms::get<frmAccess>();
        // The choices are read only after the modal call returns, so they are the ones left in the
        // picker when it was closed. Text1 to Text3 give the three fields in that order.
        ui::forms::showModal(picker);
        ClusterTableChoice choice;
        choice.table = picker.cboTblNames->currentText().toStdString();
        choice.fields = {picker.Text1->text().toStdString(), picker.Text2->text().toStdString(),
                         picker.Text3->text().toStdString()};
        return choice;
    }
};

} // namespace

frmVarStrClus::frmVarStrClus()
    : VariableComputingForm(QStringLiteral("frmVarStrClus"),
                            QStringLiteral("Variable - Stratified Cluster Appraisal"), 9840, 6840) {
    createAuditNameRow(6600, AuditNameKeys::Unlimited);
    placeControl<QLabel>(this, "Label3", QStringLiteral("Number of Strata"), 240, 840, 2400, 285);
    txtstrata = placeControl<QLineEdit>(this, "txtstrata", 2760, 840, 960, 315);
    Label2 = placeControl<QLabel>(this, "Label2", 4200, 600, 3120, 840);
    ui::setBackColor(*Label2, ui::FileStepLabelColor);
    cmdspecify = placeControl<QPushButton>(
        this, "cmdspecify", QStringLiteral("Specify Input Information"), 4440, 780, 2640, 480);

    auto design = screenLastOutputDesign(QStringLiteral("Frame1"));
    design.textFileCaption = QStringLiteral("Text File and Sceen");
    design.allCaption = QStringLiteral("Text File, Printer, and Sceen");
    createOutputTo(design, {240, 1680, 4320, 2160});

    const ReportExtentFrame extent =
        createReportExtentFrame(*this, {.frameName = "Frame3",
                                        .frameToolTip = "Complete or summary output?",
                                        .left = 4920,
                                        .top = 1680,
                                        .height = 2160});
    Frame3 = extent.frame;
    optcomplete = extent.optcomplete;
    optsummary = extent.optsummary;

    createLeaveButtons({.help = {240, 4440}, .mainMenu = {4320, 4440}, .exit = {2280, 4440}});
    createContinueStep({6960, 4200, 2400, 1080}, {7200, 4500});
    createOutputChoice();

    // Three characters must fit so that 100 can be typed; with three in the box, a further key
    // other than Backspace (8) brings the message and is dropped by setting it to 0. Typing 250
    // gets past this filter and is refused later by checkClusterStrataCount.
    ui::installKeyFilter(*txtstrata, ui::KeyFilterMode::Digits, [this](int& key) {
        // A key the digit filter discarded counts as no Backspace either.
        if (txtstrata->text().size() > 2 && key != 8) {
            ui::msgBox(QString::fromLatin1(kClusterMaxStrata));
            key = 0;
        }
    });
    // The controls of the second step stay hidden until showContinueStep. This has to follow the
    // create calls above, which make them.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame3, Command7, Label4}) {
        w->setVisible(false);
    }

    connect(cmdspecify, &QPushButton::clicked, this, &frmVarStrClus::cmdspecify_Click);
}

// Sets the starting choices, the complete report on the screen only; Command6_Click restores the
// same two.
void frmVarStrClus::Form_Load() {
    optcomplete->setChecked(true);
    outputChoice_->chooseScreenOnly();
}

void frmVarStrClus::showContinueStep() {
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame3, Command7, Label4}) {
        w->setVisible(true);
    }
}

void frmVarStrClus::showCallerForm() {
    ui::forms::show(*this);
}

// With the flag cleared, a run asks for an input file until one has been named again.
void frmVarStrClus::offerInputAgain() {
    state::programState().variable.DataFileChosen = false;
    showInputStepAgain({Label2, cmdspecify});
}

void frmVarStrClus::cmdspecify_Click() {
    // Cleared before the count is checked, so a refused count also cancels the file named earlier.
    state::programState().variable.DataFileChosen = false;
    // The count is only tested here and not kept. The run checks the text again, since the box can
    // still be edited afterwards.
    auto strata = checkClusterStrataCount(txtstrata->text().toStdString());
    if (!strata) {
        ui::msgBox(QString::fromStdString(strata.error()));
        txtstrata->setFocus();
        return;
    }
    ui::forms::show(ui::forms::get<frmInputFileStrClus>());
}

// Empties the typed text and returns the output to the screen. It also brings back the input step
// that the results form's Command4_Click hides. The report extent is left as chosen, so
// Command6_Click resets that itself.
void frmVarStrClus::resetFromResults() {
    txtauditname->clear();
    txtstrata->clear();
    outputChoice_->chooseScreenOnly();
    Label2->setVisible(true);
    cmdspecify->setVisible(true);
}

void frmVarStrClus::Command6_Click() {
    resetFromResults();
    optcomplete->setChecked(true);
    // Asks only for an instance that is already loaded, so the results form is not created merely
    // to be hidden.
    if (auto* results = ui::forms::loadedInstance(QStringLiteral("frmOutVarStrClus"))) {
        ui::forms::hide(*results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

// Copies the controls into a request, so the run itself needs no access to this form. The strata
// text goes over unchecked, because the run validates it and returns the message to show.
void frmVarStrClus::Command7_Click() {
    auto& state = state::programState();
    auto& info = ui::forms::get<frmInputFileStrClus>();

    StratifiedClusterRequest request;
    request.strataText = txtstrata->text().toStdString();
    request.auditName = txtauditname->text().toStdString();
    request.extent = optcomplete->isChecked() ? ReportExtent::Complete : ReportExtent::Summary;
    request.device = outputChoice_->device();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.dataFileChosen = state.variable.DataFileChosen;
    // The three kinds of source share one file dialog, so the path means a text file, workbook or
    // database according to the option tested below.
    request.dataPath = info.CommonDialog1->FileName.toStdString();
    if (info.optAccess->isChecked()) {
        request.source = SampleSourceKind::Database;
    } else if (info.optExcel->isChecked()) {
        request.source = SampleSourceKind::Workbook;
    } else {
        // Text file is also the fallback when none of the options is checked.
        request.source = SampleSourceKind::TextFile;
    }

    // Without a data file the run ends at once with a message, so the hourglass is not shown. The
    // arrow is restored after the run in either case, before the outcome appears.
    if (request.dataFileChosen) {
        ui::setMousePointer(ui::MousePointer::Hourglass);
    }
    PickerDialogs dialogs;
    auto run = runStratifiedClusterAppraisal(request, dialogs, &ui::currentPrinter(), state);
    ui::setMousePointer(ui::MousePointer::Arrow);
    showRunOutcome<frmOutVarStrClus>(run);
}

} // namespace tolvane::appraisal::variable::forms
