// The step every appraisal run takes before it reads its sample from a data text file: the
// file's column layout as the user chose it.
#pragma once

#include "datasources/multi_column_text_reader.h"
#include "platform/result.h"

#include <optional>

namespace tolvane::appraisal::variable {

// The layout the user chose for the data text file, checked.  No layout (the dialog was closed)
// fails with an empty message, which ends the run quietly.
Result<datasources::ColumnDataLayout>
chosenTextLayout(const std::optional<datasources::ColumnDataLayout>& layout);

} // namespace tolvane::appraisal::variable
