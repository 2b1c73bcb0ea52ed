// Creating a form's controls at their designed places: each control gets its object name (the
// name other forms and tests find it by), its caption and its position in twips.
#pragma once

#include "platform/ui/twips.h"

#include <QString>
#include <QWidget>

namespace tolvane::ui {

template <class T>
T* placeControl(QWidget* parent, const char* name, double left, double top, double width,
                double height) {
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    setGeometryTwips(*control, left, top, width, height);
    return control;
}

template <class T>
T* placeControl(QWidget* parent, const char* name, const QString& caption, double left, double top,
                double width, double height) {
    T* control = placeControl<T>(parent, name, left, top, width, height);
    control->setText(caption);
    return control;
}

} // namespace tolvane::ui
