/*
 * Paints a push button in two passes: the style draws the button without its text, then the
 * caption is drawn over it with word wrap.
 */
#include "platform/ui/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tolvane::ui {

WrappingButton::WrappingButton(QWidget* parent) : QPushButton(parent) {}

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Kept before the option's text is cleared; with the text left in, the style would draw the
    // caption as well, beneath the wrapped one.
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // The caption centred in the contents, clear of the focus frame, broken between words.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect room = style()
                           ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
                           .adjusted(frame, frame, -frame, -frame);
    painter.drawItemText(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), caption, QPalette::ButtonText);
}

} // namespace tolvane::ui
