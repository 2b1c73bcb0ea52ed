/*
 * Leads the user through a poststratified run in two steps. Command1 checks the strata count,
 * stores it in the program state and opens the input-file form; Command7 gathers the entries,
 * options and stored flags into a request, runs the appraisal and hands the outcome on for display
 * with frmOutVarPostStrat as the results form. The shared base form is configured once by
 * design(), and resetForMainMenu serves the results form as well.
 */
#include "appraisal/variable/poststratified/forms/frmVarPostStrat.h"

#include "appraisal/variable/forms/group_source_request.h"
#include "appraisal/variable/poststratified/forms/frmOutVarPostStrat.h"
#include "appraisal/variable/poststratified/poststratified_run.h"
#include "appraisal/variable/stratified/forms/stratified_run_dialogs.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInputFilePostStrat.h"
#include "datasources/forms/frmInputPostStratOK.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "reports/forms/output_device_choice.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmInputFilePostStrat;

TOLVANE_REGISTER_FORM(frmVarPostStrat)
TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::Poststratified, frmVarPostStrat)

namespace {

// Handed to the run's dialogs as a function, so the summary form is fetched from the registry only
// when they call it.
datasources::forms::frmInputOK& poststratifiedSummary() {
    return ui::forms::get<datasources::forms::frmInputPostStratOK>();
}

StrataFormDesign design() {
    StrataFormDesign d;
    d.name = QStringLiteral("frmVarPostStrat");
    d.title = QStringLiteral("Variable - Poststratified Appraisal");
    d.auditNameKeys = AuditNameKeys::Unlimited;
    // A callable instead of a stored flag, because the user can choose another source after this
    // form is built.
    d.accessSource = [] { return ui::forms::get<frmInputFilePostStrat>().optAccess->isChecked(); };
    d.output = screenFirstOutputDesign();
    d.strataMostKeys = 3;
    d.strataKeyMessage = kPoststrataKeyLimit;
    d.caller = state::InputCallerCode::Poststratified;
    return d;
}

} // namespace

frmVarPostStrat::frmVarPostStrat() : StrataComputingForm(design()) {}

void frmVarPostStrat::Form_Activate() {
    Command1->setVisible(true);
}

void frmVarPostStrat::Command1_Click() {
    // Commas are dropped here and in Command7_Click alike, so both steps work from the same
    // digits.
    const std::string text = txtstrata->text().remove(QLatin1Char(',')).toStdString();
    const auto strata = parsePoststrataCount(text);
    if (!strata) {
        ui::msgBox(QString::fromStdString(strata.error()));
        // Only this error empties the box; after the others the typed text stays for correction.
        if (strata.error() == kPoststrataAboveOne) {
            txtstrata->clear();
        }
        txtstrata->setFocus();
        return;
    }
    // The universe file is read for this many strata; CONTINUE compares it with the box again.
    state::programState().stratified.StrataCount = *strata;
    // Form_Activate shows the button again, as do an exit from the results form and a run that
    // lacks one of its files.
    Command1->setVisible(false);
    ui::forms::show(ui::forms::get<frmInputFilePostStrat>());
}

void frmVarPostStrat::resetForMainMenu() {
    txtauditname->clear();
    txtstrata->clear();
    optexam->setChecked(true);
    outputChoice_->chooseScreenOnly();
    setLaterStepsVisible(false);
}

void frmVarPostStrat::Command6_Click() {
    // The data files are read whole inside CONTINUE, so no input file stays open here.
    resetForMainMenu();
    if (ui::forms::get<frmInputFilePostStrat>().optAccess->isChecked()) {
        ui::forms::get<datasources::forms::frmAccess>().clearChoices();
    }
    // Asks for an instance that is already loaded, so the results form is not created merely to be
    // hidden; the pointer is null when there is none.
    if (auto* results = ui::forms::loadedInstance(QStringLiteral("frmOutVarPostStrat"))) {
        ui::forms::hide(*results);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmVarPostStrat::Command7_Click() {
    auto& state = state::programState();
    auto& info = ui::forms::get<frmInputFilePostStrat>();

    PoststratifiedRequest request;
    request.strataText = txtstrata->text().remove(QLatin1Char(',')).toStdString();
    request.auditName = txtauditname->text().toStdString();
    request.extent = optsummary->isChecked() ? ReportExtent::Summary : ReportExtent::Complete;
    request.device = outputChoice_->device();
    request.reportFileName = outputChoice_->reportFileName().toStdString();
    request.dataFileChosen = state.variable.DataFileChosen;
    request.universeFileChosen = state.stratified.UniverseFileChosen;
    // When the form yields no chosen format, the one already in the program state is used.
    request.source = groupSourceRequest(info, chosenDataFormat().value_or(state.DataFormat));

    ui::setMousePointer(ui::MousePointer::Hourglass);
    StratifiedRunFormDialogs dialogs(&poststratifiedSummary);
    auto run = runPoststratifiedAppraisal(request, dialogs, &ui::currentPrinter(), state);
    // Restored before the outcome is shown, on success and failure alike, so the hourglass does
    // not stay over a message or the results.
    ui::setMousePointer(ui::MousePointer::Arrow);
    // Both errors mean that a file still has to be specified, so the button leading to the
    // input-file form is needed again.
    if (!run && (run.error() == kPoststrataSpecifyInputFile ||
                 run.error() == kPoststrataSpecifyUniverseFile)) {
        Command1->setVisible(true);
    }
    showRunOutcome<frmOutVarPostStrat>(run);
}

} // namespace tolvane::appraisal::variable::forms
