// The steps every appraisal run takes to read its sample from text files: the whole of a file,
// with the run's own messages for one that cannot be opened or read, and the data file's column
// layout as the user chose it.
#pragma once

#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "platform/result.h"

#include <optional>
#include <string>

namespace tolvane::appraisal::variable {

// The whole text of `path`; `cannotOpen` when it cannot be opened, `trouble` when it cannot be
// read.
Result<std::string> readWholeText(const std::string& path,
                                  const char* cannotOpen = datasources::kCannotOpenInputFile,
                                  const char* trouble = datasources::kTroubleReadingInputFile);

// The layout the user chose for the data text file, checked.  No layout (the dialog was closed)
// fails with an empty message, which ends the run quietly.
Result<datasources::ColumnDataLayout>
chosenTextLayout(const std::optional<datasources::ColumnDataLayout>& layout);

} // namespace tolvane::appraisal::variable
