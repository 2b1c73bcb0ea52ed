/*
 * Creates caption labels with the header's templates, using DesignedCaption so that padded texts
 * break as designed.
 */
#include "platform/ui/control_placement.h"

#include "platform/ui/designed_caption.h"

#include <QLabel>

namespace tolvane::ui {

QLabel* namedCaption(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = namedControl<DesignedCaption>(parent, name, caption);
    // QLabel centres text vertically by default, which would shift captions in boxes taller than
    // their text.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* placeCaption(QWidget* parent, const QString& name, const QString& caption, double left,
                     double top, double width, double height) {
    QLabel* label = namedCaption(parent, name, caption);
    setGeometryTwips(*label, left, top, width, height);
    return label;
}

} // namespace tolvane::ui
