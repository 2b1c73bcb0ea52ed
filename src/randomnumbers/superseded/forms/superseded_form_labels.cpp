#include "randomnumbers/superseded/forms/superseded_form_labels.h"

#include "platform/ui/twips.h"

#include <QLabel>

namespace tolvane::randomnumbers::forms {

void setTwoLineSparesHead(QWidget& form, const QString& caption) {
    auto* head = form.findChild<QLabel*>(QStringLiteral("Label6"));
    head->setText(caption);
    // Two lines of the heads' font, the second ending where the one-line head ends.
    const int bottom = head->geometry().bottom();
    const int twoLines = ui::twipsToPixels(495);
    head->setGeometry(head->x(), bottom + 1 - twoLines, head->width(), twoLines);
}

} // namespace tolvane::randomnumbers::forms
