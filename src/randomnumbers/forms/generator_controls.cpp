/*
 * Places captions, boxes and buttons on a given parent at positions in twips, and rewrites the
 * number in a quantity box with a picture. The functions keep no state of their own, so a form
 * must hold the returned pointer or find the control again by its name.
 */
#include "randomnumbers/forms/generator_controls.h"

#include "platform/ui/control_placement.h"
#include "platform/ui/number_text.h"
#include "randomnumbers/box_number.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::randomnumbers::forms::generator_controls {

QLabel* label(QWidget& parent, const char* name, const QString& caption, double left, double top,
              double width, double height) {
    return ui::placeCaption(&parent, QString::fromLatin1(name), caption, left, top, width, height);
}

QLineEdit* box(QWidget& parent, const QString& name, const QString& toolTip, double left,
               double top, double width, double height) {
    auto* b = ui::placeControl<QLineEdit>(&parent, name, left, top, width, height);
    b->setToolTip(toolTip);
    return b;
}

QPushButton* button(QWidget& parent, const char* name, const QString& caption, double left,
                    double top, double width, double height) {
    return ui::placeControl<QPushButton>(&parent, QString::fromLatin1(name), caption, left, top,
                                         width, height);
}

QString separated(const QString& text, const char* picture) {
    // Text that boxNumber cannot read counts as 0, so the box gets the picture of zero and not the
    // text typed.
    const auto number = boxNumber(text.toStdString());
    return ui::pictured(static_cast<double>(number.value_or(0)), picture);
}

} // namespace tolvane::randomnumbers::forms::generator_controls
