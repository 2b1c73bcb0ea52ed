// The pictures of the Variable Appraisals chapters beyond each form as it opens: each method's
// form once its data files are read (the data format and output choices then show), and its
// results form after a run on the chapter's example files.  Every scene starts the program
// afresh and drives the real forms as a user does, from the main menu.
#include "picture_scenes.h"
#include "scene_actions.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <deque>
#include <functional>
#include <utility>

namespace tolvane::guide {

namespace {

using ui::TolvaneForm;

// What the user answers to the dialogs and modal forms of one scene, in order.
struct Answers {
    std::deque<QString> files; // the file each Open or Save dialog is given (relative paths)
    std::deque<std::pair<QString, std::function<void(TolvaneForm&)>>> modals;
};

Answers& answers() {
    static Answers kept;
    return kept;
}

// Starts the program afresh: no form loaded, no run kept, the example files reached from the
// fixtures folder by relative paths (so that the pictures show short file names), and the
// dialogs answered from the scene's answers.
void startAfresh(const QDir& fixtures) {
    ui::forms::resetForTests();
    state::resetProgramState();
    QDir::setCurrent(fixtures.absolutePath());
    answers() = {};
    ui::setFileDialogResponder([](const ui::FileDialogRequest&) -> std::optional<QString> {
        if (answers().files.empty()) {
            return std::nullopt;
        }
        QString file = answers().files.front();
        answers().files.pop_front();
        return file;
    });
    ui::forms::setModalHook([](TolvaneForm& form) {
        auto& modals = answers().modals;
        if (!modals.empty() && modals.front().first == form.objectName()) {
            const auto action = modals.front().second;
            modals.pop_front();
            action(form);
        }
        if (form.isVisible()) {
            ui::forms::hide(form); // a dialog the scene did not expect: the scene is not reached
        }
    });
}

QWidget* child(QWidget& form, const char* name) {
    return form.findChild<QWidget*>(QString::fromLatin1(name));
}

// Types text into a box key by key between a focus in and a focus out, as the user does, so
// that the form's key filters and focus handlers run.
void typeInto(QWidget& form, const char* name, const QString& text) {
    QWidget* box = child(form, name);
    if (box == nullptr) {
        return;
    }
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    scene::type(form, name, text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

void press(QWidget& form, const char* name) {
    if (auto* button = qobject_cast<QAbstractButton*>(child(form, name))) {
        button->click();
    }
}

// Shows the main menu and chooses one of its items; the form it opens, or nullptr.
TolvaneForm* openFromMenu(const char* item, const char* formName) {
    TolvaneForm* menu = ui::forms::find(QStringLiteral("frmTOLVANE"));
    if (menu == nullptr) {
        return nullptr;
    }
    ui::forms::show(*menu);
    auto* action = menu->findChild<QAction*>(QString::fromLatin1(item));
    if (action == nullptr) {
        return nullptr;
    }
    action->trigger();
    return ui::forms::find(QString::fromLatin1(formName));
}

TolvaneForm* form(const char* name) {
    return ui::forms::find(QString::fromLatin1(name));
}

bool visible(const char* formName, const char* control = nullptr) {
    TolvaneForm* f = form(formName);
    if (f == nullptr || !f->isVisible()) {
        return false;
    }
    return control == nullptr || (child(*f, control) != nullptr && child(*f, control)->isVisible());
}

// A modal form answered by pressing its OK (Command1) after `fill` ran.
void answerModal(const char* formName, std::function<void(TolvaneForm&)> fill = {}) {
    answers().modals.emplace_back(QString::fromLatin1(formName), [fill](TolvaneForm& f) {
        if (fill) {
            fill(f);
        }
        press(f, "Command1");
    });
}

// The text layout dialog: the numbers a record holds and the column of each value.
void answerTextLayout(const QString& columns, const QString& first, const QString& second = {}) {
    answerModal("frmDataTextFile", [=](TolvaneForm& f) {
        typeInto(f, "txtcolumns", columns);
        typeInto(f, "txtTOP", first);
        if (!second.isEmpty()) {
            typeInto(f, "txtBOTTOM", second);
        }
    });
}

// The unknown universe size's input form, opened from its method's form and filled with the
// worked example's figures.
bool typeUnknownUniverseFigures() {
    TolvaneForm* f = openFromMenu("mnuunknownuniv", "frmUnknownUniv");
    if (f == nullptr) {
        return false;
    }
    typeInto(*f, "txtauditname", QStringLiteral("Example"));
    press(*f, "Command1");
    TolvaneForm* input = form("frmInputUnknownUniv");
    const std::pair<const char*, const char*> figures[] = {
        {"txtpopuniv", "100"}, {"txtpopsmpl", "10"}, {"txtpopmean", "5"},  {"txtpopstddev", "2"},
        {"txtvarsmpl", "50"},  {"txtvarmean", "20"}, {"txtvarstddev", "8"}};
    for (const auto& [box, figure] : figures) {
        typeInto(*input, box, QString::fromLatin1(figure));
    }
    return visible("frmInputUnknownUniv");
}

// Each method: its form driven until the data files are read, then the run to the results.
struct Method {
    const char* form;
    const char* results;
    std::function<bool()> chooseData; // from the main menu to the form with its data read
    std::function<void()> answerRun;  // the dialogs CONTINUE brings, queued
    const char* continueButton = "Command7";
};

std::vector<Method> methods() {
    return {
        {"frmVarSRS", "frmOutVarSRS",
         [] {
             TolvaneForm* f = openFromMenu("mnuvarsrs", "frmVarSRS");
             if (f == nullptr) {
                 return false;
             }
             typeInto(*f, "txtauditname", QStringLiteral("Example"));
             typeInto(*f, "txtsize", QStringLiteral("250"));
             press(*f, "cmdOK");
             answers().files.push_back(
                 QStringLiteral("datasources/free_form/examined-audited-with-marker.txt"));
             press(*form("frmInputFile"), "optDisk");
             press(*form("frmInputFile"), "Command1");
             press(*f, "optexamaud");
             return visible("frmVarSRS", "Command7");
         },
         [] { answerModal("frmInputOK"); }},
        {"frmVarStrat", "frmOutVarStrat",
         [] {
             TolvaneForm* f = openFromMenu("mnuvarstrat", "frmVarStrat");
             if (f == nullptr) {
                 return false;
             }
             typeInto(*f, "txtauditname", QStringLiteral("Example"));
             typeInto(*f, "txtstrata", QStringLiteral("2"));
             press(*f, "Command1");
             answers().files = {QStringLiteral("stratified/worked_example_data.txt"),
                                QStringLiteral("stratified/worked_example_universe.txt")};
             TolvaneForm* info = form("frmInputFileStrat");
             press(*info, "optDisk");
             press(*info, "Command1");
             press(*info, "cmdunivread");
             return visible("frmVarStrat", "Command7");
         },
         [] {
             answerTextLayout(QStringLiteral("2"), QStringLiteral("2"));
             answerModal("frmInputStratOK");
         }},
        {"frmVar2Stage", "frmOutVar2Stage",
         [] {
             TolvaneForm* f = openFromMenu("mnuvar2stage", "frmVar2Stage");
             if (f == nullptr) {
                 return false;
             }
             typeInto(*f, "txtauditname", QStringLiteral("Example"));
             typeInto(*f, "txtPUsample", QStringLiteral("3"));
             typeInto(*f, "txtPUuniv", QStringLiteral("8"));
             press(*f, "cmdspecify");
             answers().files = {QStringLiteral("two_stage/three_units_data.txt"),
                                QStringLiteral("two_stage/three_units_universe.txt")};
             TolvaneForm* info = form("frmInputFile2Stage");
             press(*info, "optDisk");
             press(*info, "Command1");
             press(*info, "cmdunivread");
             press(*info, "cmdOK");
             press(*f, "optUnknown");
             press(*f, "optexamaud");
             return visible("frmVar2Stage", "Command7");
         },
         [] {
             answerTextLayout(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3"));
             answerModal("frmInput2StageOK");
         }},
        {"frmVar3Stage", "frmOutVar3Stage",
         [] {
             TolvaneForm* f = openFromMenu("mnuvar3Stage", "frmVar3Stage");
             if (f == nullptr) {
                 return false;
             }
             typeInto(*f, "txtauditname", QStringLiteral("Example"));
             typeInto(*f, "txtUnivSize", QStringLiteral("10"));
             typeInto(*f, "txtSampleSize", QStringLiteral("2"));
             press(*f, "cmdspecify");
             answers().files = {QStringLiteral("three_stage/worked_example_items.txt"),
                                QStringLiteral("three_stage/worked_example_primary_units.txt"),
                                QStringLiteral("three_stage/worked_example_secondary_units.txt")};
             TolvaneForm* info = form("frmInputFile3Stage");
             press(*info, "optDisk");
             press(*info, "Command3");
             press(*info, "Command1");
             press(*info, "Command2");
             return visible("frmVar3Stage", "Command7");
         },
         [] { answerTextLayout(QStringLiteral("3"), QStringLiteral("2")); }},
        {"frmVarRHC2Stage", "frmOutVarRHC2Stage",
         [] {
             TolvaneForm* f = openFromMenu("mnuvarRHC2stage", "frmVarRHC2Stage");
             if (f == nullptr) {
                 return false;
             }
             typeInto(*f, "txtauditname", QStringLiteral("Example"));
             typeInto(*f, "txtprimsamp", QStringLiteral("3"));
             press(*f, "cmdspecify");
             answers().files = {QStringLiteral("guide/rhc_two_stage-items.txt"),
                                QStringLiteral("guide/rhc_two_stage-primary_units.txt")};
             TolvaneForm* info = form("frmInputFileRHC23Stage");
             press(*info, "optDisk");
             press(*info, "Command1");
             press(*info, "cmdpuread");
             press(*f, "optexamaud");
             return visible("frmVarRHC2Stage", "Command7");
         },
         [] {
             answerTextLayout(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3"));
             answerModal("frmInputRHCOK");
             answerModal("frmInputPURHCOK");
         }},
        {"frmVarRHC3Stage", "frmOutVarRHC3Stage",
         [] {
             TolvaneForm* f = openFromMenu("mnuvarRHC3stage", "frmVarRHC3Stage");
             if (f == nullptr) {
                 return false;
             }
             typeInto(*f, "txtauditname", QStringLiteral("Example"));
             typeInto(*f, "txtPrimary", QStringLiteral("2"));
             press(*f, "cmdspecify");
             answers().files = {QStringLiteral("rhc_three_stage/values.txt"),
                                QStringLiteral("rhc_three_stage/units.txt")};
             TolvaneForm* info = form("frmInputFileRHC23Stage");
             press(*info, "optDisk");
             press(*info, "Command1");
             press(*info, "cmdpuread");
             press(*f, "optexamaud");
             return visible("frmVarRHC3Stage", "Command7");
         },
         [] { answerTextLayout(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3")); }},
        {"frmVarStrClus", "frmOutVarStrClus",
         [] {
             TolvaneForm* f = openFromMenu("mnuvarstratcluster", "frmVarStrClus");
             if (f == nullptr) {
                 return false;
             }
             typeInto(*f, "txtauditname", QStringLiteral("Example"));
             typeInto(*f, "txtstrata", QStringLiteral("2"));
             press(*f, "cmdspecify");
             answers().files = {QStringLiteral("stratified_cluster/two_identical_strata.txt")};
             TolvaneForm* info = form("frmInputFileStrClus");
             press(*info, "optDisk");
             press(*info, "Command1");
             return visible("frmVarStrClus", "Command7");
         },
         [] {}},
        {"frmVarStratMulti", "frmOutVarStratMulti",
         [] {
             TolvaneForm* f = openFromMenu("mnuvarstratmulti", "frmVarStratMulti");
             if (f == nullptr) {
                 return false;
             }
             typeInto(*f, "txtauditname", QStringLiteral("Example"));
             typeInto(*f, "txtstrata", QStringLiteral("2"));
             answers().files = {QStringLiteral("guide/multistage-two-strata.txt")};
             press(*f, "optyes");
             return visible("frmVarStratMulti", "Command7");
         },
         [] {}},
        {"frmVarPostStrat", "frmOutVarPostStrat",
         [] {
             TolvaneForm* f = openFromMenu("mnupoststrat", "frmVarPostStrat");
             if (f == nullptr) {
                 return false;
             }
             typeInto(*f, "txtauditname", QStringLiteral("Example"));
             typeInto(*f, "txtstrata", QStringLiteral("2"));
             press(*f, "Command1");
             answers().files = {QStringLiteral("poststratified/worked_example_data.txt"),
                                QStringLiteral("poststratified/worked_example_universe.txt")};
             TolvaneForm* info = form("frmInputFilePostStrat");
             press(*info, "optDisk");
             press(*info, "Command1");
             press(*info, "cmdunivread");
             press(*info, "cmdOK");
             return visible("frmVarPostStrat", "Command7");
         },
         [] {
             answerTextLayout(QStringLiteral("2"), QStringLiteral("2"));
             answerModal("frmInputPostStratOK");
         }},
        {"frmUnknownUniv", "frmOutUnknownUniv",
         [] {
             if (!typeUnknownUniverseFigures()) {
                 return false;
             }
             press(*form("frmInputUnknownUniv"), "Command1");
             return visible("frmUnknownUniv", "Command4");
         },
         [] {}, "Command4"},
    };
}

} // namespace

std::vector<PictureScene> variableScenes() {
    std::vector<PictureScene> scenes;
    for (const Method& method : methods()) {
        const QString computing = QString::fromLatin1(method.form);
        scenes.push_back(
            {computing, computing + QStringLiteral("-data"), [method](const QDir& fixtures) {
                 startAfresh(fixtures);
                 return method.chooseData();
             }});
        scenes.push_back({QString::fromLatin1(method.results), QString::fromLatin1(method.results),
                          [method](const QDir& fixtures) {
                              startAfresh(fixtures);
                              if (!method.chooseData()) {
                                  return false;
                              }
                              method.answerRun();
                              press(*form(method.form), method.continueButton);
                              return visible(method.results) && answers().modals.empty();
                          }});
    }
    scenes.push_back({QStringLiteral("frmInputUnknownUniv"), QStringLiteral("frmInputUnknownUniv"),
                      [](const QDir& fixtures) {
                          startAfresh(fixtures);
                          return typeUnknownUniverseFigures();
                      }});
    return scenes;
}

} // namespace tolvane::guide
