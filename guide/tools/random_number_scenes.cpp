// The random-number forms in their later states and their results forms: a request typed with
// its outputs ticked, the names of its files reviewed, the frame entry pages filled in, the RHC
// selection with its input and output files chosen, and the summary each run shows.
#include "picture_scenes.h"
#include "scene_actions.h"

namespace tolvane::guide {

namespace {

using namespace scene;

// A request of the generator forms: the seed 12345 chosen and typed, then the boxes.
ui::TolvaneForm* request(const char* menuItem, const char* formName,
                         std::initializer_list<Typed> boxes) {
    ui::TolvaneForm* form = open(menuItem, formName);
    const bool typed = form != nullptr && click(*form, "optyes") &&
                       type(*form, "txtseed", QStringLiteral("12345")) && enterAll(*form, boxes);
    return typed ? form : nullptr;
}

// The form's files named through File Name(s).
bool nameFiles(ui::TolvaneForm& form, const QStringList& files) {
    answerFiles(files);
    return click(form, "cmdFileNames");
}

// The run started and its results form pictured.
bool runAndPicture(ui::TolvaneForm& form, const char* resultsName) {
    if (!click(form, "cmdcontinue")) {
        return false;
    }
    ui::TolvaneForm* results = shown(resultsName);
    return pictured(results);
}

// The single-stage request of the pictures: 50 numbers and 5 spares from 1 to 4,000, seed
// 12345, to a text file and a workbook.
ui::TolvaneForm* singleStageRequest() {
    ui::TolvaneForm* form = open("mnusingle", "frmSingleStage");
    const bool typed = form != nullptr &&
                       enterAll(*form, {{"txtauditname", "Travel claims 2007"},
                                        {"txtseqorder", "50"},
                                        {"txtspares", "5"},
                                        {"txtlow", "1"},
                                        {"txthigh", "4000"}}) &&
                       click(*form, "optyes") && type(*form, "txtseed", QStringLiteral("12345")) &&
                       tick(*form, "chkDisk") && tick(*form, "chkExcel");
    return typed ? form : nullptr;
}

const QStringList kTravelFiles{QStringLiteral("travel.txt"), QStringLiteral("travel.xlsx")};
const QString kWorkbookWritten = QStringLiteral("Array has been transferred to Excel workbook");

// The names reviewed by Check File Names, before the run.
bool singleStageFileNames() {
    ui::TolvaneForm* form = singleStageRequest();
    onModal("frmFileNames",
            [](ui::TolvaneForm& names) { return picture(names) && click(names, "Command2"); });
    return form != nullptr && nameFiles(*form, kTravelFiles) && click(*form, "Command3");
}

bool singleStageRun() {
    ui::TolvaneForm* form = singleStageRequest();
    expectMessage(kWorkbookWritten);
    return form != nullptr && nameFiles(*form, kTravelFiles) && runAndPicture(*form, "frmOutOne");
}

// Sets of two numbers: 30 sets and 3 spares of box (1-40) and invoice (1-250), to a text file.
bool twoStageRun() {
    ui::TolvaneForm* form = request("mnutwo", "frmTwoStage",
                                    {{"txtauditname", "Invoices in boxes"},
                                     {"txtseqorder", "30"},
                                     {"txtspares", "3"},
                                     {"txtlow", "1"},
                                     {"txthigh", "40"},
                                     {"txtlow2", "1"},
                                     {"txthigh2", "250"}});
    return form != nullptr && tick(*form, "chkDisk") && nameFiles(*form, {"invoices.txt"}) &&
           runAndPicture(*form, "frmOutTwo");
}

// Sets of three numbers: 20 sets and 2 spares of district (1-12), office (1-30) and voucher
// (1-500), to a text file and a flat file.
ui::TolvaneForm* threeStageRequest() {
    ui::TolvaneForm* form = request("mnuthree", "frmThreeStage",
                                    {{"txtauditname", "Vouchers by district"},
                                     {"txtseqorder", "20"},
                                     {"txtspares", "2"},
                                     {"txtlow", "1"},
                                     {"txthigh", "12"},
                                     {"txtlow2", "1"},
                                     {"txthigh2", "30"},
                                     {"txtlow3", "1"},
                                     {"txthigh3", "500"}});
    return form != nullptr && tick(*form, "chkDisk") && tick(*form, "chkFlat") ? form : nullptr;
}

bool threeStageRun() {
    ui::TolvaneForm* form = threeStageRequest();
    return form != nullptr && nameFiles(*form, {"vouchers.txt", "vouchers.dat"}) &&
           runAndPicture(*form, "frmOutThree");
}

// Sets of four numbers: 25 sets of region (1-4), district (1-12), office (1-30) and voucher
// (1-500), to a text file.
bool fourStageRun() {
    ui::TolvaneForm* form = request("mnufour", "frmFourStage",
                                    {{"txtauditname", "Vouchers by region"},
                                     {"txtseqorder", "25"},
                                     {"txtspares", "0"},
                                     {"txtlow", "1"},
                                     {"txthigh", "4"},
                                     {"txtlow2", "1"},
                                     {"txthigh2", "12"},
                                     {"txtlow3", "1"},
                                     {"txthigh3", "30"},
                                     {"txtlow4", "1"},
                                     {"txthigh4", "500"}});
    return form != nullptr && tick(*form, "chkDisk") && nameFiles(*form, {"regions.txt"}) &&
           runAndPicture(*form, "frmOutFour");
}

// The frames' form with its request typed, the frame count given and the entry pages opened.
ui::TolvaneForm* framePages(const char* menuItem, const char* formName, const char* pagesName,
                            const char* auditName, const char* frames) {
    ui::TolvaneForm* form = request(menuItem, formName,
                                    {{"txtauditname", auditName},
                                     {"txtseqorder", "20"},
                                     {"txtspares", "0"},
                                     {"txtframes", frames}});
    return form != nullptr && click(*form, "Command4") ? shown(pagesName) : nullptr;
}

// Three check books: numbers 1001-1250, 5001-5100 and 7001-7300.
ui::TolvaneForm* singleStageFrames() {
    ui::TolvaneForm* pages =
        framePages("mnuframesone", "frmFrameOne", "frmLowHighOne", "Checks of three books", "3");
    return pages != nullptr && enterAll(*pages, {{"txtlow1", "1001"},
                                                 {"txthigh1", "1250"},
                                                 {"txtlow2", "5001"},
                                                 {"txthigh2", "5100"},
                                                 {"txtlow3", "7001"},
                                                 {"txthigh3", "7300"}})
               ? pages
               : nullptr;
}

// Two stores, boxes 1-40 and 1-60, 25 invoices in every box.
ui::TolvaneForm* subFrames() {
    ui::TolvaneForm* pages =
        framePages("mnuframestwo", "frmFrameTwo", "frmLowHighTwo", "Invoices of two stores", "2");
    return pages != nullptr && enterAll(*pages, {{"txtlow1", "1"},
                                                 {"txthigh1", "40"},
                                                 {"txtlow11", "1"},
                                                 {"txthigh11", "25"},
                                                 {"txtlow2", "1"},
                                                 {"txthigh2", "60"}})
               ? pages
               : nullptr;
}

// The frames typed, OK pressed, a text file named and the run started.
bool framesRun(ui::TolvaneForm* pages, const char* formName, const char* file,
               const char* resultsName) {
    ui::TolvaneForm* form =
        pages != nullptr && click(*pages, "Command3") ? shown(formName) : nullptr;
    return form != nullptr && tick(*form, "chkDisk") && nameFiles(*form, {file}) &&
           runAndPicture(*form, resultsName);
}

// The RHC selection of four of twelve clinics, both seeds typed, up to its input form.
ui::TolvaneForm* rhcInputForm() {
    ui::TolvaneForm* form = open("mnuRHCsample", "frmRHCsample");
    const bool typed =
        form != nullptr && click(*form, "optPrimary") &&
        type(*form, "txtPrimary", QStringLiteral("4")) && click(*form, "optBothSeeds") &&
        type(*form, "txtseed1", QStringLiteral("1234.5")) &&
        type(*form, "txtseed2", QStringLiteral("678.25")) && click(*form, "Command2");
    ui::TolvaneForm* input = typed ? shown("frmRHCinput") : nullptr;
    return input != nullptr && click(*input, "optDisk") ? input : nullptr;
}

// The clinics' text file opened.
ui::TolvaneForm* rhcInput() {
    ui::TolvaneForm* input = rhcInputForm();
    const QString clinics = userFile("rhcsample/twelve-units.txt", "clinics.txt");
    answerFiles({clinics});
    return input != nullptr && !clinics.isEmpty() && click(*input, "Command1")
               ? shown("frmRHCsample")
               : nullptr;
}

// The clinics as a database table: the table chosen on the picker and a field dropped into each
// box, as the picker shows them before OK.
bool rhcDatabasePicker() {
    ui::TolvaneForm* input = rhcInputForm();
    if (input == nullptr || !click(*input, "optAccess") ||
        !answerUserFiles({{"rhcsample/twelve-units.sqlite", "clinics.sqlite"}})) {
        return false;
    }
    onModal("frmAccessRHC", [](ui::TolvaneForm& picker) {
        return choose(picker, "cboTblNames", QStringLiteral("Clinics")) &&
               click(picker, "Command1") &&
               drop(picker, "List1", QStringLiteral("Name"), "Text1") &&
               drop(picker, "List1", QStringLiteral("Wards"), "Text2") &&
               drop(picker, "List1", QStringLiteral("Size"), "Text3") && picture(picker) &&
               click(picker, "cmdOK");
    });
    return click(*input, "Command1");
}

// The summary to a text file, named; the complete output to the screen.
ui::TolvaneForm* rhcOutputs() {
    ui::TolvaneForm* form = rhcInput();
    if (form == nullptr || !click(*form, "Command3")) {
        return nullptr;
    }
    answerFiles({"clinics-sample.txt"});
    ui::TolvaneForm* output = shown("frmRHCoutput");
    return output != nullptr && tick(*output, "chkDisk") && click(*output, "cmdFileNames")
               ? output
               : nullptr;
}

bool rhcRun() {
    ui::TolvaneForm* output = rhcOutputs();
    if (output == nullptr || !click(*output, "cmdOK")) {
        return false;
    }
    ui::TolvaneForm* form = shown("frmRHCsample");
    if (form == nullptr || !click(*form, "Command5")) {
        return false;
    }
    ui::TolvaneForm* results = shown("frmOutRHCsample");
    return pictured(results);
}

} // namespace

std::vector<PictureScene> randomNumberScenes() {
    return {
        {QStringLiteral("frmSingleStage-outputs"), [] { return pictured(singleStageRequest()); }},
        {QStringLiteral("frmFileNames"), singleStageFileNames},
        {QStringLiteral("frmOutOne"), singleStageRun},
        {QStringLiteral("frmOutTwo"), twoStageRun},
        {QStringLiteral("frmThreeStage-outputs"), [] { return pictured(threeStageRequest()); }},
        {QStringLiteral("frmOutThree"), threeStageRun},
        {QStringLiteral("frmOutFour"), fourStageRun},
        {QStringLiteral("frmLowHighOne-frames"), [] { return pictured(singleStageFrames()); }},
        {QStringLiteral("frmOutFrameOne"),
         [] {
             return framesRun(singleStageFrames(), "frmFrameOne", "checks.txt", "frmOutFrameOne");
         }},
        {QStringLiteral("frmLowHighTwo-frames"), [] { return pictured(subFrames()); }},
        {QStringLiteral("frmOutFrameTwo"),
         [] { return framesRun(subFrames(), "frmFrameTwo", "stores.txt", "frmOutFrameTwo"); }},
        {QStringLiteral("frmRHCinput"), [] { return pictured(rhcInputForm()); }},
        {QStringLiteral("frmAccessRHC"), rhcDatabasePicker},
        {QStringLiteral("frmRHCsample-files"), [] { return pictured(rhcInput()); }},
        {QStringLiteral("frmRHCoutput-files"), [] { return pictured(rhcOutputs()); }},
        {QStringLiteral("frmOutRHCsample"), rhcRun},
    };
}

} // namespace tolvane::guide
