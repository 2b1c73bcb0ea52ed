// The pictures of the Variable Appraisals chapters beyond each form as it opens: each method's
// form once its data files are read (the data format and output choices then show), its results
// form after a run on the chapter's example files, and the dialogs the steps pass through on
// the way (the choice of the data file, a workbook's layout, the text file's columns, the
// summary of the data read).
#include "picture_scenes.h"
#include "scene_actions.h"

#include <utility>

namespace tolvane::guide {

namespace {

using namespace scene;

// The method's form from the main menu, its boxes typed in order.
ui::TolvaneForm* openAndType(const char* menuItem, const char* formName,
                             std::initializer_list<Typed> boxes) {
    ui::TolvaneForm* form = open(menuItem, formName);
    return form != nullptr && enterAll(*form, boxes) ? form : nullptr;
}

// A data-file form (opened by the method's form) with its files read: the kind chosen and
// each button of `presses` pressed in turn.
bool readFiles(const char* infoName, std::initializer_list<const char*> presses) {
    ui::TolvaneForm* info = shown(infoName);
    return info != nullptr && click(*info, "optDisk") && clickAll(*info, presses);
}

// A modal dialog answered by its OK (Command1) after `fill` ran.
void answerOk(const char* formName, std::function<bool(ui::TolvaneForm&)> fill = {}) {
    onModal(formName, [fill = std::move(fill)](ui::TolvaneForm& form) {
        return (!fill || fill(form)) && click(form, "Command1");
    });
}

// The text layout dialog: the numbers a record holds and the column of each value.
std::function<bool(ui::TolvaneForm&)> textLayout(const char* columns, const char* first,
                                                 const char* second = nullptr) {
    return [=](ui::TolvaneForm& form) {
        return enter(form, "txtcolumns", QString::fromLatin1(columns)) &&
               enter(form, "txtTOP", QString::fromLatin1(first)) &&
               (second == nullptr || enter(form, "txtBOTTOM", QString::fromLatin1(second)));
    };
}

std::function<bool(ui::TolvaneForm&)> thenPicture(std::function<bool(ui::TolvaneForm&)> fill) {
    return [fill = std::move(fill)](ui::TolvaneForm& form) { return fill(form) && picture(form); };
}

// The unrestricted appraisal of 250 items, up to its data-file form.
ui::TolvaneForm* unrestrictedDataFileForm() {
    ui::TolvaneForm* form = openAndType("mnuvarsrs", "frmVarSRS",
                                        {{"txtauditname", "Payables 2007"}, {"txtsize", "250"}});
    ui::TolvaneForm* info =
        form != nullptr && click(*form, "cmdOK") ? shown("frmInputFile") : nullptr;
    return info != nullptr && click(*info, "optDisk") ? info : nullptr;
}

// The payables' workbook (labels in row 1, line numbers in column A, then 7 examined and audited
// values) read: its layout dialog pictured, then the run goes on.
bool unrestrictedWorkbookLayout() {
    ui::TolvaneForm* form = openAndType("mnuvarsrs", "frmVarSRS",
                                        {{"txtauditname", "Payables 2007"}, {"txtsize", "250"}});
    ui::TolvaneForm* info =
        form != nullptr && click(*form, "cmdOK") ? shown("frmInputFile") : nullptr;
    if (info == nullptr ||
        !answerUserFiles(
            {{"datasources/excel_list/labels-and-line-numbers.xlsx", "payables.xlsx"}}) ||
        !click(*info, "optExcel") || !click(*info, "Command1") || !click(*form, "optexamaud")) {
        return false;
    }
    answerOk("frmExcel", [](ui::TolvaneForm& excel) {
        return enter(excel, "txtSampleSize", QStringLiteral("7")) && picture(excel);
    });
    answerOk("frmInputOK");
    return click(*form, "Command7") && shown("frmOutVarSRS") != nullptr;
}

// Each method: its form driven until the data files are read, then the run to the results.
struct Method {
    const char* form;
    const char* results;
    std::function<ui::TolvaneForm*()> chooseData;      // from the main menu to the data read
    std::function<void(bool pictureDialog)> answerRun; // the dialogs CONTINUE brings, queued
    const char* continueButton = "Command7";
};

ui::TolvaneForm* unrestrictedData() {
    ui::TolvaneForm* info = unrestrictedDataFileForm();
    ui::TolvaneForm* form = shown("frmVarSRS");
    return info != nullptr && form != nullptr &&
                   answerUserFiles({{"datasources/free_form/examined-audited-with-marker.txt",
                                     "payables.txt"}}) &&
                   click(*info, "Command1") && click(*form, "optexamaud")
               ? form
               : nullptr;
}

ui::TolvaneForm* stratifiedData() {
    ui::TolvaneForm* form = openAndType("mnuvarstrat", "frmVarStrat",
                                        {{"txtauditname", "Receivables 2007"}, {"txtstrata", "2"}});
    return form != nullptr && click(*form, "Command1") &&
                   answerUserFiles(
                       {{"stratified/worked_example_data.txt", "receivables-sample.txt"},
                        {"stratified/worked_example_universe.txt", "receivables-strata.txt"}}) &&
                   readFiles("frmInputFileStrat", {"Command1", "cmdunivread"})
               ? form
               : nullptr;
}

ui::TolvaneForm* twoStageData() {
    ui::TolvaneForm* form =
        openAndType("mnuvar2stage", "frmVar2Stage",
                    {{"txtauditname", "Claims 2007"}, {"txtPUsample", "3"}, {"txtPUuniv", "8"}});
    return form != nullptr && click(*form, "cmdspecify") &&
                   answerUserFiles({{"two_stage/three_units_data.txt", "claims-sample.txt"},
                                    {"two_stage/three_units_universe.txt", "claims-units.txt"}}) &&
                   readFiles("frmInputFile2Stage", {"Command1", "cmdunivread", "cmdOK"}) &&
                   click(*form, "optUnknown") && click(*form, "optexamaud")
               ? form
               : nullptr;
}

ui::TolvaneForm* threeStageData() {
    ui::TolvaneForm* form = openAndType(
        "mnuvar3Stage", "frmVar3Stage",
        {{"txtauditname", "Vouchers 2007"}, {"txtUnivSize", "10"}, {"txtSampleSize", "2"}});
    return form != nullptr && click(*form, "cmdspecify") &&
                   answerUserFiles(
                       {{"three_stage/worked_example_items.txt", "vouchers-items.txt"},
                        {"three_stage/worked_example_primary_units.txt", "vouchers-districts.txt"},
                        {"three_stage/worked_example_secondary_units.txt",
                         "vouchers-offices.txt"}}) &&
                   readFiles("frmInputFile3Stage", {"Command3", "Command1", "Command2"})
               ? form
               : nullptr;
}

ui::TolvaneForm* rhcTwoStageData() {
    ui::TolvaneForm* form = openAndType("mnuvarRHC2stage", "frmVarRHC2Stage",
                                        {{"txtauditname", "Clinics 2007"}, {"txtprimsamp", "3"}});
    return form != nullptr && click(*form, "cmdspecify") &&
                   answerUserFiles(
                       {{"guide/rhc_two_stage-items.txt", "clinics-items.txt"},
                        {"guide/rhc_two_stage-primary_units.txt", "clinics-units.txt"}}) &&
                   readFiles("frmInputFileRHC23Stage", {"Command1", "cmdpuread"}) &&
                   click(*form, "optexamaud")
               ? form
               : nullptr;
}

ui::TolvaneForm* rhcThreeStageData() {
    ui::TolvaneForm* form = openAndType("mnuvarRHC3stage", "frmVarRHC3Stage",
                                        {{"txtauditname", "Clinics 2007"}, {"txtPrimary", "2"}});
    return form != nullptr && click(*form, "cmdspecify") &&
                   answerUserFiles({{"rhc_three_stage/values.txt", "clinics-items.txt"},
                                    {"rhc_three_stage/units.txt", "clinics-units.txt"}}) &&
                   readFiles("frmInputFileRHC23Stage", {"Command1", "cmdpuread"}) &&
                   click(*form, "optexamaud")
               ? form
               : nullptr;
}

ui::TolvaneForm* stratifiedClusterData() {
    ui::TolvaneForm* form = openAndType("mnuvarstratcluster", "frmVarStrClus",
                                        {{"txtauditname", "Branches 2007"}, {"txtstrata", "2"}});
    return form != nullptr && click(*form, "cmdspecify") &&
                   answerUserFiles(
                       {{"stratified_cluster/two_identical_strata.txt", "branches.txt"}}) &&
                   readFiles("frmInputFileStrClus", {"Command1"})
               ? form
               : nullptr;
}

ui::TolvaneForm* stratifiedMultistageData() {
    ui::TolvaneForm* form = openAndType("mnuvarstratmulti", "frmVarStratMulti",
                                        {{"txtauditname", "Regions 2007"}, {"txtstrata", "2"}});
    return form != nullptr &&
                   answerUserFiles({{"guide/multistage-two-strata.txt", "regions.txt"}}) &&
                   click(*form, "optyes")
               ? form
               : nullptr;
}

ui::TolvaneForm* poststratifiedData() {
    ui::TolvaneForm* form = openAndType("mnupoststrat", "frmVarPostStrat",
                                        {{"txtauditname", "Inventory 2007"}, {"txtstrata", "2"}});
    return form != nullptr && click(*form, "Command1") &&
                   answerUserFiles(
                       {{"poststratified/worked_example_data.txt", "inventory-sample.txt"},
                        {"poststratified/worked_example_universe.txt", "inventory-classes.txt"}}) &&
                   readFiles("frmInputFilePostStrat", {"Command1", "cmdunivread", "cmdOK"})
               ? form
               : nullptr;
}

// The unknown universe size's input form, opened from its method's form and filled with the
// worked example's figures.
ui::TolvaneForm* unknownUniverseFigures() {
    ui::TolvaneForm* form =
        openAndType("mnuunknownuniv", "frmUnknownUniv", {{"txtauditname", "Example"}});
    ui::TolvaneForm* input =
        form != nullptr && click(*form, "Command1") ? shown("frmInputUnknownUniv") : nullptr;
    if (input == nullptr) {
        return nullptr;
    }
    const Typed figures[] = {{"txtpopuniv", "100"}, {"txtpopsmpl", "10"}, {"txtpopmean", "5"},
                             {"txtpopstddev", "2"}, {"txtvarsmpl", "50"}, {"txtvarmean", "20"},
                             {"txtvarstddev", "8"}};
    for (const Typed& typed : figures) {
        if (!enter(*input, typed.box, QString::fromLatin1(typed.text))) {
            return nullptr;
        }
    }
    return input;
}

ui::TolvaneForm* unknownUniverseData() {
    ui::TolvaneForm* input = unknownUniverseFigures();
    return input != nullptr && click(*input, "Command1") ? shown("frmUnknownUniv") : nullptr;
}

std::function<bool(ui::TolvaneForm&)> orPicture(bool dialogPictured,
                                                std::function<bool(ui::TolvaneForm&)> fill) {
    return dialogPictured ? thenPicture(std::move(fill)) : std::move(fill);
}

std::vector<Method> methods() {
    const auto nothing = [](ui::TolvaneForm&) { return true; };
    return {
        {"frmVarSRS", "frmOutVarSRS", unrestrictedData,
         [=](bool dialogPictured) { answerOk("frmInputOK", orPicture(dialogPictured, nothing)); }},
        {"frmVarStrat", "frmOutVarStrat", stratifiedData,
         [=](bool dialogPictured) {
             answerOk("frmDataTextFile", orPicture(dialogPictured, textLayout("2", "2")));
             answerOk("frmInputStratOK");
         }},
        {"frmVar2Stage", "frmOutVar2Stage", twoStageData,
         [](bool) {
             answerOk("frmDataTextFile", textLayout("3", "2", "3"));
             answerOk("frmInput2StageOK");
         }},
        {"frmVar3Stage", "frmOutVar3Stage", threeStageData,
         [](bool) { answerOk("frmDataTextFile", textLayout("3", "2")); }},
        {"frmVarRHC2Stage", "frmOutVarRHC2Stage", rhcTwoStageData,
         [](bool) {
             answerOk("frmDataTextFile", textLayout("3", "2", "3"));
             answerOk("frmInputRHCOK");
             answerOk("frmInputPURHCOK");
         }},
        {"frmVarRHC3Stage", "frmOutVarRHC3Stage", rhcThreeStageData,
         [](bool) { answerOk("frmDataTextFile", textLayout("3", "2", "3")); }},
        {"frmVarStrClus", "frmOutVarStrClus", stratifiedClusterData, [](bool) {}},
        {"frmVarStratMulti", "frmOutVarStratMulti", stratifiedMultistageData, [](bool) {}},
        {"frmVarPostStrat", "frmOutVarPostStrat", poststratifiedData,
         [](bool) {
             answerOk("frmDataTextFile", textLayout("2", "2"));
             answerOk("frmInputPostStratOK");
         }},
        {"frmUnknownUniv", "frmOutUnknownUniv", unknownUniverseData, [](bool) {}, "Command4"},
    };
}

// The run of a method to its results form, which is pictured unless `pictureDialog` asks for the
// picture of the dialog the run answers first.
bool run(const Method& method, bool pictureDialog) {
    ui::TolvaneForm* form = method.chooseData();
    if (form == nullptr) {
        return false;
    }
    method.answerRun(pictureDialog);
    if (!click(*form, method.continueButton)) {
        return false;
    }
    ui::TolvaneForm* results = shown(method.results);
    return results != nullptr && (pictureDialog || picture(*results));
}

} // namespace

std::vector<PictureScene> variableScenes() {
    // methods() lists the unrestricted appraisal first and the stratified one second.
    std::vector<PictureScene> scenes{
        {QStringLiteral("frmInputFile"), [] { return pictured(unrestrictedDataFileForm()); }},
        {QStringLiteral("frmExcel"), unrestrictedWorkbookLayout},
    };
    for (const Method& method : methods()) {
        const QString computing = QString::fromLatin1(method.form);
        scenes.push_back({computing + QStringLiteral("-data"),
                          [method] { return pictured(method.chooseData()); }});
        scenes.push_back(
            {QString::fromLatin1(method.results), [method] { return run(method, false); }});
    }
    // The dialogs of the runs the steps picture: the summary of an unrestricted sample read,
    // and the columns of a stratified sample's text file.
    scenes.push_back({QStringLiteral("frmInputOK"), [] { return run(methods()[0], true); }});
    scenes.push_back({QStringLiteral("frmDataTextFile"), [] { return run(methods()[1], true); }});
    scenes.push_back(
        {QStringLiteral("frmInputUnknownUniv"), [] { return pictured(unknownUniverseFigures()); }});
    return scenes;
}

} // namespace tolvane::guide
