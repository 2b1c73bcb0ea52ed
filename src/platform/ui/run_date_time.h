// The date and time boxes at the top of the results forms.
#pragma once

class QLineEdit;

namespace tolvane::ui {

// Shows the clock's date ("m/d/yyyy") and time ("h:mm am/pm") of one moment in the two boxes.
void showDateAndTime(QLineEdit& txtdate, QLineEdit& txttime);

} // namespace tolvane::ui
