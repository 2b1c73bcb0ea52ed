// The forms' font, chosen once for the whole application.  The forms are designed in twips for
// an 8-point sans dialog font; Tahoma (Debian's fonts-wine) has nearly the same widths and
// heights, so every caption fits the place its design gives it.
#pragma once

#include <QFont>
#include <QString>

namespace tolvane::ui {

// The family the forms are drawn in.
inline constexpr const char* FormsFontFamily = "Tahoma";
inline constexpr int FormsFontPointSize = 8;

// Makes the forms' font the application's default font (call once, after the QApplication
// exists and before any form is made).  The font files come from a folder that the font
// configuration does not search, so they are added to the application here.  Returns false,
// leaving a sans fallback of similar widths, when the files are not installed.
bool applyFormsFont();

// The forms' font (the family above, or the fallback when it is missing).
QFont formsFont();

// The forms' font as a design names it: its 8.25-point dialog font is the forms' own size, any
// other size is kept; bold or regular.  Every form draws its bold captions in this one face.
QFont designFont(double designPoints, bool bold);

} // namespace tolvane::ui
