// The one way the picture scenes drive the forms, as the user does it: a main-menu item chosen,
// keys typed into a box and the box left, buttons pressed, the dialogs answered from the
// scene's lists, and the picture taken where the scene wants it.  Each action returns false and
// says, naming the scene, which control or form it missed, so that a scene that drifted from its
// forms fails the build of the guide.
#pragma once

#include "platform/ui/form_registry.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace tolvane::guide::scene {

// What takes a picture: the form painted under the picture's name (set once by the program).
using PictureTaker = std::function<bool(QWidget& form, const QString& picture)>;
void setPictureTaker(PictureTaker taker);

// Starts a scene: the program as it starts (no form loaded, no run kept), every dialog
// answered as nothing was asked for, and the scene's name on every failure said from now on.
void begin(const QString& picture, const QDir& fixtures);

// Ends a scene: true when it took its one picture and met no message or dialog it did not
// expect.
bool end(bool reached);

// The scene cannot go on: says why, naming the scene, and returns false.
bool fail(const QString& why);

// The fixtures folder of the scene (the example files' originals).
const QDir& fixtures();

// An example file as a user has it: the fixture copied under a user's name into the folder the
// scenes work in (the current folder), so that forms and reports show that name alone.
// Returns the name, or an empty string (and the scene fails) when it cannot be copied.
QString userFile(const char* fixture, const char* userName);

// The open dialogs to come answered with example files as the user has them (userFile), in
// turn; false (and the scene fails) when one cannot be copied.
struct UserFile {
    const char* fixture;
    const char* name;
};
bool answerUserFiles(const std::vector<UserFile>& files);

// The main-menu item (its object name) chosen: the form it opens is shown.
bool chooseMenu(const char* item);

// The main-menu item chosen and the form it opens, which must be `formName`.
ui::TolvaneForm* open(const char* item, const char* formName);

// The named form, which must be showing.
ui::TolvaneForm* shown(const char* formName);

// The keys of `text` typed into a box, each through the box's key filter.
bool type(QWidget& form, const char* boxName, const QString& text);

// A box filled as the user does it: entered, emptied, typed into and left (its LostFocus runs).
bool enter(QWidget& form, const char* boxName, const QString& text);

// Boxes filled in order (enter).
struct Typed {
    const char* box;
    const char* text;
};
bool enterAll(QWidget& form, std::initializer_list<Typed> boxes);

// A button, option button or check box pressed.
bool click(QWidget& form, const char* name);

// Buttons pressed in order.
bool clickAll(QWidget& form, std::initializer_list<const char*> names);

// A check box ticked unless it is ticked already.
bool tick(QWidget& form, const char* name);

// An item of a combo box chosen by its text, as the user picks it from the list (its Click
// runs).
bool choose(QWidget& form, const char* comboName, const QString& item);

// A field of a picker's list dropped into a box, as the user does it: the field selected in the
// list, then the box clicked.
bool drop(QWidget& form, const char* listName, const QString& field, const char* boxName);

// The form as the user leaves it to look at it: no box holds the focus (and shows its cursor).
bool rest(QWidget& form);

// The scene's picture: the form as it now shows.
bool picture(QWidget& form);

// The picture of the form a scene reached (nullptr: it did not, and has said why).
bool pictured(ui::TolvaneForm* form);

// The answers of the dialogs to come, in turn: the file each Open or Save dialog is given (a
// name in the scenes' folder), the text of each input box.  Beyond its list a dialog is
// cancelled.
void answerFiles(const QStringList& files);
void answerInputs(const QStringList& inputs);

// A message box the scene expects: answered OK (or Yes) when its text starts with `start`.
// Any other message fails the scene.
void expectMessage(const QString& start);

// The next modal form, which must be `formName`: `answer` runs while it shows (filling it,
// taking its picture, pressing its buttons); a form still showing after it is closed.  A modal
// form the scene did not expect fails the scene.
void onModal(const char* formName, std::function<bool(ui::TolvaneForm&)> answer);

} // namespace tolvane::guide::scene
