/*
 * Loads the picture on the first call, which needs a running QGuiApplication, and returns shared
 * copies afterwards.
 */
#include "shell/forms/title_picture.h"

namespace tolvane::shell::forms {

QPixmap titlePicture() {
    static const QPixmap picture(QStringLiteral(":/title_banner.png"));
    return picture;
}

} // namespace tolvane::shell::forms
