// A heading line over a list drawn in a fixed-pitch font.  The designs space the heading's words
// with runs of blanks measured in their own proportional font, so the words land over the wrong
// columns in any other font.  This label keeps its caption as designed (text()) but draws each
// word group (the pieces between runs of two or more blanks) over its column of the list, placed
// from the list's own font metrics, so that the headings stand over their figures whatever the
// fonts.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QListWidget;

namespace tolvane::ui {

// One column of a list's lines, in characters from the start of the line.
struct ListColumn {
    int first = 0;             // the column's first character
    int width = 0;             // its width in characters
    bool rightAligned = false; // figures right-justified in the column (numbers), else left
};

class ListColumnHeading : public QLabel {
    Q_OBJECT

public:
    explicit ListColumnHeading(QWidget* parent = nullptr);

    // The list the heading stands over and its columns, left to right.  The caption's pieces
    // stand over the last columns, one each: a heading line with fewer pieces than columns
    // leaves the first columns without a heading (an upper line of a two-line heading).
    void setColumns(QListWidget& list, std::vector<ListColumn> columns);

    // The caption's pieces, in order.
    QStringList pieces() const;

    // Where each piece is drawn, in the label's coordinates (one rectangle per piece).
    std::vector<QRect> pieceRects() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QListWidget> list_;
    std::vector<ListColumn> columns_;
};

// A heading label named `name` over `list`, at its designed place in twips.
ListColumnHeading* placeListColumnHeading(QWidget* parent, const QString& name, double left,
                                          double top, double width, double height);

} // namespace tolvane::ui
