/*
 * Recolours a widget's background through its palette.
 */
#include "platform/ui/colors.h"

#include <QWidget>

namespace tolvane::ui {

void setBackColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    // Buttons draw from the Button role and labels from Window, so both are set.
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace tolvane::ui
