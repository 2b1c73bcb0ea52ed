// The text-layout dialog of the variable appraisals' data text files, asked modally.
#pragma once

#include "datasources/multi_column_text_reader.h"

#include <optional>

namespace tolvane::appraisal::variable::forms {

// Shows the dialog with the arrow pointer and gives its layout (a second value column for the
// two-column formats of the state's data format), or nothing when it was not left by "OK".  The
// busy pointer is back afterwards.
std::optional<datasources::ColumnDataLayout> askColumnDataLayout();

} // namespace tolvane::appraisal::variable::forms
