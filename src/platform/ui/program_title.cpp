#include "platform/ui/program_title.h"

namespace tolvane::ui {

QString programTitle() {
    return QStringLiteral("TOLVANE");
}

QString boxTitle(const QString& title) {
    // An empty title bar reads as a box from no program; the desktop puts the program's name.
    return title.isEmpty() ? programTitle() : title;
}

} // namespace tolvane::ui
