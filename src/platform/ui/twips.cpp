/*
 * Applies designed twips to widgets as pixels, each value rounded on its own: 1000 / 15 = 66.67
 * gives 67.
 */
#include "platform/ui/twips.h"

#include <QWidget>

namespace tolvane::ui {

void setGeometryTwips(QWidget& widget, double left, double top, double width, double height) {
    widget.setGeometry(twipsRect(left, top, width, height));
}

void resizeTwips(QWidget& widget, double width, double height) {
    widget.resize(twipsToPixels(width), twipsToPixels(height));
}

} // namespace tolvane::ui
