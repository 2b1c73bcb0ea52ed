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

// Every button of a data-file form pressed: its files read and the form closed.
constexpr int kAllPresses = -1;

// A data-file form opened by the method's form `form`: text files chosen and each button of
// `presses` pressed in turn, which returns the method's form; or only the first `upTo` of them,
// which returns the data-file form as that step of the guide leaves it, to be pictured.
ui::TolvaneForm* readFiles(ui::TolvaneForm* form, const char* infoName,
                           std::initializer_list<const char*> presses, int upTo = kAllPresses) {
    ui::TolvaneForm* info = form != nullptr ? shown(infoName) : nullptr;
    if (info == nullptr || !click(*info, "optDisk")) {
        return nullptr;
    }
    int pressed = 0;
    for (const char* press : presses) {
        if (pressed == upTo) {
            return info;
        }
        if (!click(*info, press)) {
            return nullptr;
        }
        ++pressed;
    }
    return upTo == kAllPresses ? form : nullptr;
}

// The method's form once its data-file form is done: `then` pressed on it (the choices that
// show only after the files are read); the data-file form itself when it stopped short.
ui::TolvaneForm* thenPress(ui::TolvaneForm* reached, int upTo,
                           std::initializer_list<const char*> then = {}) {
    return reached != nullptr && (upTo != kAllPresses || clickAll(*reached, then)) ? reached
                                                                                   : nullptr;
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

// The unrestricted appraisal of 250 items, up to its data-file form.
ui::TolvaneForm* unrestrictedDataFileForm() {
    ui::TolvaneForm* form = openAndType("mnuvarsrs", "frmVarSRS",
                                        {{"txtauditname", "Payables 2007"}, {"txtsize", "250"}});
    ui::TolvaneForm* info =
        form != nullptr && click(*form, "cmdOK") ? shown("frmInputFile") : nullptr;
    return info != nullptr && click(*info, "optDisk") ? info : nullptr;
}

// The payables' workbook (labels in row 1, line numbers in column A, then 6 examined and audited
// values) read: its layout dialog pictured, then the run goes on.
bool unrestrictedWorkbookLayout() {
    ui::TolvaneForm* form = openAndType("mnuvarsrs", "frmVarSRS",
                                        {{"txtauditname", "Payables 2007"}, {"txtsize", "250"}});
    ui::TolvaneForm* info =
        form != nullptr && click(*form, "cmdOK") ? shown("frmInputFile") : nullptr;
    if (info == nullptr || !answerUserFiles({{"guide/payables.xlsx", "payables.xlsx"}}) ||
        !click(*info, "optExcel") || !click(*info, "Command1") || !click(*form, "optexamaud")) {
        return false;
    }
    answerOk("frmExcel", [](ui::TolvaneForm& excel) {
        return enter(excel, "txtSampleSize", QStringLiteral("6")) && picture(excel);
    });
    answerOk("frmInputOK");
    return click(*form, "Command7") && shown("frmOutVarSRS") != nullptr;
}

// The unrestricted appraisal's database (a table "Sample Items" of examined and audited
// amounts): the table chosen on the picker and the two fields dropped into their boxes, as the
// picker shows them before OK.
bool unrestrictedDatabasePicker() {
    ui::TolvaneForm* info = unrestrictedDataFileForm();
    if (info == nullptr || !answerUserFiles({{"guide/payables.sqlite", "payables.sqlite"}}) ||
        !click(*info, "optAccess")) {
        return false;
    }
    onModal("frmAccess", [](ui::TolvaneForm& picker) {
        return choose(picker, "cboTblNames", QStringLiteral("Sample Items")) &&
               drop(picker, "List1", QStringLiteral("EXAMINED"), "Text1") &&
               drop(picker, "List1", QStringLiteral("AUDITED"), "Text2") && picture(picker) &&
               click(picker, "cmdOK");
    });
    return click(*info, "Command1");
}

// The stratified appraisal's form up to its data-file form, the kind of file chosen there.
ui::TolvaneForm* stratifiedSource(const char* kind, const UserFile& file) {
    ui::TolvaneForm* form = openAndType("mnuvarstrat", "frmVarStrat",
                                        {{"txtauditname", "Receivables 2007"}, {"txtstrata", "2"}});
    ui::TolvaneForm* info =
        form != nullptr && click(*form, "Command1") ? shown("frmInputFileStrat") : nullptr;
    return info != nullptr && answerUserFiles({file}) && click(*info, kind) ? info : nullptr;
}

// The receivables' database: a table of the strata's universe and sample sizes and a table of
// the items' examined and audited amounts, their fields dropped into the picker's boxes.
bool stratifiedDatabasePicker() {
    ui::TolvaneForm* info =
        stratifiedSource("optAccess", {"stratified/worked_example.sqlite", "receivables.sqlite"});
    if (info == nullptr) {
        return false;
    }
    onModal("frmAccessStrat", [](ui::TolvaneForm& picker) {
        return choose(picker, "cboUnivTblNames", QStringLiteral("Strata")) &&
               choose(picker, "cboTblNames", QStringLiteral("Items")) &&
               drop(picker, "List2", QStringLiteral("UNIV"), "Text4") &&
               drop(picker, "List2", QStringLiteral("SAMP"), "Text5") &&
               drop(picker, "List1", QStringLiteral("EXAM"), "Text1") &&
               drop(picker, "List1", QStringLiteral("AUD"), "Text2") && picture(picker) &&
               click(picker, "cmdOK");
    });
    return click(*info, "Command1");
}

// The receivables' workbook: the strata's sizes from A1 and B1 of the sheet "Strata", the
// examined and audited amounts from B2 and D2 of the sheet "Items", as the dialog shows them
// before OK; then the run goes on to its results.
bool stratifiedWorkbookDialog() {
    ui::TolvaneForm* info =
        stratifiedSource("optExcel", {"stratified/worked_example.xlsx", "receivables.xlsx"});
    ui::TolvaneForm* form =
        info != nullptr && click(*info, "Command1") ? shown("frmVarStrat") : nullptr;
    if (form == nullptr || !click(*form, "optexamaud")) {
        return false;
    }
    onModal("frmExcelStratInfo", [](ui::TolvaneForm& dialog) {
        return choose(dialog, "cboUnivSheet", QStringLiteral("Strata")) &&
               enterAll(dialog, {{"txtuniv", "A1"}, {"txtsample", "B1"}}) &&
               choose(dialog, "cboDataSheet", QStringLiteral("Items")) &&
               enterAll(dialog, {{"txtTOP", "B2"}, {"txtBOTTOM", "D2"}}) && picture(dialog) &&
               click(dialog, "cmdOK");
    });
    answerOk("frmInputStratOK");
    return click(*form, "Command7") && shown("frmOutVarStrat") != nullptr;
}

// The dialogs a run answers: each answered by its OK, the one named `pictured` (if any)
// pictured first, once it is filled in.
class RunDialogs {
public:
    explicit RunDialogs(QString pictured) : pictured_(std::move(pictured)) {}

    void ok(const char* formName, std::function<bool(ui::TolvaneForm&)> fill = {}) const {
        if (pictured_ == QLatin1String(formName)) {
            fill = [fill = std::move(fill)](ui::TolvaneForm& form) {
                return (!fill || fill(form)) && picture(form);
            };
        }
        answerOk(formName, std::move(fill));
    }

private:
    QString pictured_;
};

// Each method: its form driven until the data files are read, then the run to the results.
struct Method {
    const char* form;
    const char* results;
    std::function<ui::TolvaneForm*()> chooseData;     // from the main menu to the data read
    std::function<void(const RunDialogs&)> answerRun; // the dialogs CONTINUE brings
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

ui::TolvaneForm* stratifiedData(int upTo = kAllPresses) {
    ui::TolvaneForm* form = openAndType("mnuvarstrat", "frmVarStrat",
                                        {{"txtauditname", "Receivables 2007"}, {"txtstrata", "2"}});
    const bool specified =
        form != nullptr && click(*form, "Command1") &&
        answerUserFiles({{"stratified/worked_example_data.txt", "receivables-sample.txt"},
                         {"stratified/worked_example_universe.txt", "receivables-strata.txt"}});
    return thenPress(readFiles(specified ? form : nullptr, "frmInputFileStrat",
                               {"Command1", "cmdunivread"}, upTo),
                     upTo);
}

ui::TolvaneForm* twoStageData(int upTo = kAllPresses) {
    ui::TolvaneForm* form =
        openAndType("mnuvar2stage", "frmVar2Stage",
                    {{"txtauditname", "Claims 2007"}, {"txtPUsample", "3"}, {"txtPUuniv", "8"}});
    const bool specified =
        form != nullptr && click(*form, "cmdspecify") &&
        answerUserFiles({{"two_stage/three_units_data.txt", "claims-sample.txt"},
                         {"two_stage/three_units_universe.txt", "claims-units.txt"}});
    return thenPress(readFiles(specified ? form : nullptr, "frmInputFile2Stage",
                               {"Command1", "cmdunivread", "cmdOK"}, upTo),
                     upTo, {"optUnknown", "optexamaud"});
}

ui::TolvaneForm* threeStageData(int upTo = kAllPresses) {
    ui::TolvaneForm* form = openAndType(
        "mnuvar3Stage", "frmVar3Stage",
        {{"txtauditname", "Vouchers 2007"}, {"txtUnivSize", "10"}, {"txtSampleSize", "2"}});
    const bool specified =
        form != nullptr && click(*form, "cmdspecify") &&
        answerUserFiles(
            {{"three_stage/worked_example_items.txt", "vouchers-items.txt"},
             {"three_stage/worked_example_primary_units.txt", "vouchers-districts.txt"},
             {"three_stage/worked_example_secondary_units.txt", "vouchers-offices.txt"}});
    return thenPress(readFiles(specified ? form : nullptr, "frmInputFile3Stage",
                               {"Command3", "Command1", "Command2"}, upTo),
                     upTo);
}

ui::TolvaneForm* rhcTwoStageData(int upTo = kAllPresses) {
    ui::TolvaneForm* form = openAndType("mnuvarRHC2stage", "frmVarRHC2Stage",
                                        {{"txtauditname", "Clinics 2007"}, {"txtprimsamp", "3"}});
    const bool specified =
        form != nullptr && click(*form, "cmdspecify") &&
        answerUserFiles({{"guide/rhc_two_stage-items.txt", "clinics-rhc2-items.txt"},
                         {"guide/rhc_two_stage-primary_units.txt", "clinics-rhc2-units.txt"}});
    return thenPress(readFiles(specified ? form : nullptr, "frmInputFileRHC23Stage",
                               {"Command1", "cmdpuread"}, upTo),
                     upTo, {"optexamaud"});
}

ui::TolvaneForm* rhcThreeStageData(int upTo = kAllPresses) {
    ui::TolvaneForm* form = openAndType("mnuvarRHC3stage", "frmVarRHC3Stage",
                                        {{"txtauditname", "Clinics 2007"}, {"txtPrimary", "2"}});
    const bool specified =
        form != nullptr && click(*form, "cmdspecify") &&
        answerUserFiles({{"rhc_three_stage/values.txt", "clinics-rhc3-items.txt"},
                         {"rhc_three_stage/units.txt", "clinics-rhc3-units.txt"}});
    return thenPress(readFiles(specified ? form : nullptr, "frmInputFileRHC23Stage",
                               {"Command1", "cmdpuread"}, upTo),
                     upTo, {"optexamaud"});
}

ui::TolvaneForm* stratifiedClusterData(int upTo = kAllPresses) {
    ui::TolvaneForm* form = openAndType("mnuvarstratcluster", "frmVarStrClus",
                                        {{"txtauditname", "Branches 2007"}, {"txtstrata", "2"}});
    const bool specified =
        form != nullptr && click(*form, "cmdspecify") &&
        answerUserFiles({{"stratified_cluster/two_identical_strata.txt", "branches.txt"}});
    return thenPress(
        readFiles(specified ? form : nullptr, "frmInputFileStrClus", {"Command1"}, upTo), upTo);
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

ui::TolvaneForm* poststratifiedData(int upTo = kAllPresses) {
    ui::TolvaneForm* form = openAndType("mnupoststrat", "frmVarPostStrat",
                                        {{"txtauditname", "Inventory 2007"}, {"txtstrata", "2"}});
    const bool specified =
        form != nullptr && click(*form, "Command1") &&
        answerUserFiles({{"poststratified/worked_example_data.txt", "inventory-sample.txt"},
                         {"poststratified/worked_example_universe.txt", "inventory-classes.txt"}});
    return thenPress(readFiles(specified ? form : nullptr, "frmInputFilePostStrat",
                               {"Command1", "cmdunivread", "cmdOK"}, upTo),
                     upTo);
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

std::vector<Method> methods() {
    return {
        {"frmVarSRS", "frmOutVarSRS", [] { return unrestrictedData(); },
         [](const RunDialogs& dialogs) { dialogs.ok("frmInputOK"); }},
        {"frmVarStrat", "frmOutVarStrat", [] { return stratifiedData(); },
         [](const RunDialogs& dialogs) {
             dialogs.ok("frmDataTextFile", textLayout("2", "2"));
             dialogs.ok("frmInputStratOK");
         }},
        {"frmVar2Stage", "frmOutVar2Stage", [] { return twoStageData(); },
         [](const RunDialogs& dialogs) {
             dialogs.ok("frmDataTextFile", textLayout("3", "2", "3"));
             dialogs.ok("frmInput2StageOK");
         }},
        {"frmVar3Stage", "frmOutVar3Stage", [] { return threeStageData(); },
         [](const RunDialogs& dialogs) { dialogs.ok("frmDataTextFile", textLayout("3", "2")); }},
        {"frmVarRHC2Stage", "frmOutVarRHC2Stage", [] { return rhcTwoStageData(); },
         [](const RunDialogs& dialogs) {
             dialogs.ok("frmDataTextFile", textLayout("3", "2", "3"));
             dialogs.ok("frmInputRHCOK");
             dialogs.ok("frmInputPURHCOK");
         }},
        {"frmVarRHC3Stage", "frmOutVarRHC3Stage", [] { return rhcThreeStageData(); },
         [](const RunDialogs& dialogs) {
             dialogs.ok("frmDataTextFile", textLayout("3", "2", "3"));
         }},
        {"frmVarStrClus", "frmOutVarStrClus", [] { return stratifiedClusterData(); },
         [](const RunDialogs&) {}},
        {"frmVarStratMulti", "frmOutVarStratMulti", stratifiedMultistageData,
         [](const RunDialogs&) {}},
        {"frmVarPostStrat", "frmOutVarPostStrat", [] { return poststratifiedData(); },
         [](const RunDialogs& dialogs) {
             dialogs.ok("frmDataTextFile", textLayout("2", "2"));
             dialogs.ok("frmInputPostStratOK");
         }},
        {"frmUnknownUniv", "frmOutUnknownUniv", unknownUniverseData, [](const RunDialogs&) {},
         "Command4"},
    };
}

const Method& method(const char* form) {
    static const std::vector<Method> all = methods();
    for (const Method& m : all) {
        if (qstrcmp(m.form, form) == 0) {
            return m;
        }
    }
    return all.front(); // never: the scenes below name listed forms
}

// The run of a method to its results form, which is pictured unless `dialog` names a dialog of
// the run to picture instead.
bool run(const Method& method, const QString& dialog = {}) {
    ui::TolvaneForm* form = method.chooseData();
    if (form == nullptr) {
        return false;
    }
    method.answerRun(RunDialogs(dialog));
    if (!click(*form, method.continueButton)) {
        return false;
    }
    ui::TolvaneForm* results = shown(method.results);
    return results != nullptr && (!dialog.isEmpty() || picture(*results));
}

// A dialog of a method's run, pictured as it is filled in.
PictureScene runDialog(const char* dialog, const char* form) {
    return {QString::fromLatin1(dialog),
            [dialog, form] { return run(method(form), QString::fromLatin1(dialog)); }};
}

} // namespace

std::vector<PictureScene> variableScenes() {
    std::vector<PictureScene> scenes{
        {QStringLiteral("frmInputFile"), [] { return pictured(unrestrictedDataFileForm()); }},
        {QStringLiteral("frmExcel"), unrestrictedWorkbookLayout},
    };
    for (const Method& method : methods()) {
        const QString computing = QString::fromLatin1(method.form);
        scenes.push_back({computing + QStringLiteral("-data"),
                          [method] { return pictured(method.chooseData()); }});
        scenes.push_back({QString::fromLatin1(method.results), [method] { return run(method); }});
    }
    // Each data-file form where its step leaves it: the kind of file chosen and the files
    // opened up to the last one, whose button then shows.
    const std::pair<const char*, std::function<ui::TolvaneForm*()>> dataFileForms[] = {
        {"frmInputFileStrat", [] { return stratifiedData(1); }},
        {"frmInputFile2Stage", [] { return twoStageData(2); }},
        {"frmInputFile3Stage", [] { return threeStageData(2); }},
        {"frmInputFileRHC23Stage", [] { return rhcTwoStageData(1); }},
        {"frmInputFileRHC23Stage-3", [] { return rhcThreeStageData(1); }},
        {"frmInputFileStrClus", [] { return stratifiedClusterData(0); }},
        {"frmInputFilePostStrat", [] { return poststratifiedData(2); }},
    };
    for (const auto& [picture, reach] : dataFileForms) {
        scenes.push_back({QString::fromLatin1(picture), [reach] { return pictured(reach()); }});
    }
    // The database pickers and the workbook dialog of the steps "for a database" and "for a
    // workbook".
    scenes.push_back({QStringLiteral("frmAccess"), unrestrictedDatabasePicker});
    scenes.push_back({QStringLiteral("frmAccessStrat"), stratifiedDatabasePicker});
    scenes.push_back({QStringLiteral("frmExcelStratInfo"), stratifiedWorkbookDialog});
    // The dialogs of the runs: the columns of a text file, and each data summary.
    scenes.push_back(runDialog("frmInputOK", "frmVarSRS"));
    scenes.push_back(runDialog("frmDataTextFile", "frmVarStrat"));
    scenes.push_back(runDialog("frmInputStratOK", "frmVarStrat"));
    scenes.push_back(runDialog("frmInput2StageOK", "frmVar2Stage"));
    scenes.push_back(runDialog("frmInputRHCOK", "frmVarRHC2Stage"));
    scenes.push_back(runDialog("frmInputPURHCOK", "frmVarRHC2Stage"));
    scenes.push_back(runDialog("frmInputPostStratOK", "frmVarPostStrat"));
    scenes.push_back(
        {QStringLiteral("frmInputUnknownUniv"), [] { return pictured(unknownUniverseFigures()); }});
    return scenes;
}

} // namespace tolvane::guide
