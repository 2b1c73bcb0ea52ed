#include "platform/ui/designed_caption.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>

namespace tolvane::ui {

namespace {

// How many lines a text takes when wrapped between words at `width` pixels.
int wrappedLineCount(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

} // namespace

QString intendedCaptionLines(const QString& caption, const QFont& font, int width) {
    static const QRegularExpression designedBreak(QStringLiteral("(?<=\\S) {3,}(?=\\S)"));
    QStringList lines;
    for (const QString& paragraph : caption.split(QLatin1Char('\n'))) {
        if (wrappedLineCount(paragraph, font, width) <= 1) {
            lines << paragraph;
            continue;
        }
        QStringList pieces = paragraph.split(designedBreak);
        bool piecesFit = true;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // The first line is measured with the blanks that pad it, as designed; then every
            // line starts at the same place.
            piecesFit = piecesFit && wrappedLineCount(i == 0 ? pieces[i] : pieces[i].trimmed(),
                                                      font, width) <= 1;
            pieces[i] = pieces[i].trimmed();
        }
        // Where a designed line is wider than the label in this font, the designed breaks
        // cannot hold: the words flow from line to line instead.
        lines << (piecesFit ? pieces : QStringList{paragraph.simplified()});
    }
    return lines.join(QLatin1Char('\n'));
}

DesignedCaption::DesignedCaption(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QString DesignedCaption::shownText() const {
    const int margin = this->margin();
    return intendedCaptionLines(text(), font(), contentsRect().width() - 2 * margin);
}

void DesignedCaption::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event); // the frame, if any; the background is the widget's own
    QPainter painter(this);
    const int margin = this->margin();
    const QRect room = contentsRect().adjusted(margin, margin, -margin, -margin);
    style()->drawItemText(&painter, room, static_cast<int>(alignment()) | Qt::TextWordWrap,
                          palette(), isEnabled(), shownText(), foregroundRole());
}

} // namespace tolvane::ui
