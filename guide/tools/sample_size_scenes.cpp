// The sample-size forms in their later states and their results forms: the probe sample chosen
// with its grid of precisions and levels showing, the strata typed, and the results of a probe
// sample, of a stratified sample (its total unknown, and known) and of an attribute sample.
#include "picture_scenes.h"
#include "scene_actions.h"

namespace tolvane::guide {

namespace {

using namespace scene;

// The probe sample of the tests' fixture (10, 12 and 14) from a text file, a universe of 5,000,
// precisions of 5 and 10 percent at 90 and 95 percent.
ui::TolvaneForm* probeSampleChosen() {
    ui::TolvaneForm* form = open("mnuRepAmounts", "frmVarSampleSize");
    const QString probe = userFile("samplesize/probe-ten-twelve-fourteen.txt", "probe.txt");
    answerFiles({probe});
    return form != nullptr && !probe.isEmpty() && click(*form, "optInDisk") &&
                   click(*form, "cmdOpen") && enter(*form, "txtUnivSize", QStringLiteral("5000")) &&
                   tick(*form, "chk5") && tick(*form, "chk10") && tick(*form, "chk90") &&
                   tick(*form, "chk95")
               ? form
               : nullptr;
}

bool probeSampleRun() {
    ui::TolvaneForm* form = probeSampleChosen();
    ui::TolvaneForm* results =
        form != nullptr && click(*form, "cmdOK") ? shown("frmVarSampleOutput") : nullptr;
    return pictured(results);
}

// The strata of the two ledgers (1,200 items with a mean of 420 and a standard deviation of 150,
// 800 items with 180 and 60) typed on their form, which is pictured with the second stratum
// typed when `picture` is set; then OK.
void answerLedgers(bool pictureStrata) {
    onModal("frmStrataInfo", [pictureStrata](ui::TolvaneForm& strata) {
        return enter(strata, "txtName", QStringLiteral("Main ledger")) &&
               enter(strata, "txtMean", QStringLiteral("420")) &&
               enter(strata, "txtStdDev", QStringLiteral("150")) &&
               enter(strata, "txtUnivSize", QStringLiteral("1200")) && click(strata, "Command1") &&
               enter(strata, "txtName", QStringLiteral("Branch ledger")) &&
               enter(strata, "txtMean", QStringLiteral("180")) &&
               enter(strata, "txtStdDev", QStringLiteral("60")) &&
               enter(strata, "txtUnivSize", QStringLiteral("800")) &&
               (!pictureStrata || picture(strata)) && click(strata, "Command4");
    });
}

// The two ledgers, the total sample size unknown, 5 and 10 percent at 95 percent; the strata
// form pictured when `pictureStrata`, and the results form otherwise.
bool stratifiedRun(bool pictureStrata) {
    ui::TolvaneForm* form = open("mnuVarSampleStratified", "frmVarSampleSizeStrat");
    if (form == nullptr || !enter(*form, "txtstrata", QStringLiteral("2")) ||
        !click(*form, "optKnown") || !click(*form, "optUnknown") || !tick(*form, "chk5") ||
        !tick(*form, "chk10") || !tick(*form, "chk95")) {
        return false;
    }
    answerLedgers(pictureStrata);
    if (!click(*form, "cmdOK")) {
        return false;
    }
    ui::TolvaneForm* results = shown("frmVarSampleStratOutput");
    return results != nullptr && (pictureStrata || picture(*results));
}

// The two ledgers with a known total of 228 items, which Neyman allocation shares exactly: 180
// and 48.
bool knownTotalRun() {
    ui::TolvaneForm* form = open("mnuVarSampleStratified", "frmVarSampleSizeStrat");
    if (form == nullptr || !enter(*form, "txtstrata", QStringLiteral("2")) ||
        !click(*form, "optKnown") || !enter(*form, "txtSampleSize", QStringLiteral("228")) ||
        !tick(*form, "chk95")) {
        return false;
    }
    answerLedgers(false);
    return click(*form, "cmdOK") && pictured(shown("frmStratSampleKnown"));
}

// An anticipated rate of 5 percent, a precision range of 4 percent, 10,000 items, at 95 percent.
bool attributeRun() {
    ui::TolvaneForm* form = open("mnuattrsamplesize", "frmAttrSampleSize");
    ui::TolvaneForm* results = form != nullptr && enter(*form, "txtRate", QStringLiteral("5")) &&
                                       enter(*form, "txtRange", QStringLiteral("4")) &&
                                       enter(*form, "txtUnivSize", QStringLiteral("10000")) &&
                                       tick(*form, "chk90") && tick(*form, "chk95") &&
                                       click(*form, "cmdOK")
                                   ? shown("frmAttrSampleOutput")
                                   : nullptr;
    return pictured(results);
}

} // namespace

std::vector<PictureScene> sampleSizeScenes() {
    return {
        {QStringLiteral("frmVarSampleSize-file"), [] { return pictured(probeSampleChosen()); }},
        {QStringLiteral("frmVarSampleOutput"), probeSampleRun},
        {QStringLiteral("frmStrataInfo"), [] { return stratifiedRun(true); }},
        {QStringLiteral("frmVarSampleStratOutput"), [] { return stratifiedRun(false); }},
        {QStringLiteral("frmStratSampleKnown"), knownTotalRun},
        {QStringLiteral("frmAttrSampleOutput"), attributeRun},
    };
}

} // namespace tolvane::guide
