// The scenes of the attribute appraisals' chapters: each input form with the chapter's example
// data read (where the form has controls that show only then), and each results form after
// CONTINUE on those data, so that the pictures show the figures of the guide's worked examples.
#include "picture_scenes.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "scene_actions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>

namespace tolvane::guide {

namespace {

// A form on its way to a scene; every step fails quietly on a control that is missing or hidden,
// and the scene is reached only when every step and the check at its end succeeded.
class Drive {
public:
    explicit Drive(const QString& formName) : form_(ui::forms::find(formName)) {
        ok_ = form_ != nullptr;
    }

    // The form as its menu item opens it, cleared first by its own "Main Menu" button (the way a
    // user starts a new appraisal), whatever an earlier scene left in it.
    Drive& openFresh(const char* mainMenuButton) {
        if (ok_) {
            if (auto* button = form_->findChild<QAbstractButton*>(mainMenuButton)) {
                button->click();
            }
            ui::forms::show(*form_);
            QApplication::processEvents();
        }
        return *this;
    }

    // The keys typed into a box as the user types them (its key filter sees each one), then the
    // focus taken away (its LostFocus handler runs).
    Drive& type(const char* box, const QString& text) {
        auto* edit = visible<QLineEdit>(box);
        if (edit == nullptr) {
            return *this;
        }
        scene::type(*form_, box, text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
        return *this;
    }

    // A visible button or option clicked.
    Drive& press(const char* button) {
        if (auto* b = visible<QAbstractButton>(button)) {
            b->click();
            QApplication::processEvents();
        }
        return *this;
    }

    // Whether the drive got through and the named control of the named form now shows.
    bool shows(const QString& formName, const char* controlName) {
        if (!ok_) {
            return false;
        }
        ui::TolvaneForm* form = ui::forms::find(formName);
        if (form == nullptr || !form->isVisible()) {
            return fail(formName + QStringLiteral(" is not shown"));
        }
        auto* control = form->findChild<QWidget*>(QString::fromLatin1(controlName));
        return control != nullptr && control->isVisible()
                   ? true
                   : fail(formName + QLatin1Char('.') + QString::fromLatin1(controlName) +
                          QStringLiteral(" is not shown"));
    }

private:
    template <class T> T* visible(const char* name) {
        if (!ok_) {
            return nullptr;
        }
        auto* control = form_->findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr || !control->isVisible() || !control->isEnabled()) {
            fail(form_->objectName() + QLatin1Char('.') + QString::fromLatin1(name) +
                 QStringLiteral(" cannot be used"));
            return nullptr;
        }
        return control;
    }

    bool fail(const QString& why) {
        std::fprintf(stderr, "attribute scenes: %s\n", qPrintable(why));
        ok_ = false;
        return false;
    }

    ui::TolvaneForm* form_ = nullptr;
    bool ok_ = false;
};

// The answers of one scene: its open dialogs answered with these example files in turn, and any
// message the forms show counted (a scene that meets a message did not reach the state it
// pictures).  Each file is chosen from its own folder, made the current one, so that the forms
// and reports name it as a user's file is named, not by the folder the guide is built in; the
// folder the scene began in is current again at its end.
class SceneAnswers {
public:
    SceneAnswers(const QDir& fixtures, const QStringList& files)
        : startFolder_(QDir::currentPath()), messages_(std::make_shared<int>(0)) {
        ui::setMessageBoxResponder([messages = messages_](const ui::MessageBoxRequest& request) {
            std::fprintf(stderr, "attribute scenes: unexpected message: %s\n",
                         qPrintable(request.text));
            ++*messages;
            return request.buttons == ui::MsgButtons::OK ? ui::MsgResult::OK : ui::MsgResult::No;
        });
        auto next = std::make_shared<qsizetype>(0);
        ui::setFileDialogResponder([fixtures, files, next](const ui::FileDialogRequest&) {
            if (*next >= files.size()) {
                return std::optional<QString>();
            }
            const QFileInfo file(fixtures.filePath(files.at((*next)++)));
            QDir::setCurrent(file.absolutePath());
            return std::optional<QString>(file.fileName());
        });
    }
    ~SceneAnswers() { QDir::setCurrent(startFolder_); }
    SceneAnswers(const SceneAnswers&) = delete;
    SceneAnswers& operator=(const SceneAnswers&) = delete;

