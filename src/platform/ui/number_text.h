// Numbers shown in the forms' boxes and labels, pictured as the reports picture them.
#pragma once

#include <QString>

class QLineEdit;

namespace tolvane::ui {

// The value shown with a number picture such as "###,###,##0" or "##0.000%" (fixed US
// conventions, whatever the machine's locale); a figure of zero is never shown as an empty box
// (see shown_figure.h).  Every form pictures its figures here.
QString pictured(double value, const char* picture);

// What leaving a size box does: a text that reads as a number (thousands commas allowed) is
// written again with "###,###,##0"; an empty box and any other text stay as they are.
void regroupWholeNumber(QLineEdit& box);

} // namespace tolvane::ui
