// The sample-size forms in their later states and their results forms: the probe sample chosen
// with its grid of precisions and levels showing, and the results of a probe sample, of a
// stratified sample and of an attribute sample.
#include "picture_scenes.h"
#include "scene_actions.h"

#include "platform/ui/form_registry.h"

namespace tolvane::guide {

namespace {

using namespace scene;

// The probe sample of the tests' fixture (10, 12 and 14) from a text file, a universe of 5,000,
// precisions of 5 and 10 percent at 90 and 95 percent.
bool probeSampleChosen(const QDir& fixtures) {
    if (!chooseMenu("mnuRepAmounts")) {
        return false;
    }
    ui::TolvaneForm* form = shownForm("frmVarSampleSize");
    answerDialogs({fixtures.filePath(QStringLiteral("samplesize/probe-ten-twelve-fourteen.txt"))});
    return form != nullptr && click(*form, "optInDisk") && click(*form, "cmdOpen") &&
           enter(*form, "txtUnivSize", QStringLiteral("5000")) && tick(*form, "chk5") &&
           tick(*form, "chk10") && tick(*form, "chk90") && tick(*form, "chk95") && rest(*form);
}

bool probeSampleRun(const QDir& fixtures) {
    ui::TolvaneForm* form = shownForm("frmVarSampleSize");
    if (form == nullptr &&
        (!probeSampleChosen(fixtures) || (form = shownForm("frmVarSampleSize")) == nullptr)) {
        return false;
    }
    return click(*form, "cmdOK") && shownForm("frmVarSampleOutput") != nullptr;
}

// Two strata (ledgers of 1,200 and 800 items), the total sample size unknown, 5 and 10 percent at
// 95 percent.  The strata's form is answered inside its modal showing.
bool stratifiedRun(const QDir&) {
    if (!chooseMenu("mnuVarSampleStratified")) {
        return false;
    }
    ui::TolvaneForm* form = shownForm("frmVarSampleSizeStrat");
    if (form == nullptr || !enter(*form, "txtstrata", QStringLiteral("2")) ||
        !click(*form, "optKnown") || !click(*form, "optUnknown") || !tick(*form, "chk5") ||
        !tick(*form, "chk10") || !tick(*form, "chk95")) {
        return false;
    }
    bool strataTyped = false;
    ui::forms::setModalHook([&strataTyped](ui::TolvaneForm& strata) {
        strataTyped =
            strata.objectName() == QStringLiteral("frmStrataInfo") &&
            enter(strata, "txtName", QStringLiteral("Main ledger")) &&
            enter(strata, "txtMean", QStringLiteral("420")) &&
            enter(strata, "txtStdDev", QStringLiteral("150")) &&
            enter(strata, "txtUnivSize", QStringLiteral("1200")) && click(strata, "Command1") &&
            enter(strata, "txtName", QStringLiteral("Branch ledger")) &&
            enter(strata, "txtMean", QStringLiteral("180")) &&
            enter(strata, "txtStdDev", QStringLiteral("60")) &&
            enter(strata, "txtUnivSize", QStringLiteral("800")) && click(strata, "Command4");
        if (strata.isVisible()) {
            ui::forms::hide(strata); // never left waiting for a user
        }
    });
    const bool pressed = click(*form, "cmdOK");
    ui::forms::setModalHook({});
    return pressed && strataTyped && shownForm("frmVarSampleStratOutput") != nullptr;
}

// An anticipated rate of 5 percent, a precision range of 4 percent, 10,000 items, at 95 percent.
bool attributeRun(const QDir&) {
    if (!chooseMenu("mnuattrsamplesize")) {
        return false;
    }
    ui::TolvaneForm* form = shownForm("frmAttrSampleSize");
    return form != nullptr && enter(*form, "txtRate", QStringLiteral("5")) &&
           enter(*form, "txtRange", QStringLiteral("4")) &&
           enter(*form, "txtUnivSize", QStringLiteral("10000")) && tick(*form, "chk90") &&
           tick(*form, "chk95") && click(*form, "cmdOK") &&
           shownForm("frmAttrSampleOutput") != nullptr;
}

} // namespace

std::vector<PictureScene> sampleSizeScenes() {
    return {
        {QStringLiteral("frmVarSampleSize"), QStringLiteral("frmVarSampleSize-file"),
         probeSampleChosen},
        {QStringLiteral("frmVarSampleOutput"), QStringLiteral("frmVarSampleOutput"),
         probeSampleRun},
        {QStringLiteral("frmVarSampleStratOutput"), QStringLiteral("frmVarSampleStratOutput"),
         running(stratifiedRun)},
        {QStringLiteral("frmAttrSampleOutput"), QStringLiteral("frmAttrSampleOutput"),
         running(attributeRun)},
    };
}

} // namespace tolvane::guide
