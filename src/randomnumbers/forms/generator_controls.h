// The controls of the random-number generator forms, made at their designed places in twips.
// Every generator form draws its captions in the one face of the forms (the application's
// font), so that the forms look alike and each caption keeps the lines it was designed for.
#pragma once

#include "platform/ui/form_controls.h"

#include <QString>

namespace tolvane::randomnumbers::forms::generator_controls {

// A label whose caption wraps at its width and keeps its runs of blanks.
QLabel* label(QWidget& parent, const char* name, const QString& caption, double left, double top,
              double width, double height);

QLineEdit* box(QWidget& parent, const QString& name, const QString& toolTip, double left,
               double top, double width, double height);

QPushButton* button(QWidget& parent, const char* name, const QString& caption, double left,
                    double top, double width, double height);

// A quantity box's number rewritten with the picture ("###,##0" and the like).
QString separated(const QString& text, const char* picture);

// The property of a dialog (the frame entry pages, the file-name review) that names the
// generator form that opened it, so that it serves and returns to that form (an earlier
// version of a form, too).
inline constexpr const char* openedByProperty = "openedBy";

} // namespace tolvane::randomnumbers::forms::generator_controls
