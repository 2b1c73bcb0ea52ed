/*
 * Formats figures by picture and rewrites a box's number in grouped form, so that 1234567 becomes
 * 1,234,567.
 */
#include "platform/ui/number_text.h"

#include "platform/format/shown_figure.h"

#include <QLineEdit>

namespace tolvane::ui {

QString pictured(double value, const char* picture) {
    return QString::fromStdString(platform::formatShownFigure(value, picture));
}

void regroupWholeNumber(QLineEdit& box) {
    if (box.text().isEmpty()) {
        return;
    }
    QString digits = box.text();
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (ok) {
        box.setText(pictured(value, "###,###,##0"));
    }
}

} // namespace tolvane::ui
