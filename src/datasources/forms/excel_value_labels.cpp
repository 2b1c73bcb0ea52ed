/*
 * Words the prompts for one or two cell boxes to suit the data format. Codes 1 to 3 ask for one
 * value, codes 4 to 6 for a pair with its second example in column B.
 */
#include "datasources/forms/excel_value_labels.h"

#include <QLabel>
#include <QLineEdit>

namespace tolvane::datasources::forms {

QString firstValuePrompt(const char* kind, const char* example) {
    return QStringLiteral(" Enter the cell location for the first   %1 value; e.g., %2")
        .arg(QString::fromLatin1(kind), QString::fromLatin1(example));
}

void setExcelValueLabels(QLabel& top, QLabel& bottom, QLineEdit& bottomBox,
                         state::DataFormatCode format) {
    const int code = static_cast<int>(format);
    // Any other code leaves labels and visibility untouched, and keeps `code - 1` inside the
    // six-entry arrays.
    if (code < 1 || code > 6) {
        return;
    }
    const QString examined = firstValuePrompt("examined", "A1");
    const QString audited = firstValuePrompt("audited", "A1");
    const QString difference = firstValuePrompt("difference", "A1");
    const QString tops[] = {examined, audited, difference, examined, examined, audited};
    const QString bottoms[] = {{},
                               {},
                               {},
                               firstValuePrompt("audited", "B1"),
                               firstValuePrompt("difference", "B1"),
                               firstValuePrompt("difference", "B1")};
    // Code 5, for example, takes index 4: examined with A1 on top, difference with B1 below.
    top.setText(tops[code - 1]);
    if (code >= 4) {
        bottom.setText(bottoms[code - 1]);
    }
    bottom.setVisible(code >= 4);
    bottomBox.setVisible(code >= 4);
}

} // namespace tolvane::datasources::forms