    // A scene reached by a drive that met no message.
    bool reached(bool shown) const { return shown && *messages_ == 0; }

private:
    QString startFolder_;
    std::shared_ptr<int> messages_;
};

const QString kAuditName = QStringLiteral("Approvals 2007");

// The unrestricted appraisal of the chapter on exact limits: 6 of 200 items from 5,000.
bool unrestrictedResults(const QDir& fixtures) {
    const SceneAnswers answers(fixtures, {});
    Drive drive(QStringLiteral("frmAttrSRS"));
    drive.openFresh("Command2")
        .type("txtNameofAudit", kAuditName)
        .type("Text2", QStringLiteral("5000"))
        .type("Text3", QStringLiteral("200"))
        .type("Text4", QStringLiteral("6"))
        .press("Command3");
    return answers.reached(drive.shows(QStringLiteral("frmOutAttrAppr"), "txtNumberProjected"));
}

// The drives of the other chapters' input forms to their example data read, from the main menu
// on, as the chapters' steps go.
Drive stratified() {
    Drive drive(QStringLiteral("frmAttrStrat"));
    drive.openFresh("Command6")
        .type("txtauditname", kAuditName)
        .type("txtstrata", QStringLiteral("3"))
        .press("cmdcontinue")
        .press("optyes");
    return drive;
}

Drive twoStage() {
    Drive drive(QStringLiteral("frmAttrTwoStage"));
    drive.openFresh("Command6")
        .type("txtauditname", kAuditName)
        .type("txtpu", QStringLiteral("3"))
        .type("txtPUuniv", QStringLiteral("10"))
        .type("txtsu", QStringLiteral("400"))
        .press("cmdcontinue")
        .press("optyes");
    return drive;
}

Drive threeStage() {
    Drive drive(QStringLiteral("frmAttrThreeStage"));
    drive.openFresh("Command6")
        .type("txtauditname", kAuditName)
        .type("txtPUuniv", QStringLiteral("10"))
        .type("txt3rd", QStringLiteral("1800"))
        .press("cmdReadFile");
    return drive;
}

Drive rhc(const QString& formName) {
    Drive drive(formName);
    drive.openFresh("Command6")
        .type("txtauditname", kAuditName)
        .press("cmdOpenData")
        .press("cmdOpenPU");
    return drive;
}

Drive stratifiedCluster() {
    Drive drive(QStringLiteral("frmAttrStratCluster"));
    drive.openFresh("Command6").type("txtauditname", kAuditName).press("cmdReadFile");
    return drive;
}

Drive stratifiedMultistage() {
    Drive drive(QStringLiteral("frmAttrStratMulti"));
    drive.openFresh("Command6")
        .type("txtauditname", kAuditName)
        .type("txtstrata", QStringLiteral("2"))
        .press("optyes");
    return drive;
}

// One chapter's two scenes: its input form with the data read (pictured as
// "<input>-data"), and its results form after CONTINUE on them.
struct Chapter {
    QString input;
    QString results;
    QStringList files;
    std::function<Drive()> drive;
};

void addChapterScenes(std::vector<PictureScene>& scenes, const Chapter& chapter) {
    scenes.push_back(
        {chapter.input, chapter.input + QStringLiteral("-data"), [chapter](const QDir& fixtures) {
             const SceneAnswers answers(fixtures, chapter.files);
             return answers.reached(chapter.drive().shows(chapter.input, "Command7"));
         }});
    scenes.push_back({chapter.results, chapter.results, [chapter](const QDir& fixtures) {
                          const SceneAnswers answers(fixtures, chapter.files);
                          Drive drive = chapter.drive();
                          drive.press("Command7");
                          return answers.reached(drive.shows(chapter.results, "Command2"));
                      }});
}

} // namespace

std::vector<PictureScene> attributeScenes() {
    std::vector<PictureScene> scenes;
    scenes.push_back(
        {QStringLiteral("frmOutAttrAppr"), QStringLiteral("frmOutAttrAppr"), unrestrictedResults});
    const Chapter chapters[] = {
        {QStringLiteral("frmAttrStrat"),
         QStringLiteral("frmOutStratAppr"),
         {QStringLiteral("guide/attribute-three-strata.txt")},
         stratified},
        {QStringLiteral("frmAttrTwoStage"),
         QStringLiteral("frmOutAttrTwoStage"),
         {QStringLiteral("guide/attribute-two-stage-three-units.txt")},
         twoStage},
        {QStringLiteral("frmAttrThreeStage"),
         QStringLiteral("frmOutAttrThreeStage"),
         {QStringLiteral("guide/attribute-three-stage-two-branches.txt")},
         threeStage},
        {QStringLiteral("frmAttrRHC2Stage"),
         QStringLiteral("frmOutAttrRHC2Stage"),
         {QStringLiteral("rhc_attribute/two_stage_data.txt"),
          QStringLiteral("guide/rhc_attribute-two_stage_summary.txt")},
         [] { return rhc(QStringLiteral("frmAttrRHC2Stage")); }},
        {QStringLiteral("frmAttrRHC3Stage"),
         QStringLiteral("frmOutAttrRHC3Stage"),
         {QStringLiteral("rhc_attribute/three_stage_data.txt"),
          QStringLiteral("rhc_attribute/three_stage_units.txt")},
         [] { return rhc(QStringLiteral("frmAttrRHC3Stage")); }},
        {QStringLiteral("frmAttrStratCluster"),
         QStringLiteral("frmOutAttrStratCluster"),
         {QStringLiteral("stratified_cluster_attribute/three_strata.dat")},
         stratifiedCluster},
        {QStringLiteral("frmAttrStratMulti"),
         QStringLiteral("frmOutAttrStratMulti"),
         {QStringLiteral("guide/multistage_attribute-two-strata.txt")},
         stratifiedMultistage},
    };
    for (const Chapter& chapter : chapters) {
        addChapterScenes(scenes, chapter);
    }
    return scenes;
}

} // namespace tolvane::guide
