// The scenes of the attribute appraisals' chapters: each input form with the chapter's example
// data read (where the form has controls that show only then), and each results form after
// CONTINUE on those data, so that the pictures show the figures of the guide's worked examples.
#include "picture_scenes.h"
#include "scene_actions.h"

namespace tolvane::guide {

namespace {

using namespace scene;

const QString kAuditName = QStringLiteral("Approvals 2007");

// The form from the main menu: the audit's name and `boxes` typed, then `presses` pressed.
ui::TolvaneForm* drive(const char* menuItem, const char* formName,
                       std::initializer_list<Typed> boxes,
                       std::initializer_list<const char*> presses) {
    ui::TolvaneForm* form = open(menuItem, formName);
    return form != nullptr && enter(*form, "txtauditname", kAuditName) && enterAll(*form, boxes) &&
                   clickAll(*form, presses)
               ? form
               : nullptr;
}

// The unrestricted appraisal of the chapter on exact limits: 6 of 200 items from 5,000.
bool unrestrictedResults() {
    ui::TolvaneForm* form = open("mnuattrsrs", "frmAttrSRS");
    ui::TolvaneForm* results = form != nullptr && enter(*form, "txtNameofAudit", kAuditName) &&
                                       enter(*form, "Text2", QStringLiteral("5000")) &&
                                       enter(*form, "Text3", QStringLiteral("200")) &&
                                       enter(*form, "Text4", QStringLiteral("6")) &&
                                       click(*form, "Command3")
                                   ? shown("frmOutAttrAppr")
                                   : nullptr;
    return pictured(results);
}

// One chapter's two scenes: its input form with the data read (pictured as "<input>-data"), and
// its results form after CONTINUE on them.  The example files are the user's, under the names
// given, and the open dialogs are answered with them in turn.
struct Chapter {
    const char* input;
    const char* results;
    std::vector<UserFile> files;
    std::function<ui::TolvaneForm*()> drive;
};

ui::TolvaneForm* dataRead(const Chapter& chapter) {
    return answerUserFiles(chapter.files) ? chapter.drive() : nullptr;
}

void addChapterScenes(std::vector<PictureScene>& scenes, const Chapter& chapter) {
    scenes.push_back({QString::fromLatin1(chapter.input) + QStringLiteral("-data"),
                      [chapter] { return pictured(dataRead(chapter)); }});
    scenes.push_back({QString::fromLatin1(chapter.results), [chapter] {
                          ui::TolvaneForm* form = dataRead(chapter);
                          ui::TolvaneForm* results = form != nullptr && click(*form, "Command7")
                                                         ? shown(chapter.results)
                                                         : nullptr;
                          return pictured(results);
                      }});
}

} // namespace

std::vector<PictureScene> attributeScenes() {
    std::vector<PictureScene> scenes{{QStringLiteral("frmOutAttrAppr"), unrestrictedResults}};
    const Chapter chapters[] = {
        {"frmAttrStrat",
         "frmOutStratAppr",
         {{"guide/attribute-three-strata.txt", "approvals-strata.txt"}},
         [] {
             return drive("mnuattrstrat", "frmAttrStrat", {{"txtstrata", "3"}},
                          {"cmdcontinue", "optyes"});
         }},
        {"frmAttrTwoStage",
         "frmOutAttrTwoStage",
         {{"guide/attribute-two-stage-three-units.txt", "approvals-units.txt"}},
         [] {
             return drive("mnuattr2stage", "frmAttrTwoStage",
                          {{"txtpu", "3"}, {"txtPUuniv", "10"}, {"txtsu", "400"}},
                          {"cmdcontinue", "optyes"});
         }},
        {"frmAttrThreeStage",
         "frmOutAttrThreeStage",
         {{"guide/attribute-three-stage-two-branches.txt", "approvals-branches.txt"}},
         [] {
             return drive("mnuattr3stage", "frmAttrThreeStage",
                          {{"txtPUuniv", "10"}, {"txt3rd", "1800"}}, {"cmdReadFile"});
         }},
        {"frmAttrRHC2Stage",
         "frmOutAttrRHC2Stage",
         {{"rhc_attribute/two_stage_data.txt", "approvals-rhc2-items.txt"},
          {"guide/rhc_attribute-two_stage_summary.txt", "approvals-rhc2-units.txt"}},
         [] {
             return drive("mnuattrrhc2", "frmAttrRHC2Stage", {}, {"cmdOpenData", "cmdOpenPU"});
         }},
        {"frmAttrRHC3Stage",
         "frmOutAttrRHC3Stage",
         {{"rhc_attribute/three_stage_data.txt", "approvals-rhc3-items.txt"},
          {"rhc_attribute/three_stage_units.txt", "approvals-rhc3-units.txt"}},
         [] {
             return drive("mnuattrrhc3", "frmAttrRHC3Stage", {}, {"cmdOpenData", "cmdOpenPU"});
         }},
        {"frmAttrStratCluster",
         "frmOutAttrStratCluster",
         {{"stratified_cluster_attribute/three_strata.dat", "approvals-clusters.dat"}},
         [] { return drive("mnuattrstrcluster", "frmAttrStratCluster", {}, {"cmdReadFile"}); }},
        {"frmAttrStratMulti",
         "frmOutAttrStratMulti",
         {{"guide/multistage_attribute-two-strata.txt", "approvals-multistage.txt"}},
         [] {
             return drive("mnuattrstrmulti", "frmAttrStratMulti", {{"txtstrata", "2"}}, {"optyes"});
         }},
    };
    for (const Chapter& chapter : chapters) {
        addChapterScenes(scenes, chapter);
    }
    return scenes;
}

} // namespace tolvane::guide
