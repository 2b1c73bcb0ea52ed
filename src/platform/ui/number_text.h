// Numbers shown in the forms' boxes and labels, pictured as the reports picture them.
#pragma once

#include <QString>

namespace tolvane::ui {

// The value shown with a number picture such as "###,###,##0" or "##0.000%" (fixed US
// conventions, whatever the machine's locale).
QString pictured(double value, const char* picture);

} // namespace tolvane::ui
