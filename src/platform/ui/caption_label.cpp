/*
 * Builds a wrapping label owned by its parent.
 */
#include "platform/ui/caption_label.h"

#include <QLabel>

namespace tolvane::ui {

QLabel* captionLabel(QWidget& parent, const QString& objectName, const QString& caption) {
    auto* label = new QLabel(caption, &parent);
    label->setObjectName(objectName);
    // Otherwise Qt guesses the format, and a caption resembling HTML would lose its tags.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace tolvane::ui
