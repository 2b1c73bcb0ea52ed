#include "randomnumbers/superseded/forms/superseded_form_labels.h"

#include "platform/ui/caption_lines.h"
#include "platform/ui/twips.h"

#include <QLabel>

#include <algorithm>

namespace tolvane::randomnumbers::forms {

void setTwoLineSparesHead(QWidget& form, const QString& caption) {
    auto* head = form.findChild<QLabel*>(QStringLiteral("Label6"));
    head->setText(caption);
    // Two lines of the heads' font, the second ending where the one-line head ends; no wider
    // than its longest designed line, so that the caption breaks at its run of blanks in any
    // face (in the forms' face the whole caption would fit the designed width on one line).
    const int bottom = head->geometry().bottom();
    const int twoLines = ui::twipsToPixels(495);
    int widest = 0;
    for (const QString& line : ui::brokenAtBlankRuns(caption).split(QLatin1Char('\n'))) {
        widest = std::max(widest, head->fontMetrics().horizontalAdvance(line));
    }
    const int width = std::min(head->width(), widest + 2 * head->margin() + 4);
    head->setGeometry(head->x(), bottom + 1 - twoLines, width, twoLines);
}

} // namespace tolvane::randomnumbers::forms
