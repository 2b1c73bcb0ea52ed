// The random-number forms in their later states and their results forms: a request typed with
// its outputs ticked, the frame entry pages filled in, the RHC selection with its input and
// output files chosen, and the summary each run shows.  A results scene goes on from the scene
// before it when that one left its form ready, and types the request itself otherwise.
#include "picture_scenes.h"
#include "scene_actions.h"

#include <QLineEdit>

namespace tolvane::guide {

namespace {

using namespace scene;

// The single-stage request of the pictures: 50 numbers and 5 spares from 1 to 4,000, seed
// 12345, to a text file and a workbook.
bool singleStageRequest() {
    if (!chooseMenu("mnusingle")) {
        return false;
    }
    ui::TolvaneForm* form = shownForm("frmSingleStage");
    return form != nullptr && enter(*form, "txtauditname", QStringLiteral("Travel claims 2007")) &&
           enter(*form, "txtseqorder", QStringLiteral("50")) &&
           enter(*form, "txtspares", QStringLiteral("5")) &&
           enter(*form, "txtlow", QStringLiteral("1")) &&
           enter(*form, "txthigh", QStringLiteral("4000")) && click(*form, "optyes") &&
           type(*form, "txtseed", QStringLiteral("12345")) && tick(*form, "chkDisk") &&
           tick(*form, "chkExcel") && rest(*form);
}

// The form's files named through File Name(s) and the run started.
bool nameFilesAndContinue(const char* formName, const QStringList& files) {
    answerDialogs(files);
    ui::TolvaneForm* form = shownForm(formName);
    return form != nullptr && click(*form, "cmdFileNames") && click(*form, "cmdcontinue");
}

// The single-stage request named and run (typed afresh unless the scene before left it).
bool singleStageRun(const QDir&) {
    return (shownForm("frmSingleStage") != nullptr || singleStageRequest()) &&
           nameFilesAndContinue("frmSingleStage", {"travel.txt", "travel.xlsx"});
}

// Sets of three numbers: 20 sets and 2 spares of district (1-12), office (1-30) and voucher
// (1-500), to a text file and a flat file.
bool threeStageRequest() {
    if (!chooseMenu("mnuthree")) {
        return false;
    }
    ui::TolvaneForm* form = shownForm("frmThreeStage");
    return form != nullptr && click(*form, "optyes") &&
           type(*form, "txtseed", QStringLiteral("12345")) &&
           enter(*form, "txtauditname", QStringLiteral("Vouchers by district")) &&
           enter(*form, "txtseqorder", QStringLiteral("20")) &&
           enter(*form, "txtspares", QStringLiteral("2")) &&
           enter(*form, "txtlow", QStringLiteral("1")) &&
           enter(*form, "txthigh", QStringLiteral("12")) &&
           enter(*form, "txtlow2", QStringLiteral("1")) &&
           enter(*form, "txthigh2", QStringLiteral("30")) &&
           enter(*form, "txtlow3", QStringLiteral("1")) &&
           enter(*form, "txthigh3", QStringLiteral("500")) && tick(*form, "chkDisk") &&
           tick(*form, "chkFlat") && rest(*form);
}

bool threeStageRun(const QDir&) {
    return (shownForm("frmThreeStage") != nullptr || threeStageRequest()) &&
           nameFilesAndContinue("frmThreeStage", {"vouchers.txt", "vouchers.dat"});
}

// The frames' form with its request typed, the frame count given and the entry pages opened.
ui::TolvaneForm* framePages(const char* menuItem, const char* formName, const char* pagesName,
                            const char* frames) {
    if (!chooseMenu(menuItem)) {
        return nullptr;
    }
    ui::TolvaneForm* form = shownForm(formName);
    const bool typed = form != nullptr && click(*form, "optyes") &&
                       type(*form, "txtseed", QStringLiteral("12345")) &&
                       enter(*form, "txtauditname", QStringLiteral("Checks of three books")) &&
                       enter(*form, "txtseqorder", QStringLiteral("20")) &&
                       enter(*form, "txtspares", QStringLiteral("0")) &&
                       enter(*form, "txtframes", QString::fromLatin1(frames)) &&
                       click(*form, "Command4");
    return typed ? shownForm(pagesName) : nullptr;
}

// Three check books: numbers 1001-1250, 5001-5100 and 7001-7300.
bool singleStageFrames() {
    ui::TolvaneForm* pages = framePages("mnuframesone", "frmFrameOne", "frmLowHighOne", "3");
    return pages != nullptr && enter(*pages, "txtlow1", QStringLiteral("1001")) &&
           enter(*pages, "txthigh1", QStringLiteral("1250")) &&
           enter(*pages, "txtlow2", QStringLiteral("5001")) &&
           enter(*pages, "txthigh2", QStringLiteral("5100")) &&
           enter(*pages, "txtlow3", QStringLiteral("7001")) &&
           enter(*pages, "txthigh3", QStringLiteral("7300")) && rest(*pages);
}

// The frames typed, OK pressed, a text file named and the run started.
bool singleStageFramesRun(const QDir&) {
    ui::TolvaneForm* pages = shownForm("frmLowHighOne");
    if (pages == nullptr && !singleStageFrames()) {
        return false;
    }
    pages = shownForm("frmLowHighOne");
    ui::TolvaneForm* form = ui::forms::find(QStringLiteral("frmFrameOne"));
    return pages != nullptr && form != nullptr && click(*pages, "Command3") &&
           tick(*form, "chkDisk") && nameFilesAndContinue("frmFrameOne", {"checks.txt"});
}

// Two stores, boxes 1-40 and 1-60, 25 invoices in every box.
bool subFrames() {
    ui::TolvaneForm* pages = framePages("mnuframestwo", "frmFrameTwo", "frmLowHighTwo", "2");
    return pages != nullptr && enter(*pages, "txtlow1", QStringLiteral("1")) &&
           enter(*pages, "txthigh1", QStringLiteral("40")) &&
           enter(*pages, "txtlow11", QStringLiteral("1")) &&
           enter(*pages, "txthigh11", QStringLiteral("25")) &&
           enter(*pages, "txtlow2", QStringLiteral("1")) &&
           enter(*pages, "txthigh2", QStringLiteral("60")) && rest(*pages);
}

// The RHC selection of four of the twelve clinics of the tests' fixture, both seeds typed, the
// clinics' text file opened.
bool rhcInput(const QDir& fixtures) {
    if (!chooseMenu("mnuRHCsample")) {
        return false;
    }
    ui::TolvaneForm* form = shownForm("frmRHCsample");
    answerDialogs({fixtures.filePath(QStringLiteral("rhcsample/twelve-units.txt"))});
    if (form == nullptr || !click(*form, "optPrimary") ||
        !type(*form, "txtPrimary", QStringLiteral("4")) || !click(*form, "optBothSeeds") ||
        !type(*form, "txtseed1", QStringLiteral("1234.5")) ||
        !type(*form, "txtseed2", QStringLiteral("678.25")) || !click(*form, "Command2")) {
        return false;
    }
    ui::TolvaneForm* input = shownForm("frmRHCinput");
    ui::TolvaneForm* shown =
        input != nullptr && click(*input, "optDisk") && click(*input, "Command1")
            ? shownForm("frmRHCsample")
            : nullptr;
    return shown != nullptr && rest(*shown);
}

// The summary to a text file, named; the complete output to the screen.
bool rhcOutputs(const QDir& fixtures) {
    ui::TolvaneForm* form = shownForm("frmRHCsample");
    if (form == nullptr && (!rhcInput(fixtures) || (form = shownForm("frmRHCsample")) == nullptr)) {
        return false;
    }
    answerDialogs({"clinics.txt"});
    if (!click(*form, "Command3")) {
        return false;
    }
    ui::TolvaneForm* output = shownForm("frmRHCoutput");
    return output != nullptr && tick(*output, "chkDisk") && click(*output, "cmdFileNames");
}

bool rhcRun(const QDir& fixtures) {
    ui::TolvaneForm* output = shownForm("frmRHCoutput");
    if (output == nullptr &&
        (!rhcOutputs(fixtures) || (output = shownForm("frmRHCoutput")) == nullptr)) {
        return false;
    }
    if (!click(*output, "cmdOK")) {
        return false;
    }
    ui::TolvaneForm* form = shownForm("frmRHCsample");
    return form != nullptr && click(*form, "Command5");
}

} // namespace

std::vector<PictureScene> randomNumberScenes() {
    return {
        {QStringLiteral("frmSingleStage"), QStringLiteral("frmSingleStage-outputs"),
         typing(singleStageRequest)},
        {QStringLiteral("frmOutOne"), QStringLiteral("frmOutOne"), running(singleStageRun)},
        {QStringLiteral("frmThreeStage"), QStringLiteral("frmThreeStage-outputs"),
         typing(threeStageRequest)},
        {QStringLiteral("frmOutThree"), QStringLiteral("frmOutThree"), running(threeStageRun)},
        {QStringLiteral("frmLowHighOne"), QStringLiteral("frmLowHighOne-frames"),
         typing(singleStageFrames)},
        {QStringLiteral("frmOutFrameOne"), QStringLiteral("frmOutFrameOne"),
         running(singleStageFramesRun)},
        {QStringLiteral("frmLowHighTwo"), QStringLiteral("frmLowHighTwo-frames"),
         typing(subFrames)},
        {QStringLiteral("frmRHCsample"), QStringLiteral("frmRHCsample-files"), rhcInput},
        {QStringLiteral("frmRHCoutput"), QStringLiteral("frmRHCoutput-files"), rhcOutputs},
        {QStringLiteral("frmOutRHCsample"), QStringLiteral("frmOutRHCsample"), running(rhcRun)},
    };
}

} // namespace tolvane::guide
