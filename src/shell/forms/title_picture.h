// The program's title picture, shown on the title form, the main menu and the About box.
#pragma once

#include <QPixmap>

namespace tolvane::shell::forms {

QPixmap titlePicture();

} // namespace tolvane::shell::forms
