// What a picture scene does to the forms, as the user does it: a main-menu item chosen, keys
// typed into a box and the box left, buttons pressed, and the dialogs answered from lists of
// answers.  Each action returns false (and says why on stderr) when the control it needs is
// missing, hidden or disabled, so that a scene that drifted from its forms fails the build.
#pragma once

#include "platform/basic/clock.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/document_viewer.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/input_box.h"
#include "platform/ui/message_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>

namespace tolvane::guide::scene {

inline bool missing(const QWidget& form, const QString& name, const char* why) {
    std::fprintf(stderr, "form_pictures: %s %s on %s\n", qPrintable(name), why,
                 qPrintable(form.objectName()));
    return false;
}

// The main-menu item (its object name) chosen: the form it opens is shown.
inline bool chooseMenu(const char* item) {
    ui::TolvaneForm* menu = ui::forms::find(QStringLiteral("frmTOLVANE"));
    if (menu == nullptr) {
        return false;
    }
    ui::forms::show(*menu);
    auto* action = menu->findChild<QAction*>(QString::fromLatin1(item));
    if (action == nullptr || !action->isEnabled()) {
        return missing(*menu, QString::fromLatin1(item), "is no enabled menu item");
    }
    action->trigger();
    QApplication::processEvents();
    return true;
}

// A form of the registry that is showing.
inline ui::TolvaneForm* shownForm(const char* name) {
    ui::TolvaneForm* form = ui::forms::find(QString::fromLatin1(name));
    return form != nullptr && form->isVisible() ? form : nullptr;
}

// The keys of `text` typed into a box, each through the box's key filter.
inline bool type(QWidget& form, const char* boxName, const QString& text) {
    auto* box = form.findChild<QLineEdit*>(QString::fromLatin1(boxName));
    if (box == nullptr || !box->isVisible() || !box->isEnabled()) {
        return missing(form, QString::fromLatin1(boxName), "is no box to type into");
    }
    box->setFocus(Qt::TabFocusReason);
    for (const QChar c : text) {
        const int key = c.toUpper().unicode(); // Qt's keys of printable ASCII are their codes
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
    return true;
}

// A box filled as the user does it: entered, emptied, typed into and left (its LostFocus runs).
inline bool enter(QWidget& form, const char* boxName, const QString& text) {
    auto* box = form.findChild<QLineEdit*>(QString::fromLatin1(boxName));
    if (box == nullptr || !box->isVisible()) {
        return missing(form, QString::fromLatin1(boxName), "is no box to enter");
    }
    box->setFocus(Qt::TabFocusReason);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    box->clear();
    if (!type(form, boxName, text)) {
        return false;
    }
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
    return true;
}

// A button, option button or check box pressed.
inline bool click(QWidget& form, const char* name) {
    auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (button == nullptr || !button->isVisible() || !button->isEnabled()) {
        return missing(form, QString::fromLatin1(name), "is no button to press");
    }
    button->click();
    QApplication::processEvents();
    return true;
}

// The form as the user leaves it to look at it: no box holds the focus (and shows its cursor).
inline bool rest(QWidget& form) {
    if (QWidget* focused = QApplication::focusWidget();
        focused != nullptr && form.isAncestorOf(focused)) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(focused, &out);
        focused->clearFocus();
    }
    return true;
}

// A check box ticked unless it is ticked already.
inline bool tick(QWidget& form, const char* name) {
    auto* box = form.findChild<QCheckBox*>(QString::fromLatin1(name));
    if (box == nullptr) {
        return missing(form, QString::fromLatin1(name), "is no check box");
    }
    return box->isChecked() || click(form, name);
}

// The folder the scenes' runs write their files to, for the whole drawing.
inline QDir outputFolder() {
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("tolvane-guide-XXXXXX")));
    return QDir(folder.path());
}

// While a run writes its files: the output folder is the current folder, so that the files are
// named by their names alone and the pictures show the same names at every build.
class InOutputFolder {
public:
    InOutputFolder() : before_(QDir::currentPath()) { QDir::setCurrent(outputFolder().path()); }
    ~InOutputFolder() { QDir::setCurrent(before_); }
    InOutputFolder(const InOutputFolder&) = delete;
    InOutputFolder& operator=(const InOutputFolder&) = delete;

private:
    QString before_;
};

// Every dialog of a scene answered: the file dialogs with `files` in turn (a fixture's path, or
// a name alone for a file of the output folder), the input boxes with `inputs` in turn, message
// boxes with OK or Yes, the printer dialog cancelled, no document opened.  Beyond its list a dialog
// is cancelled.
inline void answerDialogs(const QStringList& files, const QStringList& inputs = {}) {
    auto fileAnswers = std::make_shared<std::deque<QString>>(files.begin(), files.end());
    ui::setFileDialogResponder([fileAnswers](const ui::FileDialogRequest&) {
        if (fileAnswers->empty()) {
            return std::optional<QString>();
        }
        const QString file = fileAnswers->front();
        fileAnswers->pop_front();
        return std::optional<QString>(file);
    });
    auto inputAnswers = std::make_shared<std::deque<QString>>(inputs.begin(), inputs.end());
    ui::setInputBoxResponder([inputAnswers](const ui::InputBoxRequest&) {
        if (inputAnswers->empty()) {
            return std::optional<QString>();
        }
        const QString answer = inputAnswers->front();
        inputAnswers->pop_front();
        return std::optional<QString>(answer);
    });
    ui::setMessageBoxResponder([](const ui::MessageBoxRequest& request) {
        std::fprintf(stderr, "form_pictures: message answered: %s\n", qPrintable(request.text));
        return request.buttons == ui::MsgButtons::YesNo ||
                       request.buttons == ui::MsgButtons::YesNoCancel
                   ? ui::MsgResult::Yes
                   : ui::MsgResult::OK;
    });
    ui::setPrinterDialogResponder([](const ui::PrinterDialogRequest&) { return false; });
    ui::setDocumentViewerResponder([](const QString&) { return false; });
}

// The clock of the guide's examples (7/4/2007, 9:30 pm) while a run shows its date and time, so
// that the pictures are the same at every build.
class GuideClock {
public:
    GuideClock() { platform::setFixedClock(platform::LocalDateTime{2007, 7, 4, 21, 30, 0}); }
    ~GuideClock() { platform::setFixedClock(std::nullopt); }
    GuideClock(const GuideClock&) = delete;
    GuideClock& operator=(const GuideClock&) = delete;
};

using Prepare = std::function<bool(const QDir& fixtures)>;

// A scene that types and ticks only: any dialog it meets is cancelled.
inline Prepare typing(std::function<bool()> steps) {
    return [steps](const QDir&) {
        answerDialogs({});
        return steps();
    };
}

// A scene that runs: on the guide's clock, its files written to the output folder.
inline Prepare running(Prepare steps) {
    return [steps](const QDir& fixtures) {
        const GuideClock clock;
        const InOutputFolder folder;
        return steps(fixtures);
    };
}

} // namespace tolvane::guide::scene
