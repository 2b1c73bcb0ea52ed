/*
 * Turns designed captions into explicit lines and builds centred titles from them, so the breaks
 * do not depend on the font.
 */
#include "platform/ui/caption_lines.h"

#include "platform/ui/twips.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStringList>

namespace tolvane::ui {

QString brokenAtBlankRuns(const QString& caption) {
    static const QRegularExpression blankRun(QStringLiteral(" {3,}"));
    QStringList lines;
    // Each paragraph splits on its own: "A    B", an empty line and "C" give the four lines A, B,
    // empty, C.
    for (const QString& paragraph : caption.split(QLatin1Char('\n'))) {
        const qsizetype before = lines.size();
        for (const QString& part : paragraph.split(blankRun, Qt::SkipEmptyParts)) {
            // One or two blanks are too few for blankRun, so a part may still be blank or need
            // trimming.
            if (!part.trimmed().isEmpty()) {
                lines << part.trimmed();
            }
        }
        if (lines.size() == before) {
            lines << QString(); // an empty line of the caption stays
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QLabel* placeTitle(QWidget* parent, const QString& name, const QString& caption, double left,
                   double top, double width, double height, bool bold) {
    auto* title = new QLabel(parent);
    title->setObjectName(name);
    title->setTextFormat(Qt::PlainText);
    title->setText(brokenAtBlankRuns(caption));
    // Word wrap stays off, so the label adds no breaks of its own.
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (bold) {
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
    }
    setGeometryTwips(*title, left, top, width, height);
    return title;
}

} // namespace tolvane::ui
