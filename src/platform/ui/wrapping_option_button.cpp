/*
 * Paints a radio button's indicator and its wrapped caption separately, so that the indicator
 * stays level with the first line however many lines follow.
 */
#include "platform/ui/wrapping_option_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tolvane::ui {

WrappingOptionButton::WrappingOptionButton(QWidget* parent) : QRadioButton(parent) {}

WrappingOptionButton::WrappingOptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

void WrappingOptionButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    // The indicator beside the first line, the caption broken between words beside it.
    const QRect room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const int firstLine = fontMetrics().height();
    // Centres the indicator on the first line: a 20 pixel line and a 14 pixel indicator put it 3
    // pixels below the caption's top. With an indicator taller than the line, qMax keeps the
    // offset at 0.
    indicator.rect.moveTop(room.top() + qMax(0, (firstLine - indicator.rect.height()) / 2));
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
    painter.drawItemText(room,
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), caption, QPalette::WindowText);
}

bool WrappingOptionButton::hitButton(const QPoint& position) const {
    // Replaces QRadioButton's own test, which asks the style for the clickable area.
    return rect().contains(position);
}

} // namespace tolvane::ui
