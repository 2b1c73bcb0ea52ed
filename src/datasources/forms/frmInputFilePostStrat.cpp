#include "datasources/forms/frmInputFilePostStrat.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "state/program_state.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::datasources::forms {

TOLVANE_REGISTER_FORM(frmInputFilePostStrat)

inline constexpr const char* kInputTheUniverseSizes = "Input the universe sizes.";

frmInputFilePostStrat::frmInputFilePostStrat()
    : frmInputFileStrat(state::InputCallerCode::Poststratified, UniverseRules::poststrata()) {
    setObjectName(QStringLiteral("frmInputFilePostStrat"));
    setWindowTitle(QStringLiteral("Poststratified Appraisal File Information"));
    // None of the three sources is chosen until the user chooses one.
    for (QRadioButton* option : {optDisk, optAccess, optExcel}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void frmInputFilePostStrat::Form_Load() {
    frmInputFileStrat::Form_Load();
    setOkStepVisible(false);
    CommonDialog1->FileName.clear();
    CommonDialog2->FileName.clear();
}

void frmInputFilePostStrat::Form_Activate() {
    // "OK" keeps its state: a universe file read before may still be handed back.
    setUniverseStepVisible(false);
    state::programState().stratified.ShownStratum = 1;
}

void frmInputFilePostStrat::cmdunivread_Click() {
    auto& state = state::programState();
    CommonDialog2->ShowOpen();
    // Sizes of an earlier reading are never mixed with a new one: they go before it starts,
    // and the file counts as read only once every stratum was read.
    state.stratified.UniverseFileChosen = false;
    if (!readUniverseSizes(state.stratified.StrataCount, state.stratified.UniverseFileSizes)) {
        return;
    }
    state.stratified.UniverseFileChosen = true;
    setOkStepVisible(true);
    state.stratified.ShownStratum = 1;
}

void frmInputFilePostStrat::cmdOK_Click() {
    // Only sizes read completely for the strata of "Specify Input File" are handed back.
    const auto& stratified = state::programState().stratified;
    if (stratified.UniverseFileSizes.empty() ||
        static_cast<long>(stratified.UniverseFileSizes.size()) != stratified.StrataCount) {
        ui::msgBox(QString::fromLatin1(kInputTheUniverseSizes));
        return;
    }
    handBack();
}

} // namespace tolvane::datasources::forms
