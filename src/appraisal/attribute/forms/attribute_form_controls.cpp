#include "appraisal/attribute/forms/attribute_form_controls.h"

#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/message_box.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace tolvane::appraisal::attribute {

QLabel* inputLabel(QWidget* parent, const QString& name, const QString& caption, double left,
                   double top, double width, double height) {
    auto* widget = new QLabel(caption, parent);
    widget->setObjectName(name);
    widget->setWordWrap(true);
    ui::setGeometryTwips(*widget, left, top, width, height);
    return widget;
}

QPushButton* placedButton(QWidget* parent, const QString& name, const QString& caption, double left,
                          double top, double width, double height) {
    auto* widget = new QPushButton(caption, parent);
    widget->setObjectName(name);
    ui::setGeometryTwips(*widget, left, top, width, height);
    return widget;
}

void showMessage(const QString& text) {
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::msgBox(text);
}

QString pictured(double value, const char* picture) {
    return QString::fromStdString(platform::formatNumber(value, picture));
}

} // namespace tolvane::appraisal::attribute
