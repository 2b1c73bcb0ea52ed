// The step every appraisal run takes before it reads its sample from a data text file: the
// file's column layout as the user chose it, then the file itself.
#pragma once

#include "datasources/multi_column_text_reader.h"
#include "platform/files/text_stream.h"
#include "platform/result.h"

#include <optional>
#include <string>

namespace tolvane::appraisal::variable {

// The layout the user chose for the data text file, checked.  No layout (the dialog was closed)
// fails with an empty message, which ends the run quietly.
Result<datasources::ColumnDataLayout>
chosenTextLayout(const std::optional<datasources::ColumnDataLayout>& layout);

// The data text file at `path` with the layout chosen, both checked: the layout first (a closed
// dialog ends the run quietly), then the file ("The program cannot open your input file." or
// the trouble-reading message).  The file is read as the reader over `stream` asks for records.
struct SampleText {
    platform::files::TextStream stream;
    datasources::ColumnDataLayout layout;
};
Result<SampleText> readSampleText(const std::optional<datasources::ColumnDataLayout>& layout,
                                  const std::string& path);

} // namespace tolvane::appraisal::variable
