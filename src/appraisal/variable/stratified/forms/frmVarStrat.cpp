/*
 * Collects the entries of a stratified appraisal and starts the run. Command1_Click checks the
 * number of strata and opens frmInputFileStrat for the file choices. Command7_Click then combines
 * the boxes here, that form and the shared program state into one StratifiedRequest, runs it, and
 * passes the outcome on to frmOutVarStrat. The file choices must therefore be in the program state
 * before Command7_Click runs. Command6_Click empties the entries and goes back to the main menu.
 */
#include "appraisal/variable/stratified/forms/frmVarStrat.h"

#include "appraisal/variable/forms/group_source_request.h"
#include "appraisal/variable/stratified/forms/frmOutVarStrat.h"
#include "appraisal/variable/stratified/forms/stratified_run_dialogs.h"
#include "appraisal/variable/stratified/stratified_run.h"
#include "datasources/forms/frmInputFileStrat.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_events.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "reports/forms/output_device_choice.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmInputFileStrat;

TOLVANE_REGISTER_FORM(frmVarStrat)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::Stratified, frmVarStrat)

namespace {

StrataFormDesign design() {
    StrataFormDesign d;
    d.name = QStringLiteral("frmVarStrat");
    d.title = QStringLiteral("Variable - Stratified Appraisal");
    // Evaluated when it is called, not when the design is built, so it gives the option button's
    // setting at that moment.
    d.accessSource = [] { return ui::forms::get<frmInputFileStrat>().optAccess->isChecked(); };
    d.strataMostKeys = 2;
    d.strataKeyMessage = kStrataAtMostFifty;
    d.caller = state::InputCallerCode::Stratified;
    return d;
}

} // namespace

frmVarStrat::frmVarStrat() : StrataComputingForm(design()) {
    ui::onLostFocus(*txtstrata, [this] { txtstrata_LostFocus(); });
}

// Commas are removed before the conversion, so a value this method has already pictured can be
// read again. Text that is no number converts to 0, passes the upper limit and is rewritten as a
// zero; the lower limit is left to Command1_Click, and an empty box is left alone.
void frmVarStrat::txtstrata_LostFocus() {
    if (txtstrata->text().isEmpty()) {
        return;
    }
    const double value = txtstrata->text().remove(QLatin1Char(',')).toDouble();
    if (value > kMaxStrata) {
        ui::msgBox(QString::fromLatin1(kStrataAtMostFifty));
        txtstrata->setFocus();
        return;
    }
    txtstrata->setText(ui::pictured(value, "###,###,##0"));
}

void frmVarStrat::Command1_Click() {
    if (txtstrata->text().isEmpty()) {
        ui::msgBox(QString::fromLatin1(kEnterNumberOfStrata));
        txtstrata->setFocus();
        return;
    }
    auto& state = state::programState();
    // Text that does not convert gives 0 and so fails the minimum test below. The count is stored
    // before that test, so a refused value stays in the state until the next entry or run replaces
    // it.
    state.stratified.StrataCount = txtstrata->text().remove(QLatin1Char(',')).toLong();
    if (state.stratified.StrataCount < kMinStrata) {
        ui::msgBox(QString::fromLatin1(kStrataAtLeastTwo));
        return;
    }
    Command1->setVisible(false);
    ui::forms::show(ui::forms::get<frmInputFileStrat>());
}

void frmVarStrat::chooseScreenOnly() {
    outputChoice_->chooseScreenOnly();
}

void frmVarStrat::resetForMainMenu() {
    txtauditname->clear();
    txtstrata->clear();
    Command1->setVisible(true);
    setLaterStepsVisible(false);
    optexam->setChecked(true);
    optcomplete->setChecked(true);
    outputChoice_->chooseScreenOnly();
}

void frmVarStrat::Command6_Click() {
    // The data files are read whole inside CONTINUE, so no input file stays open here.
    resetForMainMenu();
    // loadedInstance may give null, so a form that was not opened is skipped. The file form is
    // unloaded, while the results form is merely hidden.
    if (auto* info = ui::forms::loadedInstance(QStringLiteral("frmInputFileStrat"))) {
        ui::forms::unload(*info);
    }
    if (auto* results = ui::forms::loadedInstance(QStringLiteral("frmOutVarStrat"))) {
        ui::forms::hide(*results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmVarStrat::Command7_Click() {
    auto& state = state::programState();
    auto& info = ui::forms::get<frmInputFileStrat>();

    StratifiedRequest request;
    request.strataText = txtstrata->text().remove(QLatin1Char(',')).toStdString();
    request.auditName = txtauditname->text().toStdString();
    request.format = chosenDataFormat().value_or(state.DataFormat);
    request.extent = optsummary->isChecked() ? ReportExtent::Summary : ReportExtent::Complete;
    request.device = outputChoice_->device();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.dataFileChosen = state.variable.DataFileChosen;
    request.universeFileChosen = state.stratified.UniverseFileChosen;
    // The cast assigns just the GroupSourceRequest base and leaves the other parts of the request
    // as they are. It has to follow the choice of request.format, which it takes as an argument.
    static_cast<GroupSourceRequest&>(request) = groupSourceRequest(info, request.format);

    ui::setMousePointer(ui::MousePointer::Hourglass);
    StratifiedRunFormDialogs dialogs;
    auto run = runStratifiedAppraisal(request, dialogs, &ui::currentPrinter(), state);
    ui::setMousePointer(ui::MousePointer::Arrow);
    if (!run && (run.error() == kMustSpecifyInputFile || run.error() == kMustSpecifyUniverseFile)) {
        // Command1_Click hid this button. These two messages ask the user to click it, so it has
        // to be visible again before they are shown.
        Command1->setVisible(true);
    }
    showRunOutcome<frmOutVarStrat>(run);
}

} // namespace tolvane::appraisal::variable::forms
