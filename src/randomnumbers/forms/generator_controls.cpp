#include "randomnumbers/forms/generator_controls.h"

#include "platform/format/number_picture.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/forms_font.h"
#include "randomnumbers/box_number.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::randomnumbers::forms::generator_controls {

QFont sized(double points, bool bold) {
    return ui::designFont(points, bold);
}

QLabel* label(QWidget& parent, const char* name, const QString& caption, double left, double top,
              double width, double height, double points) {
    QLabel* l =
        ui::placeCaption(&parent, QString::fromLatin1(name), caption, left, top, width, height);
    l->setFont(sized(points, true));
    return l;
}

QLineEdit* box(QWidget& parent, const QString& name, const QString& toolTip, double left,
               double top, double width, double height) {
    auto* b = ui::placeControl<QLineEdit>(&parent, name, left, top, width, height);
    b->setToolTip(toolTip);
    return b;
}

QPushButton* button(QWidget& parent, const char* name, const QString& caption, double left,
                    double top, double width, double height, bool bold) {
    auto* b = ui::placeControl<QPushButton>(&parent, QString::fromLatin1(name), caption, left, top,
                                            width, height);
    b->setFont(sized(8.25, bold));
    return b;
}

QString separated(const QString& text, const char* picture) {
    const auto number = boxNumber(text.toStdString());
    return QString::fromStdString(
        platform::formatNumber(static_cast<double>(number.value_or(0)), picture));
}

} // namespace tolvane::randomnumbers::forms::generator_controls
