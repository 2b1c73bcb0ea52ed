// The column head over the spares box of the earlier generator forms: a caption whose run of
// blanks breaks it onto a second line, so the label is made two lines high, ending where the
// one-line head of the current forms ends.
#pragma once

#include "platform/ui/form_controls.h"

#include <QString>

namespace tolvane::randomnumbers::forms {

void setTwoLineSparesHead(QWidget& form, const QString& caption);

} // namespace tolvane::randomnumbers::forms
