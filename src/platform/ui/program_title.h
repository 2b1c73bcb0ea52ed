// The program's name as the desktop shows it: the application's name, and the title bar of a
// message box or input box called without a title of its own.
#pragma once

#include <QString>

namespace tolvane::ui {

// "TOLVANE".
QString programTitle();

// The title a box shows: its own title, or the program's name when it has none.
QString boxTitle(const QString& title);

} // namespace tolvane::ui
