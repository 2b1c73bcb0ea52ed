// A label whose caption wraps at its width the way its design meant.  The designs pad captions
// with runs of blanks so that, in the design's font, each run ends a line; in another font the
// lines would break elsewhere.  This label keeps its caption as designed (text()) and shows it
// as its intended lines: a caption that fits on one line stays one line (its runs of blanks are
// spacing); one that does not ends a line at each run of three or more blanks between words; and
// where one of those lines is wider than the label, its words flow from line to line instead.
#pragma once

#include <QLabel>
#include <QString>

namespace tolvane::ui {

// The lines that `caption` is meant to show in `font` at `width` pixels, joined by line breaks.
QString intendedCaptionLines(const QString& caption, const QFont& font, int width);

class DesignedCaption : public QLabel {
    Q_OBJECT

public:
    explicit DesignedCaption(QWidget* parent = nullptr);

    // The caption as it is drawn: its intended lines at the label's present width and font.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tolvane::ui
