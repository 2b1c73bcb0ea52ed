// Captions whose runs of blanks were laid out to break their lines at a control's designed width
// in the design's font.  In any other font the breaks fall elsewhere, so such a caption is shown
// as its intended lines: each run of three or more blanks between words becomes a line break.
#pragma once

#include "platform/ui/form_controls.h"

#include <QString>

namespace tolvane::ui {

// The caption with each run of three or more blanks made a line break and each line trimmed,
// so that the lines break in the designed places whatever the font.  Explicit line breaks stay.
QString brokenAtBlankRuns(const QString& caption);

// A title of centred lines (the three-line heading "Windows TOLVANE", "Statistical Software",
// the method), given as its designed caption (lines padded with blanks, or explicit line breaks),
// at its place in twips; bold where asked.
QLabel* placeTitle(QWidget* parent, const QString& name, const QString& caption, double left,
                   double top, double width, double height, bool bold = false);

} // namespace tolvane::ui
