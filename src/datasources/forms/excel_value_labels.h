// The prompts of the value cells on the workbook-layout dialogs: by data format, what the first
// and the second value cell hold, and whether a second value is asked for at all.
#pragma once

#include "platform/ui/form_controls.h"
#include "state/codes.h"

#include <QString>

namespace tolvane::datasources::forms {

// The prompt for the first value of a kind ("examined", "audited", "difference") with an
// example cell ("A1").
QString firstValuePrompt(const char* kind, const char* example);

// Formats 1 to 3 ask for one value (the second label and box hidden), 4 to 6 for two; any
// other code leaves the prompts as they are.
void setExcelValueLabels(QLabel& top, QLabel& bottom, QLineEdit& bottomBox,
                         state::DataFormatCode format);

} // namespace tolvane::datasources::forms
