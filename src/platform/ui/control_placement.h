// The one way to create a form's controls.
//
// Convention for every form (class named as the design names it, in namespace
// tolvane::<area>::forms, the namespace of its folder):
//   - each control is created in the form's constructor by placeControl (or, on the few forms
//     whose design gives no positions and a layout places the controls, by namedControl), so
//     that its object name is its design name and tests find it by that name;
//   - a control that a handler, another form or a test reaches is a public pointer member of
//     the form with that same name, initialised to nullptr; a control nobody reaches again
//     (a fixed caption, a coloured patch) needs no member.
//
//   txtsize = ui::placeControl<QLineEdit>(this, "txtsize", 2760, 720, 2160, 315);
//   cmdOK = ui::placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 5400, 660, 2400,
//   480); ui::placeCaption(this, "Label1", QStringLiteral("Name of   Audit"), 240, 240, 2400, 285);
#pragma once

#include "platform/ui/twips.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace tolvane::ui {

// Sets the caption of a control: the title of a frame, the text of any other control.
template <class T> void setCaption(T& control, const QString& caption) {
    if constexpr (requires { control.setTitle(caption); }) {
        control.setTitle(caption);
    } else {
        control.setText(caption);
    }
}

// A new control of type T on parent with its object name, not yet placed (a layout places it).
template <class T> T* namedControl(QWidget* parent, const QString& name) {
    auto* control = new T(parent);
    control->setObjectName(name);
    return control;
}

// The same with its caption.
template <class T> T* namedControl(QWidget* parent, const QString& name, const QString& caption) {
    T* control = namedControl<T>(parent, name);
    setCaption(*control, caption);
    return control;
}

// A new control of type T on parent with its object name, at its designed place in twips.
template <class T>
T* placeControl(QWidget* parent, const QString& name, double left, double top, double width,
                double height) {
    T* control = namedControl<T>(parent, name);
    setGeometryTwips(*control, left, top, width, height);
    return control;
}

// The same with its caption.
template <class T>
T* placeControl(QWidget* parent, const QString& name, const QString& caption, double left,
                double top, double width, double height) {
    T* control = placeControl<T>(parent, name, left, top, width, height);
    setCaption(*control, caption);
    return control;
}

// A label whose caption is plain text that keeps its runs of blanks (designs use them to push
// words onto the next line) and wraps at the label's width into the lines its design meant
// (DesignedCaption): not yet placed (a layout places it), or at its designed place.
QLabel* namedCaption(QWidget* parent, const QString& name, const QString& caption);
QLabel* placeCaption(QWidget* parent, const QString& name, const QString& caption, double left,
                     double top, double width, double height);

} // namespace tolvane::ui
