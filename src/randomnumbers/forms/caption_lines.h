// Captions whose runs of blanks were laid out to break their lines at a label's designed width.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace tolvane::randomnumbers::forms {

// The caption with each run of three or more blanks made an explicit line break, so that the
// lines break in the designed places whatever the font.
inline QString brokenAtBlankRuns(const QString& caption) {
    QStringList lines =
        caption.split(QRegularExpression(QStringLiteral(" {3,}")), Qt::SkipEmptyParts);
    for (QString& line : lines) {
        line = line.trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace tolvane::randomnumbers::forms
