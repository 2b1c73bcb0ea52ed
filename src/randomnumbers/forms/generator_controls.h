// The controls of the random-number generator forms, made at their designed places in twips
// with the designs' fonts: bold "MS Sans Serif" labels and buttons of 8.25 points (9.75 for the
// large questions), plain boxes with tool tips.
#pragma once

#include "platform/ui/form_controls.h"

#include <QFont>
#include <QString>

namespace tolvane::randomnumbers::forms::generator_controls {

// The forms' font at a design's size, bold or not (ui::designFont).
QFont sized(double points, bool bold);

// A bold label whose caption wraps at its width and keeps its runs of blanks.
QLabel* label(QWidget& parent, const char* name, const QString& caption, double left, double top,
              double width, double height, double points = 8.25);

QLineEdit* box(QWidget& parent, const QString& name, const QString& toolTip, double left,
               double top, double width, double height);

QPushButton* button(QWidget& parent, const char* name, const QString& caption, double left,
                    double top, double width, double height, bool bold = true);

// A quantity box's number rewritten with the picture ("###,##0" and the like).
QString separated(const QString& text, const char* picture);

// The property of a dialog (the frame entry pages, the file-name review) that names the
// generator form that opened it, so that it serves and returns to that form (an earlier
// version of a form, too).
inline constexpr const char* openedByProperty = "openedBy";

} // namespace tolvane::randomnumbers::forms::generator_controls
